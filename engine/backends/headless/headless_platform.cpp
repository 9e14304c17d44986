/*
 * Runs the engine without a window, driving the director frame by frame with a fixed time step.
 * Input goes through the director's queue, drawing stops at the draw list, and images yield only
 * their size. The constructor installs this object as platform and audio backend by pointer, and
 * the destructor takes it out again.
 */
#include "engine/headless.h"

#include <cmath>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/texture_cache.h"
#include "engine/view.h"

namespace engine::headless {

HeadlessPlatform::HeadlessPlatform(Size window, const std::string& resourceRoot, bool createView) {
    Director& director = Director::instance();
    // Runs before setPlatform, so textures left from an earlier platform are released while that
    // one is still installed.
    director.reset();
    setPlatform(this);
    setResourceRoot(resourceRoot);
    AudioEngine::instance().setBackend(&audio_);
    if (createView) {
        View* view = View::createShared();
        view->setFrameSize(window.width, window.height);
        director.setView(view);
    }
}

HeadlessPlatform::~HeadlessPlatform() {
    Director::instance().reset();  // textures release their handles through us: reset first
    // Clears only what still points here, so a platform or backend installed later stays in place.
    if (AudioEngine::instance().backend() == &audio_) AudioEngine::instance().setBackend(nullptr);
    if (platform() == this) setPlatform(nullptr);
}

// At 1/60 s per frame, 0.5 s runs 30 frames and 0.008 s (0.48 frames) runs none. The remainder is
// not carried over, so many tiny calls may never add up to a frame. An interval of 0 or less runs
// nothing.
void HeadlessPlatform::advance(double seconds) {
    const double interval = Director::instance().animationInterval();
    const long frames = interval > 0 ? std::lround(seconds / interval) : 0;
    for (long i = 0; i < frames; ++i) step();
}

void HeadlessPlatform::step() {
    Director& director = Director::instance();
    director.mainLoopStep(director.animationInterval());
}

namespace {
void queue(InputEvent::Type type, int id, Vec2 at) {
    InputEvent e;
    e.type = type;
    e.touchId = id;
    e.location = at;
    Director::instance().queueInput(e);
}
}  // namespace

void HeadlessPlatform::touchDown(int id, Vec2 p) { queue(InputEvent::Type::TouchDown, id, p); }
void HeadlessPlatform::touchMove(int id, Vec2 p) { queue(InputEvent::Type::TouchMove, id, p); }
void HeadlessPlatform::touchUp(int id, Vec2 p) { queue(InputEvent::Type::TouchUp, id, p); }
void HeadlessPlatform::touchCancel(int id, Vec2 p) { queue(InputEvent::Type::TouchCancel, id, p); }
void HeadlessPlatform::backKey() { queue(InputEvent::Type::BackKey, 0, {}); }
void HeadlessPlatform::enterBackground() { queue(InputEvent::Type::Background, 0, {}); }
void HeadlessPlatform::enterForeground() { queue(InputEvent::Type::Foreground, 0, {}); }

// On success the handle stays null, so the return value is what tells; releaseImage therefore has
// nothing to free. Only the header is read, so damaged pixel data goes unnoticed.
bool HeadlessPlatform::loadImage(const std::string& path, int& width, int& height, void*& handle) {
    handle = nullptr;
    int components = 0;
    if (!stbi_info(path.c_str(), &width, &height, &components)) {  // the texture cache reports it
        width = height = 0;
        return false;
    }
    return true;
}

void HeadlessPlatform::releaseImage(void*) {}

void HeadlessPlatform::drawScene(Scene& scene, bool) {
    // Build the same draw list a window would, so layout costs and culling are measured here too.
    drawList_.clear();
    collectDrawItems(scene, Director::instance().windowSize(), drawList_);
    ++drawn_;
}

}  // namespace engine::headless
