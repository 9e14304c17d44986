#pragma once
// The headless platform: no window and no wall clock. Time passes only through advance()/step(),
// in whole frames of the director's frame interval, so every run is deterministic. Image sizes
// are read from the real files (headers only); audio calls are recorded with their frame time.

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/types.h"

namespace engine::headless {

/// One call made to the audio engine.
struct AudioCall {
    enum class Op { PlayMusic, PauseMusic, ResumeMusic, StopMusic, PreloadEffect, PlayEffect, StopAllEffects };
    Op op;
    std::string file;  // empty for calls without a file
    double time = 0;   // Director::time() when the call was made
    long frame = 0;    // Director::frameCount() when the call was made
};
const char* toString(AudioCall::Op op);

/// Records every call and keeps the state a real player would have: the track plays from
/// playMusic until paused or stopped, resume only continues a paused track, a missing file never
/// plays (one message).
class RecordingAudio : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool release) override;
    bool isMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    const std::vector<AudioCall>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    /// Resource name of the current track (empty when none).
    const std::string& musicFile() const { return musicFile_; }
    bool isMusicPaused() const { return musicState_ == State::Paused; }

private:
    void record(AudioCall::Op op, const std::string& path);
    enum class State { Stopped, Playing, Paused };
    State musicState_ = State::Stopped;
    std::string musicFile_;
    std::vector<AudioCall> log_;
    unsigned nextEffectId_ = 1;
};

class HeadlessPlatform : public Platform {
public:
    /// Resets the engine, installs itself, creates the shared view with `window` as its frame
    /// size unless `createView` is false (the game's native entry creates it then).
    explicit HeadlessPlatform(Size window = {800, 480}, const std::string& resourceRoot = "resources",
                              bool createView = true);
    /// Uninstalls itself and resets the engine.
    ~HeadlessPlatform() override;

    /// Runs round(seconds / frame interval) frames.
    void advance(double seconds);
    /// Runs one frame.
    void step();

    void touchDown(int id, Vec2 viewPoint);
    void touchMove(int id, Vec2 viewPoint);
    void touchUp(int id, Vec2 viewPoint);
    void touchCancel(int id, Vec2 viewPoint);
    void backKey();
    void enterBackground();
    void enterForeground();

    RecordingAudio& recorder() { return audio_; }
    const RecordingAudio& recorder() const { return audio_; }
    const std::vector<GraphicsStep>& graphicsLog() const { return graphics_; }
    bool quitRequested() const { return quit_; }
    long framesDrawn() const { return drawn_; }
    /// What the last drawn frame showed, in drawing order.
    const std::vector<DrawItem>& lastDrawList() const { return drawList_; }

    // Platform
    bool loadImage(const std::string& path, int& width, int& height, void*& handle) override;
    void releaseImage(void* handle) override;
    AudioBackend& audio() override { return audio_; }
    void drawScene(Scene& scene, bool showStats) override;
    void graphicsStep(GraphicsStep step) override { graphics_.push_back(step); }
    bool requestQuit() override {
        quit_ = true;
        return true;
    }

private:
    RecordingAudio audio_;
    std::vector<GraphicsStep> graphics_;
    bool quit_ = false;
    long drawn_ = 0;
    std::vector<DrawItem> drawList_;
};

}  // namespace engine::headless
