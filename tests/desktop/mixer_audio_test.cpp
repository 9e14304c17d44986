// Audio through SDL2_mixer on SDL's dummy driver: the music channel behaves like a player (play,
// pause, resume only a paused track, stop), mp3 and ogg effects play and are cached.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/sdl/mixer_audio.h"
#include "engine/texture_cache.h"
#include "program.h"

namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = probe::makeTempDir("audio");
        std::string out;
        for (const char* file : {"tone.mp3", "tone.ogg", "track.mp3"}) {
            std::string length = std::string(file) == "track.mp3" ? "3" : "0.4";
            std::string command = "sox -q -n -r 22050 -c 1 " + dir_ + "/" + file + " synth " + length + " sine 440 2>&1";
            ASSERT_EQ(probe::run(command, out), 0) << command << ": " << out;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
        engine::setResourceRoot(dir_);
        audio_ = std::make_unique<engine::sdl::MixerAudio>(true);
        ASSERT_TRUE(audio_->isOpen());
    }
    void TearDown() override {
        audio_.reset();
        engine::setResourceRoot("resources");
        SDL_Quit();
    }
    static std::string dir_;
    std::unique_ptr<engine::sdl::MixerAudio> audio_;
};
std::string MixerAudioTest::dir_;

TEST_F(MixerAudioTest, SilentRunsUseTheDummyDriver) { EXPECT_EQ(audio_->driver(), "dummy"); }

TEST_F(MixerAudioTest, TheMusicChannelPlaysPausesResumesAndStops) {
    auto& a = *audio_;
    EXPECT_FALSE(a.isMusicPlaying());
    a.resumeMusic();  // nothing to resume
    EXPECT_FALSE(a.isMusicPlaying());
    a.playMusic("track.mp3", true);
    EXPECT_TRUE(a.isMusicPlaying());
    a.pauseMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    a.resumeMusic();
    EXPECT_TRUE(a.isMusicPlaying());
    a.pauseMusic();
    a.playMusic("track.mp3", true);  // playing again from the start is not left paused
    EXPECT_TRUE(a.isMusicPlaying());
    a.stopMusic(false);
    EXPECT_FALSE(a.isMusicPlaying());
    a.resumeMusic();  // a stopped track does not come back on resume
    EXPECT_FALSE(a.isMusicPlaying());
    a.playMusic("track.mp3", false);
    EXPECT_TRUE(a.isMusicPlaying());
    a.stopMusic(true);
    EXPECT_FALSE(a.isMusicPlaying());
}

TEST_F(MixerAudioTest, AnEffectPlayedBeforeItsPreloadIsDecodedIsDecodedOnTheSpotOrWaitedFor) {
    audio_->preloadEffect("tone.mp3");
    audio_->preloadEffect("tone.ogg");
    EXPECT_NE(audio_->playEffect("tone.ogg", false), 0u);
    EXPECT_EQ(audio_->pendingEffects(), 1u);
    EXPECT_EQ(audio_->cachedEffects(), 1u);
    audio_->finishPreloads();
    EXPECT_EQ(audio_->pendingEffects(), 0u);
    EXPECT_EQ(audio_->cachedEffects(), 2u);

    // One the worker has in hand is waited for, not decoded twice.
    audio_->preloadEffect("track.mp3");
    audio_->collectPreloads();
    EXPECT_NE(audio_->playEffect("track.mp3", false), 0u);
    EXPECT_EQ(audio_->pendingEffects(), 0u);
    EXPECT_EQ(audio_->cachedEffects(), 3u);
}

TEST_F(MixerAudioTest, AMissingTrackOrEffectPlaysNothing) {
    audio_->playMusic("no_such_track.mp3", true);
    EXPECT_FALSE(audio_->isMusicPlaying());
    EXPECT_EQ(audio_->playEffect("no_such_effect.mp3", false), 0u);
    EXPECT_EQ(audio_->playingEffects(), 0);
}

TEST_F(MixerAudioTest, EffectsPlayTogetherAreCachedAndStopAllAtOnce) {
    auto& a = *audio_;
    a.preloadEffect("tone.mp3");
    a.preloadEffect("tone.mp3");
    a.preloadEffect(dir_ + "/tone.ogg");  // a path already joined to the folder works too
    a.preloadEffect("tone.ogg");
    EXPECT_EQ(a.pendingEffects(), 2u);  // queued once each, decoded after the frame
    a.collectPreloads();  // the worker has one in hand
    EXPECT_GE(a.pendingEffects(), 1u);
    a.finishPreloads();
    EXPECT_EQ(a.pendingEffects(), 0u);
    EXPECT_EQ(a.cachedEffects(), 2u);
    unsigned first = a.playEffect("tone.mp3", false);
    unsigned second = a.playEffect("tone.ogg", false);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(a.cachedEffects(), 2u);
    EXPECT_EQ(a.playingEffects(), 2);
    a.stopAllEffects();
    EXPECT_EQ(a.playingEffects(), 0);

    // A short effect ends by itself (the dummy driver mixes in real time).
    a.playEffect(dir_ + "/tone.mp3", false);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (a.playingEffects() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(a.playingEffects(), 0);
}

// The desktop opens the device after the first frame: what the game asked for meanwhile holds.
TEST_F(MixerAudioTest, MusicAskedForBeforeTheDeviceOpensStartsAsAskedWhenItOpens) {
    audio_.reset();
    engine::sdl::MixerAudio later(true, /*openLater=*/true);
    EXPECT_FALSE(later.isOpen());
    later.playMusic("track.mp3", true);
    EXPECT_TRUE(later.isMusicPlaying());
    later.pauseMusic();
    EXPECT_FALSE(later.isMusicPlaying());
    EXPECT_EQ(later.playEffect("tone.mp3", false), 0u);  // nothing is heard yet
    later.open();
    ASSERT_TRUE(later.isOpen());
    EXPECT_FALSE(later.isMusicPlaying());  // still paused, as asked
    later.resumeMusic();
    EXPECT_TRUE(later.isMusicPlaying());
}

TEST_F(MixerAudioTest, TheEffectCacheLetsGoOfTheEffectsUsedLongestAgoBeyondItsBudget) {
    auto& a = *audio_;
    a.playEffect("tone.mp3", false);
    a.stopAllEffects();
    const std::size_t one = a.cachedBytes();
    ASSERT_GT(one, 0u);
    a.setCacheBudget(one + one / 2);  // room for one and a half
    a.playEffect("tone.ogg", false);   // the mp3 is not playing: it goes
    EXPECT_EQ(a.cachedEffects(), 1u);
    EXPECT_LE(a.cachedBytes(), one + one / 2);
    // One that is playing stays, over the budget, until it is done.
    a.playEffect("tone.mp3", true);
    EXPECT_EQ(a.cachedEffects(), 2u);  // the ogg is still playing
    a.stopAllEffects();
    a.playEffect("tone.ogg", false);  // used now: the mp3 is the one used longest ago
    EXPECT_EQ(a.cachedEffects(), 2u);
    a.stopAllEffects();
    a.preloadEffect("track.mp3");  // a full cache takes no more preloads
    a.finishPreloads();
    EXPECT_EQ(a.cachedEffects(), 2u);
    a.playEffect("track.mp3", false);  // alone over the budget: kept, the others go
    a.stopAllEffects();
    EXPECT_EQ(a.cachedEffects(), 1u);
    EXPECT_NE(a.playEffect("tone.mp3", false), 0u);  // an effect let go of is decoded again
}

}  // namespace
