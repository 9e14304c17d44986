// The browser front end of the game: a canvas that fills the page, WebGL through the GLES2
// renderer, touches, the mouse and keys as the game's input, the page's visibility as background
// and foreground, and the frame clock on the browser's animation frames.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "app/native_init.h"
#include "core/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "engine/view.h"
#include "engine/web/web_platform.h"

namespace {

constexpr const char* kCanvas = "#canvas";
// A touch id for the mouse; fingers get 1, 2, ... as on the desktop.
constexpr int kMouseTouch = 0;

engine::web::WebPlatform* platform = nullptr;
engine::web::LocalStorage* storage = nullptr;
std::map<long, int> fingers;  // browser touch identifier -> the game's touch id
bool mouseDown = false;
bool hidden = false;
int surfaceWidth = 0, surfaceHeight = 0;
double lastFrame = -1;

void queue(engine::InputEvent::Type type, int id = 0, float x = 0, float y = 0) {
    engine::InputEvent event;
    event.type = type;
    event.touchId = id;
    event.location = {x, y};
    engine::Director::instance().queueInput(event);
}

// CSS pixels of the canvas to drawing-buffer pixels (the device pixel ratio, as it is now).
double pixelScale() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    return cssWidth > 0 ? surfaceWidth / cssWidth : 1.0;
}

int fingerTouch(long identifier, bool create) {
    auto it = fingers.find(identifier);
    if (it != fingers.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [browserId, gameId] : fingers) taken = taken || gameId == id;
        if (!taken) break;
    }
    fingers[identifier] = id;
    return id;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    const double scale = pixelScale();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const float x = float(t.targetX * scale), y = float(t.targetY * scale);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: queue(engine::InputEvent::Type::TouchDown, fingerTouch(t.identifier, true), x, y); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: {
                int id = fingerTouch(t.identifier, false);
                if (id >= 0) queue(engine::InputEvent::Type::TouchMove, id, x, y);
                break;
            }
            default: {
                int id = fingerTouch(t.identifier, false);
                if (id < 0) break;
                queue(type == EMSCRIPTEN_EVENT_TOUCHEND ? engine::InputEvent::Type::TouchUp
                                                         : engine::InputEvent::Type::TouchCancel,
                      id, x, y);
                fingers.erase(t.identifier);
            }
        }
    }
    return EM_TRUE;  // no scrolling, zooming or copied mouse events
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const double scale = pixelScale();
    const float x = float(e->targetX * scale), y = float(e->targetY * scale);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !mouseDown) {
        mouseDown = true;
        queue(engine::InputEvent::Type::TouchDown, kMouseTouch, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && mouseDown) {
        queue(engine::InputEvent::Type::TouchMove, kMouseTouch, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && mouseDown) {
        mouseDown = false;
        queue(engine::InputEvent::Type::TouchUp, kMouseTouch, x, y);
    }
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::string key = e->key;
    if ((key == "Escape" || key == "Backspace" || key == "BrowserBack") && !e->repeat) {
        queue(engine::InputEvent::Type::BackKey);
        return EM_TRUE;
    }
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (bool(e->hidden) == hidden) return EM_FALSE;
    hidden = e->hidden;
    queue(hidden ? engine::InputEvent::Type::Background : engine::InputEvent::Type::Foreground);
    // A hidden page gets no animation frames: run one now so the game hears of it at once.
    if (hidden) engine::Director::instance().mainLoopStep(0);
    return EM_FALSE;
}

// The canvas fills the page: its drawing buffer follows the CSS size times the pixel ratio, and a
// new size is a new surface for the game, as a resized window is on the desktop.
void followCanvasSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = int(std::lround(cssWidth * ratio)), height = int(std::lround(cssHeight * ratio));
    if (width <= 0 || height <= 0 || (width == surfaceWidth && height == surfaceHeight)) return;
    const bool first = surfaceWidth == 0;
    surfaceWidth = width;
    surfaceHeight = height;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    platform->setSurfaceSize(width, height);
    if (!first) {
        if (engine::View* view = engine::View::shared()) view->setFrameSize(float(width), float(height));
    }
    pp_native_init(width, height);
}

EM_BOOL onContextLost(int, const void*, void*) { return EM_TRUE; }  // ask the browser to restore it

EM_BOOL onContextRestored(int, const void*, void*) {
    pp_native_init(surfaceWidth, surfaceHeight);  // the surface came back: as on a phone
    return EM_TRUE;
}

EM_BOOL frame(double now, void*) {
    followCanvasSize();
    auto& director = engine::Director::instance();
    const double interval = director.animationInterval() > 0 ? director.animationInterval() : 1.0 / 60.0;
    double elapsed = lastFrame < 0 ? interval : (now - lastFrame) / 1000.0;
    // Faster screens call more often than the game's frame interval: wait for the next one.
    if (elapsed < interval * 0.8) return EM_TRUE;
    lastFrame = now;
    if (elapsed > 0.1) elapsed = interval;  // after a stall, go on rather than jump ahead
    const double start = emscripten_get_now();
    director.mainLoopStep(elapsed);
    // The main thread's share of a frame (game, draw list, GL calls), for the page's diagnostics.
    EM_ASM({ pp.noteFrame($0); }, emscripten_get_now() - start);
    return director.hasEnded() ? EM_FALSE : EM_TRUE;
}

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE makeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.majorVersion = 2;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        attributes.majorVersion = 1;
        context = emscripten_webgl_create_context(kCanvas, &attributes);
    }
    if (context > 0) {
        emscripten_webgl_make_context_current(context);
        EM_ASM({ pp.webgl = $0; }, attributes.majorVersion);
    }
    return context;
}

}  // namespace

int main() {
    if (makeContext() <= 0) {
        EM_ASM({ pp.noWebGL(); });
        return 0;
    }
    platform = new engine::web::WebPlatform();
    if (!platform->ok()) {
        EM_ASM({ pp.noWebGL(); });
        return 0;
    }
    engine::web::setActivePlatform(platform);
    engine::setPlatform(platform);
    engine::setResourceRoot("");  // names are looked up in the page's asset list as they are
    engine::AudioEngine::instance().setBackend(&platform->audio());
    storage = new engine::web::LocalStorage("picture-puzzles");
    engine::Settings::instance().setStorage(storage);

    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, onContextRestored);

    followCanvasSize();  // the first call starts the game at the canvas's size
    emscripten_request_animation_frame_loop(frame, nullptr);
    return 0;
}

// The browser's back gesture (the page's script turns it into this call).
extern "C" EMSCRIPTEN_KEEPALIVE void pp_back_key() { queue(engine::InputEvent::Type::BackKey); }

// Which page the game shows (1 title, 2 level select, 3 a level) and the level: for the page's
// diagnostics and the browser tests, which read them without touching the page.
extern "C" EMSCRIPTEN_KEEPALIVE int pp_page_status() { return Page_status; }
extern "C" EMSCRIPTEN_KEEPALIVE int pp_current_level() { return currentLevel; }
// Seconds of game time: the browser tests make each touch at the game time the solver made it.
extern "C" EMSCRIPTEN_KEEPALIVE double pp_game_time() { return engine::Director::instance().time(); }
