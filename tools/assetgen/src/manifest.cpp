#include "manifest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>

namespace assetgen {

std::string Op::opt(const std::string& key, const std::string& fallback) const {
    auto it = opts.find(key);
    return it == opts.end() ? fallback : it->second;
}

std::string Op::text() const {
    std::string out = name;
    for (const auto& a : args) out += " \"" + a + "\"";
    for (const auto& [k, v] : opts) out += " " + k + "=\"" + v + "\"";
    return out;
}

int Entry::pixelWidth() const { return static_cast<int>(std::lround(width * density)); }
int Entry::pixelHeight() const { return static_cast<int>(std::lround(height * density)); }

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

std::string Entry::atlasImage() const {
    auto dot = name.rfind('.');
    return name.substr(0, dot) + ".png";
}

const Entry* Manifest::find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries[it->second];
}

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
    head = line;
    if (!head.empty() && head.back() == ':') head.pop_back();
    desc.clear();
}

bool parseSize(const std::string& text, double& w, double& h, double& density) {
    std::string t = text;
    auto at = t.find('@');
    if (at != std::string::npos) {
        char* end = nullptr;
        density = std::strtod(t.c_str() + at + 1, &end);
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

bool parsePoint(const std::string& text, double& x, double& y) {
    auto c = text.find(',');
    if (c == std::string::npos) return false;
    std::string a = text.substr(0, c), b = text.substr(c + 1);
    char* e1 = nullptr;
    char* e2 = nullptr;
    x = std::strtod(a.c_str(), &e1);
    y = std::strtod(b.c_str(), &e2);
    return !a.empty() && !b.empty() && !*e1 && !*e2;
}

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

Manifest loadManifest(const std::vector<std::string>& files) {
    Manifest m;
    for (const auto& path : files) {
        std::ifstream in(path);
        if (!in) {
            m.errors.push_back(path + ": cannot read");
            continue;
        }
        m.units.emplace_back();
        const int unitIndex = static_cast<int>(m.units.size()) - 1;
        Unit& unit = m.units.back();
        unit.path = path;
        std::vector<Op>* ops = nullptr;  // where indented op lines go
        int stage = 0;
        std::string line;
        int lineNo = 0;
        auto fail = [&](const std::string& what) {
            m.errors.push_back(path + ":" + std::to_string(lineNo) + ": " + what);
        };
        while (std::getline(in, line)) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string trimmed = line;
            trimmed.erase(0, trimmed.find_first_not_of(" \t"));
            if (trimmed.empty() || trimmed[0] == '#') continue;
            const bool indented = line[0] == ' ' || line[0] == '\t';
            if (indented) {
                if (!ops) {
                    fail("an indented step outside an entry or group");
                    continue;
                }
                ops->push_back(makeOp(words(trimmed), lineNo));
                continue;
            }
            ops = nullptr;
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
                unit.title = trimmed.substr(5);
                unit.title.erase(0, unit.title.find_first_not_of(" \t"));
            } else if (key == "icon" && ws.size() == 2) {
                unit.icon = ws[1];
            } else if (key == "sheet") {
                std::string text = trimmed.substr(5);
                text.erase(0, text.find_first_not_of(" \t"));
                unit.sheet.push_back(text);
            } else if (key == "group" && ws.size() == 2) {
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
                p.stage = stage;
                unit.placements.push_back(p);
            } else if ((key == "image" && ws.size() == 4) || (key == "sound" && ws.size() == 3) ||
                       (key == "speech" && ws.size() == 2) || (key == "atlas" && ws.size() == 5) ||
                       (key == "copy" && ws.size() == 3)) {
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
                    e.firstFrame = std::atoi(ws[3].c_str());
                    e.lastFrame = dash == std::string::npos ? 0 : std::atoi(ws[3].c_str() + dash + 1);
                    e.density = 1.0;
                    if (e.lastFrame < e.firstFrame || e.firstFrame < 0) fail("bad frame range " + ws[3]);
                    if (!parseSize(ws[4], e.width, e.height, e.density)) fail("bad size " + ws[4]);
                }
                if (m.index_.count(e.name)) {
                    fail(e.name + " is already listed at " + m.entries[m.index_[e.name]].source);
                    continue;
                }
                m.index_[e.name] = m.entries.size();
                m.entries.push_back(std::move(e));
                ops = &m.entries.back().ops;
            } else {
                fail("cannot read this line: " + trimmed);
            }
        }
        // A level with one screen takes its background as its only stage.
        if (unit.stages.empty()) {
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
            const Entry* from = m.find(e.copyOf);
            if (!from) m.errors.push_back(e.source + ": copy of unknown " + e.copyOf);
            else if (from->type == EntryType::Copy) m.errors.push_back(e.source + ": copy of a copy");
        }
    for (const auto& u : m.units)
        for (const auto& p : u.placements)
            if (!m.find(p.image))
                m.errors.push_back(u.path + ":" + std::to_string(p.line) + ": places unknown " + p.image);
    return m;
}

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
