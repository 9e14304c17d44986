#pragma once
// The audio engine: one background-music channel and fire-and-forget effects. File names are
// resource names ("Background_Music.mp3"). The backend does the playing.

#include <string>

namespace engine {

/// What a platform plays with. Every `path` is the resource name exactly as the game gave it
/// ("Background_Music.mp3"); the backend finds the file with engine::resourcePath().
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic(bool release) = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopAllEffects() = 0;
};

class AudioEngine {
public:
    static AudioEngine& instance();

    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// Stops the track; with release it also forgets the decoded file.
    void stopBackgroundMusic(bool release = false);
    bool isBackgroundMusicPlaying() const;

    void preloadEffect(const std::string& file);
    /// Returns an id the game never needs; 0 when nothing plays.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopAllEffects();

    /// Installed by the platform; without one every call is a silent no-op.
    void setBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* backend() const { return backend_; }

private:
    AudioBackend* backend_ = nullptr;
};

}  // namespace engine
