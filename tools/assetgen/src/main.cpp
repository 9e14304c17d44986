// assetgen: draws every picture, atlas and sound of the game into resources/ from the content
// manifest. Deterministic (same data, same tools, same bytes) and incremental (an entry is made
// again only when its data, the set it draws from, the tools or this program change).

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "atlas.h"
#include "audio.h"
#include "contact.h"
#include "emoji.h"
#include "manifest.h"
#include "paint.h"

using namespace assetgen;

namespace {

// Folds a string into 64 bits byte by byte, xor first and then multiply; the product wraps around,
// as unsigned arithmetic does.
uint64_t fnv(const std::string& s, uint64_t h = 1469598103934665603ULL) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Pads to 16 digits, which together with the terminator fills buf exactly.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Hashes the whole content. An unreadable file gives "missing", which can't equal a real hash
// because those are 16 hex digits, so callers can compare the result directly.
std::string fileHash(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing";
    std::ostringstream s;
    s << in.rdbuf();
    return hex(fnv(s.str()));
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Creates each parent in turn: "/a/b" makes "/a/" and then "/a/b/". EEXIST counts as done, and
// repeated slashes are skipped.
bool makeDirs(const std::string& path) {
    std::string cur;
    std::stringstream ss(path);
    std::string part;
    if (!path.empty() && path[0] == '/') cur = "/";
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        cur += part + "/";
        if (mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Best effort: the outcome of rm is ignored, so a leftover scratch folder doesn't fail the sound
// that was just made.
void removeTree(const std::string& path) {
    std::string err;
    runTool({"rm", "-rf", path}, "/dev/null", err);
}

struct Options {
    std::string dataDir, emoji, out, contact, font = "Comfortaa Bold";
    int jobs = 4;
    bool verbose = false;
};

// Returns false for an unknown word, an option without its value or an absent required path; main
// then prints the usage.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value. At the end of the command line it returns false, so the option
        // matches no branch and reaches the return false below.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        std::string jobs;
        if (a == "--data" && value(o.dataDir)) continue;
        if (a == "--emoji" && value(o.emoji)) continue;
        if (a == "--out" && value(o.out)) continue;
        if (a == "--contact" && value(o.contact)) continue;
        if (a == "--font" && value(o.font)) continue;
        if (a == "--jobs" && value(jobs)) {
            // atoi gives 0 for text that is no number, which becomes one thread here.
            o.jobs = std::max(1, std::atoi(jobs.c_str()));
            continue;
        }
        if (a == "--verbose") {
            o.verbose = true;
            continue;
        }
        return false;
    }
    return !o.dataDir.empty() && !o.emoji.empty() && !o.out.empty();
}

// Change keys and the state file that remembers them between runs.
class State {
public:
    // Without a state file the map stays empty, so everything counts as out of date. Name and key
    // are split at white space.
    explicit State(std::string path) : path_(std::move(path)) {
        std::ifstream in(path_);
        std::string name, key;
        while (in >> name >> key) keys_[name] = key;
    }
    // Needs both the same key and a file still on disk, so a picture deleted by hand is made
    // again. It takes no lock, because main calls it only while no worker is running.
    bool upToDate(const std::string& name, const std::string& key, const std::string& file) const {
        auto it = keys_.find(name);
        return it != keys_.end() && it->second == key && exists(file);
    }
    // Workers finish at the same time, so the map is written under the lock.
    void set(const std::string& name, const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex_);
        keys_[name] = key;
    }
    void forget(const std::string& name) { keys_.erase(name); }
    const std::map<std::string, std::string>& keys() const { return keys_; }
    bool save() const {
        // Written beside the real file and renamed over it, so a run cut short leaves the former
        // state whole.
        const std::string tmp = path_ + ".tmp";
        {
            std::ofstream out(tmp);
            for (const auto& [n, k] : keys_) out << n << ' ' << k << '\n';
            if (!out) return false;
        }
        // The block above has closed the stream by now, so its buffer is written out before the
        // rename.
        return std::rename(tmp.c_str(), path_.c_str()) == 0;
    }

private:
    std::string path_;
    std::map<std::string, std::string> keys_;
    mutable std::mutex mutex_;
};

struct Job {
    const Entry* entry = nullptr;  // null for contact sheets
    size_t lang = 0;               // index into Manifest::languages
    int unit = -1, stage = -1;     // contact sheets; stage -1 with unit -1 is the atlas sheet
    std::string name;              // state key
    std::string key;
    std::string file;  // what it writes (for the up-to-date test)
};

// Gives one tab-separated row per entry and a second one for an atlas's image. A copy borrows kind
// and size from its source but keeps its own description. For example, 100 x 50 at density 2 shows
// as 200x100 for an image, while an atlas shows 100x50 per frame.
std::string manifestTable(const Manifest& m) {
    std::string out = "# name\tkind\tpixels\tdescription\n";
    for (const auto& e : m.entries) {
        const Entry* shape = e.type == EntryType::Copy ? m.find(e.copyOf) : &e;
        std::string pixels = "-";
        if (shape && (shape->type == EntryType::Image || shape->type == EntryType::Atlas))
            pixels = shape->type == EntryType::Atlas
                         ? std::to_string(static_cast<int>(shape->width)) + "x" + std::to_string(static_cast<int>(shape->height)) + " per frame"
                         : std::to_string(shape->pixelWidth()) + "x" + std::to_string(shape->pixelHeight());
        std::string kind = shape ? shape->kind : e.kind;
        out += e.name + "\t" + kind + "\t" + pixels + "\t" + e.description + "\n";
        if (e.type == EntryType::Atlas) out += e.atlasImage() + "\tatlas image\t-\tframes of " + e.name + "\n";
    }
    return out;
}

}  // namespace

// Loads the manifest, works out a key for each file from the data and tools behind it, remakes
// what is out of date, then cleans up and saves the state. Returns 2 for a bad command line and 1
// for a failure.
int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        std::cerr << "usage: assetgen --data TOOLS_ASSETGEN_DIR --emoji ICONS_JSON --out RESOURCES_DIR "
                     "[--contact DIR] [--jobs N] [--font NAME] [--verbose]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    Manifest m = loadManifest(dataFiles(opt.dataDir));
    if (!m.errors.empty()) {
        for (const auto& e : m.errors) std::cerr << "assetgen: " << e << '\n';
        return 1;
    }
    const std::string stateDir = opt.out + "/.assetgen";
    if (!makeDirs(stateDir) || (!opt.contact.empty() && !makeDirs(opt.contact))) {
        std::cerr << "assetgen: cannot create " << stateDir << '\n';
        return 1;
    }
    State state(stateDir + "/state.txt");
    EmojiSet emoji(opt.emoji);
    // Both lists run parallel to m.languages, and a job's lang is the index into all three.
    std::vector<DrawContext> contexts;
    std::vector<Speaker> speakers;
    for (const Language& l : m.languages) {
        contexts.push_back(DrawContext{m, emoji, opt.font, l.code});
        std::string note;
        speakers.push_back(speakerFor(l, note));
        if (!note.empty()) std::cerr << "assetgen: " << note << '\n';
        if (!makeDirs(opt.out + "/" + m.folder(l.code))) {
            std::cerr << "assetgen: cannot create " << opt.out << "/" << m.folder(l.code) << '\n';
            return 1;
        }
    }

    // Everything a picture's look depends on besides its own steps.
    char self[4096] = {0};
    // readlink adds no terminator, so n marks the end. If the link can't be read, the path the
    // program was started with is hashed instead.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string program = fileHash(n > 0 ? std::string(self, n) : std::string(argv[0]));
    const std::string emojiSet = fileHash(opt.emoji);
    // Checked here because the set is otherwise read on first use, and a wrong path would show up
    // only once a picture needs it.
    if (emojiSet == "missing") {
        std::cerr << "assetgen: no emoji set at " << opt.emoji << " (the build installs it with npm ci)\n";
        return 1;
    }
    std::string tools;  // asked for only when a sound has to be checked

    std::vector<Job> jobs;
    std::map<std::string, std::string> keyOf;  // by file name inside resources/ ("lang/es/..." for other languages)
    for (size_t li = 0; li < m.languages.size(); ++li) {
        const std::string& lang = m.languages[li].code;
        for (const auto& e : m.entries) {
            // Copies get no job; they take over the key of their source further down. Other
            // languages get a job only where hasOwnFile asks for a separate file.
            if (e.type == EntryType::Copy || !m.hasOwnFile(e, lang)) continue;
            std::string key = program + "|" + e.name + "|" + e.kind + "|" + std::to_string(e.width) + "x" +
                              std::to_string(e.height) + "@" + std::to_string(e.density) + "|" + e.description + "|";
            if (e.type == EntryType::Image || e.type == EntryType::Atlas) {
                key += drawingText(e, m) + "|" + emojiSet + "|" + opt.font;
                // The frame range decides how many pictures are drawn, so it belongs in the key.
                if (e.type == EntryType::Atlas) key += "|" + e.frameFormat + std::to_string(e.firstFrame) + "-" + std::to_string(e.lastFrame);
            } else {
                // Asked for at the first sound and then reused for the rest.
                if (tools.empty()) tools = soundToolVersions();
                for (const auto& op : e.ops) key += op.text() + "\n";
                key += tools + speakers[li].key() + "|" + m.spoken(e, lang);
            }
            // Adds the words as they read in this language, so a changed translation remakes the
            // files that contain it and leaves the others alone.
            for (const auto& [unit, words] : m.wordsOf(e)) key += "|" + m.inLanguage(unit, words, lang);
            Job j;
            // Points into m.entries, which must not grow or shrink from here on.
            j.entry = &e;
            j.lang = li;
            j.name = m.folder(lang) + e.name;
            j.key = hex(fnv(key));
            j.file = opt.out + "/" + j.name;
            keyOf[j.name] = j.key;
            jobs.push_back(j);
        }
    }
    // Contact sheets depend on the pictures they show and on the placements.
    if (!opt.contact.empty()) {
        for (int u = 0; u < static_cast<int>(m.units.size()); ++u) {
            const Unit& unit = m.units[u];
            for (int s = 0; s < static_cast<int>(unit.stages.size()); ++s) {
                std::string key = program + unit.title;
                for (const auto& line : unit.sheet) key += line;
                for (const auto& e : m.entries)
                    if (e.unit == u && e.type == EntryType::Speech) key += e.description;
                // This is the key of the base-language picture, whose name has no folder in front.
                // A name without a key adds an empty string.
                key += keyOf[unit.stages[s].second];
                for (const auto& p : unit.placements) {
                    if (p.stage != s) continue;
                    const Entry* e = m.find(p.image);
                    // A copy has no key in keyOf, so the key of its source stands for its content.
                    const std::string& src = e && e->type == EntryType::Copy ? e->copyOf : p.image;
                    key += p.image + std::to_string(p.x) + "," + std::to_string(p.y) + p.role +
                           std::to_string(p.scale) + (p.later ? "L" : "") + keyOf[src];
                }
                Job j;
                j.unit = u;
                j.stage = s;
                j.name = "contact:" + contactSheetName(unit, s);
                j.key = hex(fnv(key));
                j.file = opt.contact + "/" + contactSheetName(unit, s);
                jobs.push_back(j);
            }
        }
        std::string key = program;
        for (const auto& e : m.entries)
            if (e.type == EntryType::Atlas) key += keyOf[e.name];
        Job j;
        // Unit and stage stay at -1, which leads the worker to the atlas sheet.
        j.name = "contact:atlases.png";
        j.key = hex(fnv(key));
        j.file = opt.contact + "/atlases.png";
        jobs.push_back(j);
    }

    // Files first (in parallel), then copies, then the contact sheets that read them.
    std::vector<std::string> failures;
    std::mutex failMutex;
    std::atomic<int> written{0};
    // Runs one group of jobs to its end: files when contactPhase is false, sheets when it is true.
    // It returns after all its threads have joined, so the code that follows can read the files
    // and the state without a lock.
    auto runPhase = [&](bool contactPhase) {
        std::vector<const Job*> todo;
        for (const auto& j : jobs)
            if ((j.entry == nullptr) == contactPhase && !state.upToDate(j.name, j.key, j.file)) todo.push_back(&j);
        // The atomic counter hands each index to one worker. With 3 jobs, 0, 1 and 2 are served
        // and a higher number ends the loop of the worker that drew it.
        std::atomic<size_t> next{0};
        auto worker = [&] {
            for (size_t i; (i = next++) < todo.size();) {
                const Job& j = *todo[i];
                std::string err;
                bool ok = false;
                const std::string& lang = m.languages[j.lang].code;
                if (j.entry && j.entry->type == EntryType::Image) {
                    cairo_surface_t* s = renderImage(*j.entry, contexts[j.lang], err);
                    ok = s && writePng(s, j.file, err);
                    if (s) cairo_surface_destroy(s);
                } else if (j.entry && j.entry->type == EntryType::Atlas) {
                    ok = writeAtlas(*j.entry, contexts[j.lang], opt.out + "/" + m.folder(lang), err);
                } else if (j.entry) {
                    // Each sound has a scratch folder named after it, so parallel jobs don't mix
                    // their pieces. After a failure the folder stays in place.
                    const std::string tmp = stateDir + "/tmp/" + j.name;
                    ok = makeDirs(tmp) && writeSound(*j.entry, m, speakers[j.lang], j.file, tmp, err);
                    if (ok) removeTree(tmp);
                } else if (j.unit >= 0) {
                    ok = writeContactSheet(m, j.unit, j.stage, opt.out, j.file, opt.font, err);
                } else {
                    ok = writeAtlasSheet(m, opt.out, j.file, opt.font, err);
                }
                if (ok) {
                    // The key is stored only after success, so a failed job is tried again on the
                    // next run.
                    state.set(j.name, j.key);
                    ++written;
                    if (opt.verbose) std::cerr << "assetgen: made " << j.file << '\n';
                } else {
                    std::lock_guard<std::mutex> lock(failMutex);
                    failures.push_back(j.name + ": " + err);
                }
            }
        };
        std::vector<std::thread> threads;
        // Never more threads than jobs, and none when nothing is due.
        const int count = std::min<int>(opt.jobs, static_cast<int>(todo.size()));
        for (int t = 0; t < count; ++t) threads.emplace_back(worker);
        for (auto& t : threads) t.join();
    };
    // Has to finish first, since the copies below read files it writes.
    runPhase(false);
    for (const Language& l : m.languages)
        for (const auto& e : m.entries) {
            if (e.type != EntryType::Copy || !m.hasOwnFile(e, l.code)) continue;
            const std::string from = m.folder(l.code) + e.copyOf, name = m.folder(l.code) + e.name;
            const std::string key = keyOf[from];
            const std::string file = opt.out + "/" + name;
            if (state.upToDate(name, key, file)) continue;
            std::ifstream in(opt.out + "/" + from, std::ios::binary);
            std::ofstream out(file + ".tmp", std::ios::binary);
            // Inserting no characters marks the output stream as failed, so an empty source ends
            // up as a copy failure.
            out << in.rdbuf();
            // Closed before the test so that an error in the last flush is seen; the rename then
            // puts a complete file in place.
            out.close();
            if (in && out && std::rename((file + ".tmp").c_str(), file.c_str()) == 0) {
                state.set(name, key);
                ++written;
            } else {
                failures.push_back(name + ": cannot copy " + from);
            }
        }
    // The sheets are drawn from the finished files, so a failure among those skips them all.
    if (failures.empty()) runPhase(true);

    // Files this program made before but the manifest no longer lists are removed.
    std::set<std::string> listed;
    // Includes the sheets only when this run was given a contact folder.
    for (const auto& j : jobs) listed.insert(j.name);
    int files = 0;
    for (const Language& l : m.languages)
        for (const auto& e : m.entries) {
            if (!m.hasOwnFile(e, l.code)) continue;
            listed.insert(m.folder(l.code) + e.name);
            // If ball.png was once an entry of its own and ball.plist now writes it, the old state
            // line must not delete the new image.
            if (e.type == EntryType::Atlas) listed.insert(m.folder(l.code) + e.atlasImage());
            files += e.type == EntryType::Atlas ? 2 : 1;
        }
    // Collected first, because forget erases from the map this loop walks.
    std::vector<std::string> stale;
    for (const auto& [name, key] : state.keys())
        if (!listed.count(name)) stale.push_back(name);
    for (const auto& name : stale) {
        // The prefix is 8 characters long, hence substr(8). Without a contact folder the sheets
        // are forgotten but stay on disk, so a later run that has one draws them again.
        if (name.rfind("contact:", 0) == 0) {
            if (!opt.contact.empty()) std::remove((opt.contact + "/" + name.substr(8)).c_str());
        } else {
            std::remove((opt.out + "/" + name).c_str());
            // An atlas's image goes with its frame list.
            if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0)
                std::remove((opt.out + "/" + name.substr(0, name.size() - 6) + ".png").c_str());
        }
        state.forget(name);
    }

    const std::string table = manifestTable(m);
    // Left alone when the text is the same, which keeps its modification time. On a first run the
    // hash is "missing", so it is written.
    if (fileHash(opt.out + "/manifest.tsv") != hex(fnv(table))) {
        std::ofstream out(opt.out + "/manifest.tsv.tmp");
        out << table;
        out.close();
        std::rename((opt.out + "/manifest.tsv.tmp").c_str(), (opt.out + "/manifest.tsv").c_str());
    }
    // Saved even after failures, so that the files that did succeed aren't made again.
    if (!state.save()) failures.push_back("cannot save " + stateDir + "/state.txt");

    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& f : failures) std::cerr << "assetgen: " << f << '\n';
    // The first number counts what the manifest asks for; written counts the jobs and copies
    // finished in this run, sheets included.
    std::printf("assetgen: %d files in %s for %zu languages (%d made now), contact sheets in %s, %.1f s\n", files,
                opt.out.c_str(), m.languages.size(), written.load(), opt.contact.empty() ? "(none)" : opt.contact.c_str(),
                secs);
    return failures.empty() ? 0 : 1;
}
