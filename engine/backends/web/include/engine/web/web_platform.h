#pragma once
// The browser platform: the GLES2 renderer on a WebGL context, pictures decoded by the browser
// (sizes known up front from the asset list, pixels arriving a moment later), Web Audio, and the
// settings store in localStorage. The page's script (web/pre.js) does the browser's part.

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/gles2/renderer.h"
#include "engine/platform.h"
#include "engine/settings_storage.h"

namespace engine::web {

/// Effects and the menu track through the page's Web Audio graph. Whether the track plays is
/// answered here, as a player would: the browser may hold the sound back until the first gesture,
/// but the game's rules run on what it asked for.
class WebAudio : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool release) override;
    bool isMusicPlaying() const override { return state_ == State::Playing; }
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    unsigned nextId_ = 1;
};

/// The store's text under one localStorage item.
class LocalStorage : public SettingsStorage {
public:
    explicit LocalStorage(std::string item) : item_(std::move(item)) {}
    Read read(std::string& text, std::string& why) override;
    bool write(const std::string& text, std::string& why) override;
    std::string name() const override { return "localStorage item " + item_; }

private:
    std::string item_;
};

class WebPlatform : public Platform {
public:
    /// Starts the renderer in the current WebGL context; ok() says whether it worked.
    WebPlatform();
    bool ok() const { return renderer_.started(); }
    const std::string& error() const { return error_; }

    bool loadImage(const std::string& path, int& width, int& height, void*& handle) override;
    void releaseImage(void* handle) override;
    AudioBackend& audio() override { return audio_; }
    /// Draws unless a picture of this frame is still on its way: then the last frame stays up, so a
    /// new page appears whole (for half a second at most; then it is drawn with what is there).
    void drawScene(Scene& scene, bool showStats) override;
    void graphicsStep(GraphicsStep step) override;
    bool requestQuit() override;

    void setSurfaceSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    /// The browser finished decoding a picture (or failed to): called from the page's script.
    void pictureArrived(int ticket, bool decoded);

private:
    std::string error_;
    gles2::Renderer renderer_;
    WebAudio audio_;
    std::vector<DrawItem> drawList_;
    std::map<int, gles2::TextureHandle*> waiting_;  // ticket -> texture whose pixels are coming
    std::set<const gles2::TextureHandle*> failed_;  // never coming: frames do not wait for them
    int nextTicket_ = 1;
    int width_ = 0, height_ = 0;
    double holdingSince_ = -1;
    bool completeFrameShown_ = false;
};

/// The platform the page's callbacks reach (one per page).
WebPlatform* activePlatform();
void setActivePlatform(WebPlatform* platform);

}  // namespace engine::web
