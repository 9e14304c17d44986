/*
 * Writes errors to stderr and keeps repeated ones from flooding it. Resource problems take one of
 * two paths: normally they are logged once each, but while collecting is on they are gathered
 * silently for resourceProblemSummary to report as one sentence.
 */
#include "engine/log.h"

#include <cstdio>
#include <set>
#include <vector>
#include <utility>

namespace engine {

void logError(const char* tag, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tag, message.c_str());
    std::fflush(stderr);
}

void logErrorOnce(const char* tag, const std::string& message) {
    // Never destroyed: messages may still come from statics torn down at exit.
    static auto* seen = new std::set<std::pair<std::string, std::string>>();
    // Tag and message together form the key, so the same text under another tag is still logged.
    if (seen->emplace(tag, message).second) logError(tag, message);
}

namespace {
// `seen` filters out duplicates while `inOrder` keeps the order of first report, which the summary
// follows.
struct ResourceProblems {
    bool collecting = false;
    std::set<std::string> seen;
    std::vector<std::string> inOrder;
    std::set<std::string> frames;
};
ResourceProblems& problems() {
    static auto* p = new ResourceProblems();  // never destroyed, like the set above
    return *p;
}
}  // namespace

void logResourceProblem(const char* tag, const std::string& file, const std::string& message) {
    ResourceProblems& p = problems();
    if (!p.collecting) return logErrorOnce(tag, message);
    // Only the part after the last slash is kept: "ui/star.png" is stored as "star.png", so files
    // of the same name in different folders count once.
    const auto slash = file.find_last_of('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    if (p.seen.insert(name).second) p.inOrder.push_back(name);
}

void logMissingFrame(const std::string& frame, const std::string& message) {
    ResourceProblems& p = problems();
    if (!p.collecting) return logErrorOnce("atlas", message);
    p.frames.insert(frame);
}

// Only flips the switch; what was gathered so far stays and still shows in the summary.
void collectResourceProblems(bool on) { problems().collecting = on; }

// Names at most `names` files and counts the rest: 5 files with a limit of 3 list three, then "
// and 2 more". Missing frames are only counted. The text is empty when nothing was gathered.
std::string resourceProblemSummary(int names) {
    const std::vector<std::string>& files = problems().inOrder;
    const int frames = static_cast<int>(problems().frames.size());
    if (files.empty() && frames == 0) return {};
    const int count = static_cast<int>(files.size());
    std::string out;
    if (count > 0) {
        out = std::to_string(count) + (count == 1 ? " picture, atlas or sound is" : " pictures, atlases or sounds are") +
              " missing or unreadable: ";
        for (int i = 0; i < count && i < names; ++i) out += (i ? ", " : "") + files[i];
        if (count > names) out += " and " + std::to_string(count - names) + " more";
    }
    if (frames > 0)
        out += (out.empty() ? "" : "; ") + std::to_string(frames) + (frames == 1 ? " animation frame" : " animation frames") +
               " not in any loaded atlas";
    return out;
}

}  // namespace engine
