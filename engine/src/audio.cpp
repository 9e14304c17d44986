/*
 * Passes music and effect calls on to the installed backend and does nothing while there is none,
 * so callers can ask for sound without checking first.
 */
#include "engine/audio.h"

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine* engine = new AudioEngine();  // never destroyed: other statics may still use it at exit
    return *engine;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (backend_) backend_->playMusic(file, loop);
}

void AudioEngine::pauseBackgroundMusic() {
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (backend_) backend_->resumeMusic();
}

void AudioEngine::stopBackgroundMusic(bool release) {
    if (backend_) backend_->stopMusic(release);
}

// The null test comes first, so having no backend reads as not playing.
bool AudioEngine::isBackgroundMusicPlaying() const { return backend_ && backend_->isMusicPlaying(); }

void AudioEngine::preloadEffect(const std::string& file) {
    if (backend_) backend_->preloadEffect(file);
}

// Gives 0 without a backend; otherwise the backend's own return value is passed through.
unsigned AudioEngine::playEffect(const std::string& file, bool loop) { return backend_ ? backend_->playEffect(file, loop) : 0; }

void AudioEngine::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

}  // namespace engine
