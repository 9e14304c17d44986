// The headless player: what it records and what it answers.
#include "engine/actions.h"
#include "engine/audio.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;
using Op = headless::AudioCall::Op;

namespace {

class Audio : public EngineTest {
protected:
    // The files must exist, because playing a missing one fails. Their content is plain text, yet
    // the cases below still expect the music to count as playing.
    Audio() {
        writeText(resources.file("Background_Music.mp3"), "not really an mp3");
        writeText(resources.file("Button_Effect_1.mp3"), "x");
    }
    AudioEngine& audio() { return AudioEngine::instance(); }
};

// One row of the table: the calls are made in order, and playing is the state expected after the
// last of them.
struct MusicCase {
    const char* name;
    std::vector<std::function<void(AudioEngine&)>> calls;
    bool playing;
};

TEST_F(Audio, MusicStateFollowsWhatARealPlayerDoes) {
    auto play = [](AudioEngine& a) { a.playBackgroundMusic("Background_Music.mp3", true); };
    auto pause = [](AudioEngine& a) { a.pauseBackgroundMusic(); };
    auto resume = [](AudioEngine& a) { a.resumeBackgroundMusic(); };
    auto stop = [](AudioEngine& a) { a.stopBackgroundMusic(false); };
    // Pausing twice needs only one resume. Stopping drops the track, so a later resume has nothing
    // to continue and only a new play starts it again.
    const MusicCase cases[] = {
        {"nothing played", {}, false},
        {"play", {play}, true},
        {"play, pause", {play, pause}, false},
        {"play, pause, resume", {play, pause, resume}, true},
        {"play, stop, resume", {play, stop, resume}, false},
        {"resume without a track", {resume}, false},
        {"pause, pause, resume", {play, pause, pause, resume}, true},
        {"play after stop", {play, stop, play}, true},
        {"a missing track never plays", {[](AudioEngine& a) { a.playBackgroundMusic("nope.mp3", true); }, pause, resume}, false},
    };
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one AudioEngine. Without this stop, music left playing by one row would
        // carry into the next, and "resume without a track" could start from a paused track.
        audio().stopBackgroundMusic(true);
        for (const auto& call : c.calls) call(audio());
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), c.playing);
    }
}

TEST_F(Audio, EveryCallIsRecordedWithItsFrameTime) {
    Node* n = Node::create();
    layer->addChild(n);
    // At 60 frames a second the delay of 0.5 s ends on frame 30, which is the frame and time
    // checked on the log entry below.
    n->runAction(actions::sequence({actions::delay(0.5), actions::callback([this](Node*) {
                                        audio().stopAllEffects();
                                        audio().playEffect("Button_Effect_1.mp3");
                                    })}));
    audio().preloadEffect("Button_Effect_1.mp3");
    advance(1);
    testing::internal::CaptureStderr();
    // A failed effect returns 0 as its id and names the file on stderr.
    EXPECT_EQ(audio().playEffect("missing.ogg"), 0u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.ogg"), std::string::npos);

    const auto& log = platform.recorder().log();
    // The four entries are the preload, the two calls from the callback and the failed play. A
    // call is recorded even when its file is missing.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].op, Op::PreloadEffect);
    EXPECT_EQ(log[0].time, 0);
    EXPECT_EQ(log[1].op, Op::StopAllEffects);
    EXPECT_EQ(log[2].op, Op::PlayEffect);
    EXPECT_EQ(log[2].file, "Button_Effect_1.mp3");
    EXPECT_NEAR(log[2].time, 0.5, 1e-9);
    EXPECT_EQ(log[2].frame, 30);
    EXPECT_EQ(log[3].file, "missing.ogg");
    EXPECT_STREQ(headless::toString(log[3].op), "playEffect");
}

}  // namespace
