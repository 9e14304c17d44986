/*
 * Stands in for a sound device by keeping a log: each request is appended to log_, stamped with
 * the Director's time and frame count, before its outcome is known, so requests for unreadable
 * files are logged too. Sound files are opened only to see whether they can be read, and that
 * answer decides the music state or the effect id returned. Music moves between Stopped, Playing
 * and Paused in musicState_.
 */
#include <cstdio>

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/texture_cache.h"

namespace engine::headless {

const char* toString(AudioCall::Op op) {
    switch (op) {
        case AudioCall::Op::PlayMusic: return "playMusic";
        case AudioCall::Op::PauseMusic: return "pauseMusic";
        case AudioCall::Op::ResumeMusic: return "resumeMusic";
        case AudioCall::Op::StopMusic: return "stopMusic";
        case AudioCall::Op::PreloadEffect: return "preloadEffect";
        case AudioCall::Op::PlayEffect: return "playEffect";
        case AudioCall::Op::StopAllEffects: return "stopAllEffects";
    }
    return "?";
}

namespace {
// A real player cannot play what it cannot open.
bool soundReadable(const std::string& name) {
    const std::string path = resourcePath(name);
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    logErrorOnce("audio", "cannot read sound " + path + "; it is not played");
    return false;
}
}  // namespace

void RecordingAudio::record(AudioCall::Op op, const std::string& path) {
    const Director& d = Director::instance();
    log_.push_back(AudioCall{op, path, d.time(), d.frameCount()});
}

void RecordingAudio::playMusic(const std::string& path, bool) {
    // The headless player never reaches the end of a track: a track plays until paused or stopped.
    record(AudioCall::Op::PlayMusic, path);
    if (soundReadable(path)) {
        musicState_ = State::Playing;
        musicFile_ = path;
    } else {
        // A track that cannot be read still ends the one before it, so nothing is left playing or
        // paused.
        musicState_ = State::Stopped;
        musicFile_.clear();
    }
}

void RecordingAudio::pauseMusic() {
    record(AudioCall::Op::PauseMusic, {});
    // Only a playing track can be paused, so pausing after a stop changes nothing and a later
    // resume cannot start music.
    if (musicState_ == State::Playing) musicState_ = State::Paused;
}

void RecordingAudio::resumeMusic() {
    record(AudioCall::Op::ResumeMusic, {});
    if (musicState_ == State::Paused) musicState_ = State::Playing;
}

void RecordingAudio::stopMusic(bool) {
    record(AudioCall::Op::StopMusic, {});
    musicState_ = State::Stopped;
    musicFile_.clear();
}

bool RecordingAudio::isMusicPlaying() const { return musicState_ == State::Playing; }

void RecordingAudio::preloadEffect(const std::string& path) {
    record(AudioCall::Op::PreloadEffect, path);
    soundReadable(path);
}

unsigned RecordingAudio::playEffect(const std::string& path, bool) {
    record(AudioCall::Op::PlayEffect, path);
    // An id of 0 means not played; the counter moves on only for a readable file.
    return soundReadable(path) ? nextEffectId_++ : 0;
}

void RecordingAudio::stopAllEffects() { record(AudioCall::Op::StopAllEffects, {}); }

}  // namespace engine::headless
