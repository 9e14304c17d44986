/*
 * Whether the shared view exists decides between a first start and a restore. At a start the view
 * is created and sized before the application runs, because AppDelegate::didFinishLaunching hands
 * that view to the director.
 */
#include "app/native_init.h"

#include <memory>

#include "app/AppDelegate.h"
#include "engine/director.h"
#include "engine/notification_center.h"
#include "engine/view.h"

namespace {
std::unique_ptr<AppDelegate> app;
}

void pp_native_init(int width, int height) {
    auto& director = engine::Director::instance();
    if (!engine::View::shared()) {
        engine::View::createShared()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        app.reset();  // an engine reset (tests) leaves the old application behind
        app = std::make_unique<AppDelegate>();
        engine::Application::instance()->run();
        return;
    }
    // From here on width and height go unused; a caller with a new size sets it on the view
    // beforehand, as nativeSurfaceChanged does.
    director.reinitDrawPrimitives();
    director.invalidateGraphicsState();
    director.reloadDefaultShaders();
    director.reloadAllTextures();
    engine::NotificationCenter::instance().post("event_come_to_foreground");
    director.restoreDefaultGraphicsState();
}
