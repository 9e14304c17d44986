/*
 * Carries the engine's platform calls into the browser page: storage goes straight to
 * localStorage, the rest of the page calls to the `pp` object. Loading a picture gives a texture
 * of the right size at once and a ticket for its pixels; pictureArrived() later matches the ticket
 * to the texture and uploads them. Meanwhile drawScene() keeps the last frame up, for a limited
 * time. The script gets back in through the exported function at the end, which needs the pointer
 * set by setActivePlatform().
 */
#include "engine/web/web_platform.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <cstdlib>

#include "engine/layer.h"
#include "engine/log.h"

// The browser's side of each call lives in web/pre.js (the `pp` object); these are the seams.
// clang-format off
EM_JS(int, pp_js_image_size, (const char* name, int* size), {
    return pp.imageSize(UTF8ToString(name), size);
});
EM_JS(void, pp_js_image_fetch, (const char* name, int ticket), {
    pp.fetchImage(UTF8ToString(name), ticket);
});
EM_JS(void, pp_js_image_upload, (int ticket), {
    pp.uploadImage(ticket);
});
EM_JS(void, pp_js_frame_shown, (int complete), {
    pp.frameShown(complete);
});
EM_JS(void, pp_js_quit, (), {
    pp.quit();
});
// The name is read only for op 0, which must stay equal to kPlay in MusicOp below.
EM_JS(void, pp_js_music, (int op, const char* name, int loop), {
    pp.music(op, op == 0 ? UTF8ToString(name) : "", loop);
});
EM_JS(void, pp_js_preload, (const char* name), {
    pp.preload(UTF8ToString(name));
});
EM_JS(void, pp_js_effect, (const char* name, int loop), {
    pp.effect(UTF8ToString(name), loop);
});
EM_JS(void, pp_js_stop_effects, (), {
    pp.stopEffects();
});
// Status 0 returns the stored text, 1 means there is no such item, and 2 returns the message of
// what the browser threw. Either string is allocated with malloc and the caller must free it.
EM_JS(char*, pp_js_storage_read, (const char* item, int* status), {
    try {
        var text = localStorage.getItem(UTF8ToString(item));
        // HEAP32 is indexed in 4-byte steps, hence the shift: byte address 5248 is element 1312.
        // An item holding empty text is not null and counts as found.
        if (text === null) { HEAP32[status >> 2] = 1; return 0; }
        HEAP32[status >> 2] = 0;
        // Counts UTF-8 bytes, not characters, plus the closing zero: "é" needs 3.
        var length = lengthBytesUTF8(text) + 1;
        var copy = _malloc(length);
        stringToUTF8(text, copy, length);
        return copy;
    } catch (e) {
        HEAP32[status >> 2] = 2;
        var why = String(e && e.message || e);
        var n = lengthBytesUTF8(why) + 1;
        var p = _malloc(n);
        stringToUTF8(why, p, n);
        return p;
    }
});
// Null means written; otherwise the result is a malloc'd message, for instance when the storage
// quota is full.
EM_JS(char*, pp_js_storage_write, (const char* item, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 0;
    } catch (e) {
        var why = String(e && e.message || e);
        var n = lengthBytesUTF8(why) + 1;
        var p = _malloc(n);
        stringToUTF8(why, p, n);
        return p;
    }
});
// clang-format on

namespace engine::web {

namespace {
WebPlatform* g_active = nullptr;
constexpr double kLongestHoldSeconds = 0.5;

// Copies a string the page allocated and frees it, so the pointer must not be used afterwards.
// Null gives an empty string.
std::string takeString(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}
}  // namespace

WebPlatform* activePlatform() { return g_active; }
void setActivePlatform(WebPlatform* platform) { g_active = platform; }

// Audio: the page's script keeps the decoded sounds; the track's state is answered here.
enum MusicOp { kPlay = 0, kPause = 1, kResume = 2, kStop = 3 };

void WebAudio::playMusic(const std::string& path, bool loop) {
    state_ = State::Playing;
    pp_js_music(kPlay, path.c_str(), loop ? 1 : 0);
}
void WebAudio::pauseMusic() {
    // Pausing a stopped track must not make it Paused, or a later resumeMusic() would start it.
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    pp_js_music(kPause, "", 0);
}
void WebAudio::resumeMusic() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    pp_js_music(kResume, "", 0);
}
void WebAudio::stopMusic(bool) {
    state_ = State::Stopped;
    pp_js_music(kStop, "", 0);
}
void WebAudio::preloadEffect(const std::string& path) { pp_js_preload(path.c_str()); }
// The id is counted here and not passed to the page, which is told only the path and whether to
// loop.
unsigned WebAudio::playEffect(const std::string& path, bool loop) {
    pp_js_effect(path.c_str(), loop ? 1 : 0);
    return nextId_++;
}
void WebAudio::stopAllEffects() { pp_js_stop_effects(); }

SettingsStorage::Read LocalStorage::read(std::string& text, std::string& why) {
    int status = 0;
    std::string result = takeString(pp_js_storage_read(item_.c_str(), &status));
    if (status == 1) return Read::Missing;
    if (status == 2) {
        why = result;
        return Read::Failed;
    }
    text = std::move(result);
    return Read::Ok;
}

bool LocalStorage::write(const std::string& text, std::string& why) {
    // The pointer, not the text, tells failure, so an empty message still counts as one.
    char* failure = pp_js_storage_write(item_.c_str(), text.c_str());
    if (!failure) return true;
    why = takeString(failure);
    return false;
}

WebPlatform::WebPlatform() {
    if (!renderer_.start(error_)) logError("web", "cannot start the renderer: " + error_);
}

bool WebPlatform::loadImage(const std::string& path, int& width, int& height, void*& handle) {
    int size[2] = {0, 0};
    if (!pp_js_image_size(path.c_str(), size)) return false;  // not in the asset list
    width = size[0];
    height = size[1];
    gles2::TextureHandle* texture = renderer_.createPendingTexture(width, height);
    if (!texture) return false;
    const int ticket = nextTicket_++;
    // Entered before the fetch starts, so the ticket is known whenever the answer comes.
    waiting_[ticket] = texture;
    handle = texture;
    pp_js_image_fetch(path.c_str(), ticket);
    return true;
}

void WebPlatform::releaseImage(void* handle) {
    auto* texture = static_cast<gles2::TextureHandle*>(handle);
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
        if (it->second == texture) {
            waiting_.erase(it);  // its pixels, when they come, go nowhere
            break;
        }
    // Both records go before the texture is released; a leftover pointer could later match a new
    // texture at the same address.
    failed_.erase(texture);
    renderer_.releaseTexture(texture);
}

void WebPlatform::pictureArrived(int ticket, bool decoded) {
    auto it = waiting_.find(ticket);
    // The picture was released while it was being decoded.
    if (it == waiting_.end()) return;
    gles2::TextureHandle* texture = it->second;
    waiting_.erase(it);
    if (!decoded) {
        // Without this mark, frames using the picture would be held back for pixels that never
        // come.
        failed_.insert(texture);
        return;
    }
    // The upload call is given only the ticket, so its texture has to be bound first.
    glBindTexture(GL_TEXTURE_2D, texture->name);
    pp_js_image_upload(ticket);
    renderer_.markReady(texture);
}

void WebPlatform::drawScene(Scene& scene, bool) {
    drawList_.clear();
    collectDrawItems(scene, {float(width_), float(height_)}, drawList_);
    bool waiting = false;
    for (const DrawItem& item : drawList_) {
        auto* texture = static_cast<const gles2::TextureHandle*>(item.texture->handle());
        if (texture && !texture->ready && !failed_.count(texture)) {
            waiting = true;
            break;
        }
    }
    const double now = emscripten_get_now() / 1000.0;
    if (waiting) {
        if (holdingSince_ < 0) holdingSince_ = now;
        // Once a complete frame has been shown, it stays up for at most 0.5 s. Before that there
        // is no whole page to keep, and the limit is doubled to 1 s.
        if (completeFrameShown_ && now - holdingSince_ < kLongestHoldSeconds) return;
        if (!completeFrameShown_ && now - holdingSince_ < 2 * kLongestHoldSeconds) return;
    }
    // Cleared whenever a frame is drawn, so the next hold is timed from its own start.
    holdingSince_ = -1;
    renderer_.draw(drawList_, width_, height_);
    // A frame drawn because the time ran out does not count as complete, and the page is told so
    // with 0.
    if (!waiting) completeFrameShown_ = true;
    pp_js_frame_shown(waiting ? 0 : 1);
}

void WebPlatform::graphicsStep(GraphicsStep step) {
    renderer_.graphicsStep(step);
}

bool WebPlatform::requestQuit() {
    pp_js_quit();
    return true;
}

}  // namespace engine::web

// Called from JavaScript only: C linkage keeps the name plain, and EMSCRIPTEN_KEEPALIVE stops the
// linker dropping it. With no active platform the call does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void pp_picture_arrived(int ticket, int decoded) {
    if (auto* platform = engine::web::activePlatform()) platform->pictureArrived(ticket, decoded != 0);
}
