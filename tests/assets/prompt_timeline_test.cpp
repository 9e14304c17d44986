// Every spoken sound fits in the time its level leaves it. A patient child plays every level the
// solver knows, touching nothing while anyone speaks; then whatever stops a prompt, a cheer or a
// second prompt before its end (the next level built by the pass flow, a stop of all effects, a
// second prompt started) comes from the level's own timings, and the words are too long for it.
// Each language is played with its own files.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/globals.h"
#include "driver.h"
#include "engine/texture_cache.h"
#include "manifest.h"
#include "pages/level_select.h"
#include "solver.h"
#include "sound_length.h"

using namespace assetgen;
using Call = engine::headless::AudioCall::Op;

namespace {

const Manifest& manifest() {
    static const Manifest m = loadManifest(dataFiles(PP_ASSETGEN_DIR));
    return m;
}

// The sounds that speak: speech entries and sounds with a speak step.
std::set<std::string> spokenSounds() {
    std::set<std::string> out;
    for (const Entry& e : manifest().entries) {
        if (e.type == EntryType::Speech) out.insert(e.name);
        for (const auto& op : e.ops)
            if (e.type == EntryType::Sound && op.name == "speak") out.insert(e.name);
    }
    return out;
}

// Touches only when every word started so far has been spoken to its end.
class PatientChild : public solver::Player {
public:
    PatientChild(GameDriver& d, const std::set<std::string>& spoken) : d_(d), spoken_(spoken) {}

    void tap(engine::Vec2 pixel) override {
        untilQuiet();
        d_.tapPixel(pixel.x, pixel.y);
    }
    void drag(engine::Vec2 from, engine::Vec2 to) override {
        untilQuiet();
        d_.drag(from, to);
    }
    void wait(double seconds) override { d_.advance(seconds); }

    /// Seconds the file of `name` plays in the language on show (the overlay's, else the base one).
    double length(const std::string& name) {
        auto it = lengths_.find(name);
        if (it == lengths_.end()) it = lengths_.emplace(name, soundSeconds(engine::resourcePath(name))).first;
        return it->second;
    }
    void untilQuiet() {
        double end = 0;
        for (const auto& call : d_.audio())
            if (call.op == Call::PlayEffect && spoken_.count(call.file)) end = std::max(end, call.time + length(call.file));
        if (end > d_.now()) d_.advance(end - d_.now() + 0.05);
    }

private:
    GameDriver& d_;
    const std::set<std::string>& spoken_;
    std::map<std::string, double> lengths_;
};

class PromptTimeline : public ::testing::TestWithParam<std::string> {};

TEST_P(PromptTimeline, EverySpokenSoundEndsBeforeItsLevelStopsIt) {
    const std::string lang = GetParam();
    const std::set<std::string> spoken = spokenSounds();
    ASSERT_GT(spoken.size(), 70u);
    GameDriver d;
    if (lang != manifest().base().code) {
        std::string folder = manifest().folder(lang);
        folder.pop_back();  // "lang/es"
        ASSERT_GT(engine::setResourceOverlay(folder), 70u) << "no files of " << lang << " (the build makes them)";
    }
    d.store("Level", 61);  // every level open: the pass flow goes straight on after 20 and 40
    d.bootToLevelSelect();
    PatientChild child(d, spoken);
    for (const auto& name : spoken) ASSERT_GT(child.length(name), 0.3) << engine::resourcePath(name) << " plays no sound";

    const solver::Playthrough played = solver::playKnownLevels(child, [&](int n) {
        child.untilQuiet();
        if (Page_status == 3) d.back();
        if (Page_status == 2) d.advance(1.0);
        if (Page_status != 2) return;
        (d.layer()->*levelButtonCallback[(n - 1) / 20][(n - 1) % 20])(nullptr);
        d.frame();
    });
    child.untilQuiet();
    EXPECT_TRUE(played.failed.empty()) << played.failed.size() << " levels could not be played, the first "
                                       << played.failed.front();
    EXPECT_GT(played.played.size(), 40u);

    // A spoken sound may lose its trailing pad of silence, nothing more.
    constexpr double kPad = 0.2;
    const auto& log = d.audio();
    std::set<std::string> heard;
    struct Cut {
        double room = 1e9;  // the least time it was given
        int times = 0;
        std::string by;
    };
    std::map<std::string, Cut> cuts;
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].op != Call::PlayEffect || !spoken.count(log[i].file)) continue;
        heard.insert(log[i].file);
        const double end = log[i].time + child.length(log[i].file) - kPad;
        for (size_t j = i + 1; j < log.size() && log[j].time < end; ++j) {
            // What happens in the frame that started it belongs to the touch that started it.
            if (log[j].frame == log[i].frame) continue;
            const bool stops = log[j].op == Call::StopAllEffects;
            if (!stops && !(log[j].op == Call::PlayEffect && spoken.count(log[j].file))) continue;
            Cut& c = cuts[log[i].file];
            ++c.times;
            if (log[j].time - log[i].time < c.room) {
                c.room = log[j].time - log[i].time;
                c.by = stops ? "all effects stop" : log[j].file + " starts";
            }
            break;
        }
    }
    std::ostringstream told;
    for (const auto& [file, c] : cuts)
        told << "\n  " << file << " plays " << child.length(file) << " s, but " << c.by << " " << c.room
             << " s after it starts (" << c.times << " of its plays were cut)";
    EXPECT_EQ(told.str(), "") << "in " << lang << ", spoken sounds too long for their levels:" << told.str();
    EXPECT_GT(heard.size(), 60u) << "the playthrough heard too few prompts to tell";
}

std::vector<std::string> languages() {
    std::vector<std::string> out;
    for (const Language& l : manifest().languages) out.push_back(l.code);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, PromptTimeline, ::testing::ValuesIn(languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
