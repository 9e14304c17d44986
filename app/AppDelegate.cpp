#include "app/AppDelegate.h"

#include "core/HelloWorld.h"
#include "core/settings_keys.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/keyboard_focus.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "engine/view.h"
#include "mechanics/drag_drop.h"

bool AppDelegate::didFinishLaunching() {
    auto& director = engine::Director::instance();
    director.setView(engine::View::shared());
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);
    // A second copy of the game on the same settings never takes a child's progress back.
    engine::Settings::instance().keepLargest(keys::Level);
    // Keys reach the pieces of the drag levels, which no menu holds, through the family's tables.
    engine::KeyboardFocus::instance().setSource(drag::focusStops);
    director.runWithScene(HelloWorld::scene());
    return true;
}

void AppDelegate::didEnterBackground() {
    engine::TextureCache::instance().removeUnused();
    engine::Director::instance().pause();
    auto& audio = engine::AudioEngine::instance();
    audio.pauseBackgroundMusic();
    audio.stopAllEffects();
}

void AppDelegate::willEnterForeground() {
    engine::Director::instance().resume();
    auto& store = engine::Settings::instance();
    const int page = store.getInt(keys::PageStatus, 0);
    if ((page == 2 || page == 1) && store.getBool(keys::Music, false))
        engine::AudioEngine::instance().resumeBackgroundMusic();
}
