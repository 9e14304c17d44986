#include "engine/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine::sdl {

namespace {

constexpr int kEffectChannels = 32;

// Calls may carry a resource name or a path already joined to the resource folder.
std::string locate(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    return resourcePath(file);
}

// Why SDL_mixer could not open `file`: a plain "not found" when it is not there.
std::string whyNot(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return "there is no file " + file;
    return Mix_GetError();
}

// True when something could play sound here: a sound server's socket or an ALSA device. Asking
// ALSA without a card prints a page of errors, so look first.
bool soundDeviceLikely(std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::getenv("PULSE_SERVER")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (fs::exists(fs::path(runtime) / socket, ec)) return true;
    }
    for (fs::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("pcm", 0) == 0) return true;
    why = "no sound server and no sound card";
    return false;
}

// Decodes a whole effect. The file is closed here, loaded or not: SDL_mixer leaves it open when it
// cannot tell the format of a file cut short.
Mix_Chunk* loadEffectFile(const std::string& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    return chunk;
}

}  // namespace

MixerAudio::MixerAudio(bool silent, bool openLater) : silent_(silent), openPending_(true) {
    if (!openLater) open();
}

void MixerAudio::open() {
    if (!openPending_) return;
    openPending_ = false;
    std::string why;
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    bool tryDevice = !silent_ && (chosen || soundDeviceLikely(why));
    if (!(tryDevice && openDevice(nullptr, why))) {
        std::string reason = silent_ ? "offscreen run" : "no audio device (" + why + ")";
        if (openDevice("dummy", why))
            logErrorOnce("audio", reason + ": using SDL's dummy audio driver, nothing is heard");
        else
            logErrorOnce("audio", "cannot open even SDL's dummy audio driver (" + why + "): the game runs without audio");
    }
    if (open_) {
        worker_ = std::thread([this] {
            decodeLoop();
            SDL_TLSCleanup();  // SDL's error text of a failed load, which a thread not SDL's keeps
        });
    }
    if (open_ && musicWanted_) startMusic();
}

void MixerAudio::decodeLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !inHand_.empty(); });
        if (stopping_) return;
        const std::string file = inHand_;
        lock.unlock();
        Mix_Chunk* chunk = loadEffectFile(file);
        lock.lock();
        decoded_.emplace_back(file, chunk);
        inHand_.clear();
        changed_.notify_all();
    }
}

void MixerAudio::stopWorker() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
    for (auto& [file, chunk] : decoded_) cache(file, chunk);
    decoded_.clear();
}

void MixerAudio::leaveOpenUntilExit() {
    if (!open_) return;
    stopWorker();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    leftOpen_ = true;
}

bool MixerAudio::openDevice(const char* driver, std::string& why) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    open_ = true;
    return true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    stopWorker();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Freeing the sounds is quick (and keeps leak checks meaningful); only closing the device
    // waits for the audio thread.
    for (auto& [path, cached] : effects_)
        if (cached.chunk) Mix_FreeChunk(cached.chunk);
    if (music_) Mix_FreeMusic(music_);
    if (leftOpen_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (open_) Mix_HaltMusic();
    if (music_ && musicPath_ != path) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPath_ = path;
    musicWanted_ = true;
    musicLoops_ = loop;
    musicPaused_ = false;
    if (open_) startMusic();
}

void MixerAudio::startMusic() {
    if (!music_) {
        std::string file = locate(musicPath_);
        music_ = Mix_LoadMUS(file.c_str());
        if (!music_) {
            logResourceProblem("audio", file, "cannot play the music " + musicPath_ + ": " + whyNot(file));
            return;
        }
    }
    if (Mix_PlayMusic(music_, musicLoops_ ? -1 : 1) != 0) {
        logErrorOnce("audio", "cannot play the music " + musicPath_ + ": " + Mix_GetError());
        return;
    }
    if (musicPaused_)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();  // a track paused before must not stay paused once restarted
}

void MixerAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
    if (musicWanted_) musicPaused_ = true;
}

void MixerAudio::resumeMusic() {
    if (open_) {
        if (Mix_PlayingMusic()) Mix_ResumeMusic();
    }
    if (musicWanted_) musicPaused_ = false;
}

void MixerAudio::stopMusic(bool release) {
    musicWanted_ = false;
    musicPaused_ = false;
    if (!open_) return;
    Mix_HaltMusic();
    if (release && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

bool MixerAudio::isMusicPlaying() const {
    if (openPending_) return musicWanted_ && !musicPaused_;
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool MixerAudio::isPlaying(const Mix_Chunk* chunk) const {
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    return false;
}

// Lets go of the effects used longest ago, never `keep` (just loaded) nor one that is playing.
void MixerAudio::keepWithinBudget(const std::string& keep) {
    for (auto it = uses_.begin(); cachedBytes_ > budget_ && it != uses_.end();) {
        auto found = effects_.find(*it);
        Mix_Chunk* chunk = found->second.chunk;
        if (*it == keep || !chunk || isPlaying(chunk)) {
            ++it;
            continue;
        }
        cachedBytes_ -= chunk->alen;
        Mix_FreeChunk(chunk);
        effects_.erase(found);
        it = uses_.erase(it);
    }
}

void MixerAudio::cache(const std::string& file, Mix_Chunk* chunk) {
    if (!chunk) logResourceProblem("audio", file, "cannot load the effect " + file + ": " + whyNot(file));
    // A failure is remembered too: the file is not read again.
    effects_[file] = {chunk, uses_.insert(uses_.end(), file)};
    if (chunk) {
        cachedBytes_ += chunk->alen;
        keepWithinBudget(file);
    }
}

Mix_Chunk* MixerAudio::effect(const std::string& path) {
    std::string file = locate(path);
    auto it = effects_.find(file);
    if (it != effects_.end()) {
        uses_.splice(uses_.end(), uses_, it->second.use);
        return it->second.chunk;
    }
    pending_.erase(std::remove(pending_.begin(), pending_.end(), file), pending_.end());
    {
        // The worker may have it in hand or done: wait for it rather than decode it twice.
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return inHand_ != file; });
        for (auto d = decoded_.begin(); d != decoded_.end(); ++d) {
            if (d->first != file) continue;
            Mix_Chunk* chunk = d->second;
            decoded_.erase(d);
            lock.unlock();
            cache(file, chunk);
            return chunk;
        }
    }
    Mix_Chunk* chunk = loadEffectFile(file);
    cache(file, chunk);
    return chunk;
}

void MixerAudio::preloadEffect(const std::string& path) {
    if (!open_ && !openPending_) return;
    std::string file = locate(path);
    if (effects_.count(file) || std::find(pending_.begin(), pending_.end(), file) != pending_.end()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (inHand_ == file) return;
        for (const auto& d : decoded_)
            if (d.first == file) return;
    }
    pending_.push_back(file);
}

void MixerAudio::collectPreloads() {
    if (!open_ || !worker_.joinable()) return;
    std::vector<std::pair<std::string, Mix_Chunk*>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(decoded_);
    }
    for (auto& [file, chunk] : taken)
        if (!effects_.count(file)) cache(file, chunk);
        else if (chunk) Mix_FreeChunk(chunk);
    // A full cache takes no more preloads: they would only push out what was just used.
    if (cachedBytes_ >= budget_) pending_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    if (inHand_.empty() && !pending_.empty()) {
        inHand_ = pending_.front();
        pending_.pop_front();
        changed_.notify_all();
    }
}

void MixerAudio::finishPreloads() {
    for (;;) {
        collectPreloads();
        std::unique_lock<std::mutex> lock(mutex_);
        if (pending_.empty() && inHand_.empty() && decoded_.empty()) return;
        changed_.wait(lock, [this] { return inHand_.empty(); });
    }
}

std::size_t MixerAudio::pendingEffects() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size() + (inHand_.empty() ? 0 : 1) + decoded_.size();
}

unsigned MixerAudio::playEffect(const std::string& path, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    return channel < 0 ? 0 : unsigned(channel) + 1;
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

int MixerAudio::playingEffects() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace engine::sdl
