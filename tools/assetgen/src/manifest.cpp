/*
 * Reads the text files of the levels and shared screens into one Manifest: an unindented line
 * opens an entry, group or setting, and the indented lines below it become its steps. Problems are
 * gathered with file and line instead of stopping the reading, and checks that cross files wait
 * until the last file is in. The lookups then follow steps through groups and included entries to
 * find the words a picture or sound holds. Those base-language words are the keys to their
 * translations, and they decide which files another language needs for itself.
 */
#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

std::string Op::opt(const std::string& key, const std::string& fallback) const {
    auto it = opts.find(key);
    return it == opts.end() ? fallback : it->second;
}

// Writes the step back as one line, from which main builds the change keys of sounds. The quotes
// keep one argument "a b" apart from the two arguments "a" and "b".
std::string Op::text() const {
    std::string out = name;
    for (const auto& a : args) out += " \"" + a + "\"";
    for (const auto& [k, v] : opts) out += " " + k + "=\"" + v + "\"";
    return out;
}

int Entry::pixelWidth() const { return static_cast<int>(std::lround(width * density)); }
int Entry::pixelHeight() const { return static_cast<int>(std::lround(height * density)); }

// Fills the frame number into frameFormat, a printf pattern for one int. Both ends of the range
// count: "ball%02d.png" with 1 to 3 gives ball01.png, ball02.png and ball03.png. Names are cut at
// 127 characters, and other entry types give an empty list.
std::vector<std::string> Entry::frameNames() const {
    std::vector<std::string> names;
    if (type != EntryType::Atlas) return names;
    for (int i = firstFrame; i <= lastFrame; ++i) {
        char buf[128];
        std::snprintf(buf, sizeof buf, frameFormat.c_str(), i);
        names.emplace_back(buf);
    }
    return names;
}

// "ball.plist" becomes "ball.png". A name without a dot is kept whole, since substr takes npos as
// the full length.
std::string Entry::atlasImage() const {
    auto dot = name.rfind('.');
    return name.substr(0, dot) + ".png";
}

// The pointer leads into entries, so it holds only until that vector grows. loadManifest therefore
// calls this after the last file is read.
const Entry* Manifest::find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries[it->second];
}

// Fills a group's $1, $2 and so on from the "use" step that calls it. useArgs[0] is the group's
// name, so the numbers match the indexes. The list must not be empty, because size() - 1 would
// wrap around; walkOps skips steps without arguments before it gets here.
Op withArguments(Op inner, const std::vector<std::string>& useArgs) {
    auto fill = [&](std::string& text) {
        // Counts down so that $12 is filled before $1; the other way round, $1 would match the
        // start of $12 and leave a stray 2.
        for (size_t i = useArgs.size() - 1; i >= 1; --i) {
            const std::string mark = "$" + std::to_string(i);
            for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), useArgs[i]);
        }
    };
    for (auto& arg : inner.args) fill(arg);
    for (auto& kv : inner.opts) fill(kv.second);
    return inner;
}

// A group in the unit's own file wins over one of the same name in the shared screens, and null
// means neither has it. A unit out of range goes straight to the shared ones.
const std::vector<Op>* Manifest::group(int unit, const std::string& name) const {
    if (unit >= 0 && unit < static_cast<int>(units.size())) {
        auto it = units[unit].groups.find(name);
        if (it != units[unit].groups.end()) return &it->second;
    }
    // Groups of the shared screens serve every level.
    for (const auto& u : units) {
        if (u.level != 0) continue;
        auto it = u.groups.find(name);
        if (it != u.groups.end()) return &it->second;
    }
    return nullptr;
}

namespace {

// Splits a line into words; "double quoted" words keep their spaces.
std::vector<std::string> words(const std::string& line) {
    // Quotes are dropped and may open inside a word, so text="a b" is the single word text=a b.
    // The any flag lets an empty pair of quotes count as a word, while runs of blanks give none.
    // An unclosed quote reaches to the end of the line.
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

// "head: description" -> head and description (the first ": " outside quotes).
void splitDescription(const std::string& line, std::string& head, std::string& desc) {
    // Tracks quotes so that a colon inside a quoted word doesn't split the line. A colon also
    // needs a blank after it, so "a:b" stays in the head.
    bool quoted = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (!quoted && line[i] == ':' && (line[i + 1] == ' ' || line[i + 1] == '\t')) {
            head = line.substr(0, i);
            desc = line.substr(i + 2);
            while (!desc.empty() && desc.front() == ' ') desc.erase(desc.begin());
            return;
        }
    }
    // No description was found. A colon at the very end has no blank after it and is taken off
    // here.
    head = line;
    if (!head.empty() && head.back() == ':') head.pop_back();
    desc.clear();
}

// Reads "200x100@2" as width 200, height 100 and density 2. Without the @ part density is left as
// the caller set it. Both sides and the density must be above zero, and text after a number is
// refused.
bool parseSize(const std::string& text, double& w, double& h, double& density) {
    std::string t = text;
    auto at = t.find('@');
    if (at != std::string::npos) {
        char* end = nullptr;
        density = std::strtod(t.c_str() + at + 1, &end);
        // Also refuses an @ with nothing after it, because strtod then gives 0.
        if (*end || density <= 0) return false;
        t = t.substr(0, at);
    }
    auto x = t.find('x');
    if (x == std::string::npos) return false;
    char* e1 = nullptr;
    char* e2 = nullptr;
    std::string a = t.substr(0, x), b = t.substr(x + 1);
    w = std::strtod(a.c_str(), &e1);
    h = std::strtod(b.c_str(), &e2);
    return !a.empty() && !b.empty() && !*e1 && !*e2 && w > 0 && h > 0;
}

// Where a words line stands, for the checks once every file is read.
struct WordLine {
    int unit;
    std::string text, source;
};

// Steps without letters ("?", "3", "$1") are the same in every language.
bool hasLetters(const std::string& text) {
    // Bytes from 0x80 up belong to UTF-8 characters outside ASCII, such as an accented letter, and
    // count as letters. The unsigned type is needed for that comparison and for isalpha.
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

void walkOps(const Manifest& m, const std::vector<Op>& ops, const Entry& owner, int depth,
             const std::function<void(const Op&, const Entry&)>& visit) {
    // Ends groups that use themselves and entries that include each other, which would otherwise
    // recurse without end.
    if (depth > kMaxNesting) return;
    for (const Op& op : ops) {
        // The step is visited before it is expanded, so visitors see "use" and "include" steps as
        // well as the steps inside them.
        visit(op, owner);
        if (op.args.empty()) continue;
        if (op.name == "use") {
            // The owner stays the entry that uses the group, so words in a shared group are looked
            // up in that entry's file first.
            if (const auto* g = m.group(owner.unit, op.args[0])) {
                std::vector<Op> filled;
                for (const Op& inner : *g) filled.push_back(withArguments(inner, op.args));
                walkOps(m, filled, owner, depth + 1, visit);
            }
        } else if (op.name == "include") {
            // Here the owner changes to the included entry, because its groups and words are those
            // of its own file. An unknown name is passed over.
            if (const Entry* e = m.find(op.args[0])) walkOps(m, e->ops, *e, depth + 1, visit);
        }
    }
}

// Every other language has the words of every speech and of every worded step, and nothing else.
void checkLanguages(Manifest& m, const std::vector<WordLine>& wordLines) {
    // Gives a manifest without language lines a base language, which the rest of the checks and
    // the lookups compare against.
    if (m.languages.empty()) m.languages.push_back({"en", "English", "", "en-us+f3", "(default)"});
    std::set<std::string> others;
    for (size_t i = 0; i < m.languages.size(); ++i) {
        const Language& l = m.languages[i];
        // Index 0 is the base language and is kept out of others. A repeat of the base is caught
        // here, and a repeat of another language by the failed insert below.
        if (l.code == m.base().code && i > 0) m.errors.push_back(l.source + ": language " + l.code + " is declared twice");
        else if (i > 0 && !others.insert(l.code).second)
            m.errors.push_back(l.source + ": language " + l.code + " is declared twice");
    }
    auto nameOf = [&](const std::string& code) {
        for (const auto& l : m.languages)
            if (l.code == code) return l.name.empty() ? code : l.name;
        return code;
    };
    // Compares in both directions: words in a language that isn't declared, and declared languages
    // without words.
    auto checkGiven = [&](const std::map<std::string, std::string>& given, const std::string& where,
                          const std::string& what, const std::string& missingHint) {
        for (const auto& [lang, text] : given)
            if (!others.count(lang))
                m.errors.push_back(where + ": " + what + " in " + lang + ", which is not one of the other languages");
        for (const auto& lang : others)
            if (!given.count(lang)) m.errors.push_back(where + ": " + what + " has no words in " + nameOf(lang) + missingHint);
    };
    // Checks each words line even if no step uses its text, so an incomplete translation is
    // reported at the line that holds it.
    for (const auto& w : wordLines) checkGiven(m.units[w.unit].words[w.text], w.source, "\"" + w.text + "\"", "");
    std::set<std::string> told;  // each missing word once per file and language
    for (const Entry& e : m.entries) {
        // Speech is checked through its own "LANG: words" lines, while words inside steps are
        // looked up in the words lines of the unit or the shared screens.
        if (e.type == EntryType::Speech) checkGiven(e.says, e.source, e.name, " (a \"LANG: words\" line)");
        for (const auto& [unit, text] : m.wordsOf(e))
            for (const auto& lang : others)
                if (!m.wordsFor(unit, text, lang) && told.insert(m.units[unit].path + lang + text).second)
                    m.errors.push_back(e.source + ": \"" + text + "\" has no words in " + nameOf(lang) +
                                       " (a words line in this file or the shared screens)");
    }
}

bool languageCode(const std::string& code) {
    // Accepts two or three letters from a to z; capitals and region forms such as "en-us" are
    // refused.
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// "es: ¡Busca la pelota!" under a speech entry: the language and its words.
bool languageLine(const std::string& trimmed, std::string& lang, std::string& said) {
    // Looks at the first colon. A step such as text "a: b" is no language line, because what
    // stands before its colon isn't a code. "es:hola" isn't one either, for want of a blank. "es:"
    // alone is accepted with empty words, which the caller reports.
    const auto colon = trimmed.find(':');
    if (colon == std::string::npos || !languageCode(trimmed.substr(0, colon))) return false;
    if (colon + 1 < trimmed.size() && trimmed[colon + 1] != ' ' && trimmed[colon + 1] != '\t') return false;
    lang = trimmed.substr(0, colon);
    said = trimmed.substr(colon + 1);
    // When only blanks are left, find_first_not_of gives npos and erase clears the whole string.
    said.erase(0, said.find_first_not_of(" \t"));
    return true;
}

// Sorts the words after the name into options and arguments: size=3 becomes an option, and a word
// that starts with '=' or '#' stays an argument. "flip" and "shadow" are flags only from the
// second word after the name, so an emoji with one of those names can still be asked for.
Op makeOp(const std::vector<std::string>& ws, int line) {
    Op op;
    op.line = line;
    op.name = ws.empty() ? "" : ws[0];
    for (size_t i = 1; i < ws.size(); ++i) {
        auto eq = ws[i].find('=');
        if (eq != std::string::npos && eq > 0 && ws[i][0] != '#')
            op.opts[ws[i].substr(0, eq)] = ws[i].substr(eq + 1);
        else if (i >= 2 && (ws[i] == "flip" || ws[i] == "shadow"))
            op.opts[ws[i]] = "1";  // the bare flags of an emoji step, as "flip=1"
        else
            op.args.push_back(ws[i]);
    }
    return op;
}

}  // namespace

void Manifest::walk(const Entry& entry, const std::function<void(const Op&, const Entry&)>& visit) const {
    walkOps(*this, entry.ops, entry, 0, visit);
}

// Gathers the worded steps with the unit whose file they should be looked up in. Group arguments
// are already filled in, so a "$1" in a group shows up here as the real word. Repeated words are
// kept.
std::vector<std::pair<int, std::string>> Manifest::wordsOf(const Entry& entry) const {
    std::vector<std::pair<int, std::string>> out;
    walk(entry, [&](const Op& op, const Entry& owner) {
        std::string text;
        if ((op.name == "text" || op.name == "speak") && !op.args.empty()) text = op.args[0];
        else if (op.name == "paint") text = op.opt("text");
        // A paint step without text leaves the string empty, which has no letters and is dropped
        // here too.
        if (hasLetters(text)) out.emplace_back(owner.unit, text);
    });
    return out;
}

// Tries the unit's own file first and then the shared screens, so a level can override a shared
// translation. Null means that neither has one.
const std::string* Manifest::wordsFor(int unit, const std::string& text, const std::string& lang) const {
    auto in = [&](const Unit& u) -> const std::string* {
        auto it = u.words.find(text);
        if (it == u.words.end()) return nullptr;
        auto l = it->second.find(lang);
        return l == it->second.end() ? nullptr : &l->second;
    };
    if (unit >= 0 && unit < static_cast<int>(units.size()))
        if (const std::string* own = in(units[unit])) return own;
    // The words of the shared screens serve every level.
    for (const auto& u : units)
        if (u.level == 0)
            if (const std::string* shared = in(u)) return shared;
    return nullptr;
}

// Falls back to the base text when there is no translation. checkLanguages reports such gaps at
// load time.
std::string Manifest::inLanguage(int unit, const std::string& text, const std::string& lang) const {
    if (lang == base().code) return text;
    const std::string* given = wordsFor(unit, text, lang);
    return given ? *given : text;
}

std::string Manifest::spoken(const Entry& entry, const std::string& lang) const {
    auto it = entry.says.find(lang);
    return lang == base().code || it == entry.says.end() ? entry.description : it->second;
}

// Decides whether a language gets a file in its own folder or shares the base one. The base
// language has every file, and speech is always separate.
bool Manifest::hasOwnFile(const Entry& entry, const std::string& lang) const {
    if (lang == base().code) return true;
    if (entry.type == EntryType::Copy) {
        const Entry* from = find(entry.copyOf);
        // A copy follows its source, since a file of its own is needed only where the source has
        // one. Copies of copies are refused, so the recursion goes one level deep.
        return from && from->type != EntryType::Copy && hasOwnFile(*from, lang);
    }
    if (entry.type == EntryType::Speech) return true;
    for (const auto& [unit, text] : wordsOf(entry))
        if (entry.type == EntryType::Sound || inLanguage(unit, text, lang) != text) return true;
    return false;
}

std::string Manifest::folder(const std::string& lang) const {
    return lang == base().code ? "" : "lang/" + lang + "/";
}

// Reads "120,-40" as x 120 and y -40; negative and fractional numbers are fine, but text after a
// number isn't.
bool parsePoint(const std::string& text, double& x, double& y) {
    auto c = text.find(',');
    if (c == std::string::npos) return false;
    std::string a = text.substr(0, c), b = text.substr(c + 1);
    char* e1 = nullptr;
    char* e2 = nullptr;
    x = std::strtod(a.c_str(), &e1);
    y = std::strtod(b.c_str(), &e2);
    // strtod accepts an empty string without complaint and gives 0, which is a valid coordinate,
    // so empty halves are tested for by themselves.
    return !a.empty() && !b.empty() && !*e1 && !*e2;
}

// Takes a palette name, "#rrggbb" or "#rrggbbaa" and gives four values from 0 to 1. "red" becomes
// "#d55e00", read as 213, 94 and 0 with alpha 255, so the first value is 213 / 255, about 0.84. On
// failure rgba is left untouched.
bool parseColour(const std::string& text, double rgba[4]) {
    // A palette that stays apart for colour-blind eyes, plus soft tones for backgrounds.
    static const std::map<std::string, std::string> palette = {
        {"red", "#d55e00"},      {"orange", "#e69f00"},    {"yellow", "#f0e442"},
        {"green", "#009e73"},    {"sky", "#56b4e9"},       {"blue", "#0072b2"},
        {"purple", "#cc79a7"},   {"pink", "#f4a6c8"},      {"brown", "#8c5a2b"},
        {"black", "#222222"},    {"white", "#ffffff"},     {"grey", "#9a9a9a"},
        {"cream", "#fff7e0"},    {"paleblue", "#dff1ff"},  {"palegreen", "#e3f6d8"},
        {"paleyellow", "#fff6c4"}, {"palepink", "#ffe3ef"}, {"palepurple", "#efe4ff"},
        {"grass", "#7cc35a"},    {"darkgrass", "#4f9a3a"}, {"sand", "#f2d59b"},
        {"wood", "#c98b4f"},     {"night", "#1d2b53"},     {"sea", "#3aa0d8"},
        {"transparent", "#00000000"},
    };
    std::string t = text;
    auto it = palette.find(t);
    if (it != palette.end()) t = it->second;
    if (t.size() != 7 && t.size() != 9) return false;
    if (t[0] != '#') return false;
    // Alpha starts at 255, so a six-digit colour is opaque; the loop below then runs three times
    // instead of four.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (t.size() - 1) / 2; ++i) {
        std::string hex = t.substr(1 + 2 * i, 2);
        char* end = nullptr;
        v[i] = static_cast<unsigned>(std::strtoul(hex.c_str(), &end, 16));
        if (*end) return false;
    }
    for (int i = 0; i < 4; ++i) rgba[i] = v[i] / 255.0;
    return true;
}

// Always returns a manifest; callers must look at errors before they use it. An unreadable file is
// reported and adds no unit.
Manifest loadManifest(const std::vector<std::string>& files) {
    Manifest m;
    std::vector<WordLine> wordLines;
    for (const auto& path : files) {
        std::ifstream in(path);
        if (!in) {
            m.errors.push_back(path + ": cannot read");
            continue;
        }
        m.units.emplace_back();
        const int unitIndex = static_cast<int>(m.units.size()) - 1;
        // The reference stays valid for the whole file, because units grows just once per file,
        // before this line.
        Unit& unit = m.units.back();
        unit.path = path;
        // These two pointers lead into m.entries or the unit's groups. Adding an entry can move
        // the vector, so both are reset at each unindented line, before anything is added.
        std::vector<Op>* ops = nullptr;  // where indented op lines go
        Entry* speech = nullptr;         // the speech entry that "es: ..." lines belong to
        int stage = 0;
        std::string line;
        int lineNo = 0;
        auto fail = [&](const std::string& what) {
            m.errors.push_back(path + ":" + std::to_string(lineNo) + ": " + what);
        };
        while (std::getline(in, line)) {
            ++lineNo;
            // Files with Windows line ends leave a carriage return behind, which would otherwise
            // stick to the last word.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string trimmed = line;
            trimmed.erase(0, trimmed.find_first_not_of(" \t"));
            if (trimmed.empty() || trimmed[0] == '#') continue;
            const bool indented = line[0] == ' ' || line[0] == '\t';
            if (indented) {
                std::string lang, said;
                // Tested before the ordinary steps, so a line that looks like "es: ..." is never
                // stored as a step, even outside a speech entry.
                if (languageLine(trimmed, lang, said)) {
                    if (!speech) fail("a line of words in a language belongs under a speech entry");
                    else if (said.empty()) fail("no words after " + lang + ":");
                    else if (!speech->says.emplace(lang, said).second) fail(lang + ": is given twice");
                    continue;
                }
                if (!ops) {
                    fail("an indented step outside an entry or group");
                    continue;
                }
                ops->push_back(makeOp(words(trimmed), lineNo));
                continue;
            }
            ops = nullptr;
            speech = nullptr;
            std::string head, desc;
            splitDescription(trimmed, head, desc);
            auto ws = words(head);
            const std::string& key = ws[0];
            const std::string where = path + ":" + std::to_string(lineNo);
            if (key == "level" && ws.size() == 2) {
                unit.level = std::atoi(ws[1].c_str());
                if (unit.level < 1 || unit.level > 60) fail("level number out of range");
            } else if (key == "shell" && ws.size() == 1) {
                unit.level = 0;
            } else if (key == "title") {
                // Title and sheet take the raw line rather than head, so colons and quotes in
                // their text survive. Both keywords are 5 letters long.
                unit.title = trimmed.substr(5);
                unit.title.erase(0, unit.title.find_first_not_of(" \t"));
            } else if (key == "icon" && ws.size() == 2) {
                unit.icon = ws[1];
            } else if (key == "sheet") {
                std::string text = trimmed.substr(5);
                text.erase(0, text.find_first_not_of(" \t"));
                unit.sheet.push_back(text);
            } else if (key == "language" && ws.size() >= 2) {
                Language l;
                l.code = ws[1];
                l.name = desc;
                l.source = where;
                for (size_t i = 2; i < ws.size(); ++i) {
                    auto eq = ws[i].find('=');
                    const std::string k = ws[i].substr(0, eq), v = eq == std::string::npos ? "" : ws[i].substr(eq + 1);
                    if (k == "festival" && !v.empty()) l.festival = v;
                    else if (k == "espeak" && !v.empty()) l.espeak = v;
                    else fail("unknown language word " + ws[i]);
                }
                // The first problem found is the one reported, and a language is added only when
                // all tests pass. The level is judged as it stands on this line, so a level line
                // further up rules languages out.
                if (!languageCode(l.code)) fail("a language code is two or three small letters, not " + l.code);
                else if (l.espeak.empty()) fail("language " + l.code + " needs espeak=VOICE (the fall-back voice)");
                else if (unit.level != 0) fail("languages are declared with the shared screens");
                else m.languages.push_back(l);
            } else if (key == "words" && ws.size() >= 3) {
                auto& given = unit.words[ws[1]];
                if (!given.empty()) fail("words \"" + ws[1] + "\" are given twice in this file");
                for (size_t i = 2; i < ws.size(); ++i) {
                    auto eq = ws[i].find('=');
                    // Refuses a word without '=', one with no language before it and one with no
                    // words after it.
                    if (eq == std::string::npos || eq == 0 || eq + 1 == ws[i].size()) {
                        fail("a words line takes LANG=WORDS, not " + ws[i]);
                        continue;
                    }
                    given[ws[i].substr(0, eq)] = ws[i].substr(eq + 1);
                }
                // Noted for later, because languages may be declared in a file that hasn't been
                // read yet.
                wordLines.push_back({unitIndex, ws[1], where});
            } else if (key == "group" && ws.size() == 2) {
                // A second group line with the same name adds its steps to the first one.
                ops = &unit.groups[ws[1]];
            } else if (key == "stage" && ws.size() == 3) {
                unit.stages.emplace_back(ws[1], ws[2]);
                stage = static_cast<int>(unit.stages.size()) - 1;
            } else if (key == "place" && ws.size() >= 4) {
                Placement p;
                p.image = ws[1];
                p.line = lineNo;
                if (!parsePoint(ws[2], p.x, p.y)) fail("bad point " + ws[2]);
                p.role = ws[3];
                for (size_t i = 4; i < ws.size(); ++i) {
                    if (ws[i] == "later") p.later = true;
                    else if (ws[i].rfind("scale=", 0) == 0) p.scale = std::atof(ws[i].c_str() + 6);
                    else fail("unknown placement word " + ws[i]);
                }
                p.note = desc;
                if (unit.stages.empty()) stage = 0;
                // Belongs to the nearest stage line above it, or to stage 0 if none has come yet.
                p.stage = stage;
                unit.placements.push_back(p);
            } else if ((key == "image" && ws.size() == 4) || (key == "sound" && ws.size() == 3) ||
                       (key == "speech" && ws.size() == 2) || (key == "atlas" && ws.size() == 5) ||
                       (key == "copy" && ws.size() == 3)) {
                // Shared by the five kinds of entry; the number of words was already checked in
                // the condition, so the indexes below exist.
                Entry e;
                e.name = ws[1];
                e.description = desc;
                e.source = where;
                e.unit = unitIndex;
                if (key == "image") {
                    e.type = EntryType::Image;
                    e.kind = ws[2];
                    if (!parseSize(ws[3], e.width, e.height, e.density)) fail("bad size " + ws[3]);
                } else if (key == "sound") {
                    e.type = EntryType::Sound;
                    e.kind = ws[2];
                } else if (key == "speech") {
                    e.type = EntryType::Speech;
                    e.kind = "speech";
                    if (desc.empty()) fail("speech without words");
                } else if (key == "copy") {
                    e.type = EntryType::Copy;
                    e.copyOf = ws[2];
                } else {
                    e.type = EntryType::Atlas;
                    e.kind = "atlas";
                    e.frameFormat = ws[2];
                    auto dash = ws[3].find('-');
                    // atoi stops at the dash, so "1-12" gives 1 here and 12 below. Without a dash
                    // the last frame is 0, and "5" fails the range test.
                    e.firstFrame = std::atoi(ws[3].c_str());
                    e.lastFrame = dash == std::string::npos ? 0 : std::atoi(ws[3].c_str() + dash + 1);
                    e.density = 1.0;
                    if (e.lastFrame < e.firstFrame || e.firstFrame < 0) fail("bad frame range " + ws[3]);
                    if (!parseSize(ws[4], e.width, e.height, e.density)) fail("bad size " + ws[4]);
                }
                if (m.index_.count(e.name)) {
                    // The first entry wins. The steps below the refused one have nowhere to go, so
                    // each of them is reported as well.
                    fail(e.name + " is already listed at " + m.entries[m.index_[e.name]].source);
                    continue;
                }
                // Taken before the push, when the size is the index the new entry will get.
                m.index_[e.name] = m.entries.size();
                m.entries.push_back(std::move(e));
                ops = &m.entries.back().ops;
                if (m.entries.back().type == EntryType::Speech) speech = &m.entries.back();
            } else {
                fail("cannot read this line: " + trimmed);
            }
        }
        // A level with one screen takes its background as its only stage.
        if (unit.stages.empty()) {
            // The stage gets an empty name and the first background listed in this file. A file
            // with neither stages nor a background has no stages, and so no contact sheets.
            for (const auto& e : m.entries)
                if (e.unit == unitIndex && e.kind == "background") {
                    unit.stages.emplace_back("", e.name);
                    break;
                }
        }
    }
    // Copies and contact-sheet placements must name listed images.
    for (const auto& e : m.entries)
        if (e.type == EntryType::Copy) {
            // Done after all files, since a copy may name an image from a later file.
            const Entry* from = m.find(e.copyOf);
            if (!from) m.errors.push_back(e.source + ": copy of unknown " + e.copyOf);
            else if (from->type == EntryType::Copy) m.errors.push_back(e.source + ": copy of a copy");
        }
    for (const auto& u : m.units)
        for (const auto& p : u.placements)
            if (!m.find(p.image))
                m.errors.push_back(u.path + ":" + std::to_string(p.line) + ": places unknown " + p.image);
    // Comes last because it needs all languages, words and entries; only then can a step's words
    // be looked up in the shared screens.
    checkLanguages(m, wordLines);
    return m;
}

// Lists the .txt files with the "manifest" folder ahead of "levels". readdir promises no order, so
// each folder is sorted; unit numbers and the order of languages follow from this list. A folder
// that can't be opened adds nothing.
std::vector<std::string> dataFiles(const std::string& dir) {
    std::vector<std::string> out;
    for (const char* sub : {"manifest", "levels"}) {
        std::vector<std::string> names;
        std::string d = dir + "/" + sub;
        if (DIR* dp = opendir(d.c_str())) {
            while (dirent* de = readdir(dp)) {
                std::string n = de->d_name;
                if (n.size() > 4 && n.compare(n.size() - 4, 4, ".txt") == 0) names.push_back(d + "/" + n);
            }
            closedir(dp);
        }
        std::sort(names.begin(), names.end());
        out.insert(out.end(), names.begin(), names.end());
    }
    return out;
}

}  // namespace assetgen
