#pragma once
// Audio through SDL2_mixer: the menu track on the music channel, effects (mp3, ogg) on mixing
// channels, decoded effects cached by file. Without an audio device SDL's dummy driver is used
// (said once on stderr): everything still "plays" in real time, silently.

#include <deque>
#include <map>
#include <string>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class MixerAudio : public AudioBackend {
public:
    /// Opens the audio device (or the dummy driver when `silent` or when no device is there).
    explicit MixerAudio(bool silent);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool release) override;
    bool isMusicPlaying() const override;
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    /// Decodes preloaded effects for up to about `budgetSeconds` (at least one). Preloads only queue
    /// their file, so the first frame does not wait for every sound of the page; the frame loop
    /// calls this after each frame. An effect played before its turn is decoded on the spot.
    void decodePending(double budgetSeconds);
    std::size_t pendingEffects() const { return pending_.size(); }

    /// False when not even the dummy driver opened (then every call is a no-op).
    bool isOpen() const { return open_; }
    /// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }
    std::size_t cachedEffects() const { return effects_.size(); }
    /// Effects playing now.
    int playingEffects() const;

private:
    Mix_Chunk* effect(const std::string& path);
    bool openDevice(const char* driver, std::string& why);

    bool open_ = false;
    std::string driver_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::map<std::string, Mix_Chunk*> effects_;  // null for files that failed to load
    std::deque<std::string> pending_;            // preloaded files not decoded yet
};

}  // namespace engine::sdl
