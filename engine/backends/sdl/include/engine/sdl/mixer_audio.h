#pragma once
// Audio through SDL2_mixer: the menu track on the music channel, effects (mp3, ogg) on mixing
// channels, decoded effects cached by file within a memory budget. Without an audio device SDL's
// dummy driver is used (said once on stderr): everything still "plays" in real time, silently.

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

class MixerAudio : public AudioBackend {
public:
    /// Opens the audio device (or the dummy driver when `silent` or when no device is there), now
    /// or, with `openLater`, at open(): until then the music is remembered as asked for (and
    /// answers is-playing so) and effects are not heard.
    explicit MixerAudio(bool silent, bool openLater = false);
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

    /// Preloads only queue their file; one worker thread decodes them one after another, so no
    /// frame waits for a sound it does not play yet. The frame loop calls this after each frame:
    /// it takes in what the worker decoded and hands it the next file, unless the cache is full
    /// (the rest is decoded when played). An effect played before its turn is decoded on the
    /// spot (or, when the worker has it in hand, waited for).
    void collectPreloads();
    /// Waits until every queued preload is decoded and taken in (tests, benchmarks).
    void finishPreloads();
    /// Preloaded files not decoded and taken in yet.
    std::size_t pendingEffects() const;

    /// Opens the device if that was left for later, and starts the music asked for meanwhile.
    void open();
    /// Stops every sound and leaves the device to the end of the process: closing it would wait
    /// for SDL's audio thread to drain (up to three buffers, about 70 ms).
    void leaveOpenUntilExit();
    bool leftOpenUntilExit() const { return leftOpen_; }

    /// False when not even the dummy driver opened (then every call is a no-op).
    bool isOpen() const { return open_; }
    /// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }
    std::size_t cachedEffects() const { return effects_.size(); }
    /// Bytes of decoded sound held by the effect cache, and the most it keeps: beyond it the
    /// effects used longest ago (and not playing) are let go, and decoded again when played.
    std::size_t cachedBytes() const { return cachedBytes_; }
    void setCacheBudget(std::size_t bytes) { budget_ = bytes; }
    /// Effects playing now.
    int playingEffects() const;

private:
    struct Cached {
        Mix_Chunk* chunk = nullptr;  // null for a file that failed to load
        std::list<std::string>::iterator use;
    };
    Mix_Chunk* effect(const std::string& path);
    bool openDevice(const char* driver, std::string& why);
    void startMusic();
    void keepWithinBudget(const std::string& keep);
    bool isPlaying(const Mix_Chunk* chunk) const;
    void cache(const std::string& file, Mix_Chunk* chunk);
    void decodeLoop();
    void stopWorker();

    bool silent_ = false;
    bool openPending_ = false;
    bool open_ = false;
    bool leftOpen_ = false;
    std::string driver_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    // The music as the game last asked for it (what is-playing answers before the device opens).
    bool musicWanted_ = false;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    std::map<std::string, Cached> effects_;
    std::list<std::string> uses_;  // cached files, the one used longest ago first
    std::size_t cachedBytes_ = 0;
    std::size_t budget_ = 12u << 20;
    std::deque<std::string> pending_;  // preloaded files not handed to the worker yet

    // The preload worker: the file in hand, and what it decoded that is not taken in yet.
    std::thread worker_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string inHand_;
    std::vector<std::pair<std::string, Mix_Chunk*>> decoded_;
    bool stopping_ = false;
};

}  // namespace engine::sdl
