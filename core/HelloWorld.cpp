/*
 * Creates the game's one layer, hands it to the scene and steps back a page on the back key. The
 * layer publishes itself through mainLayer(), then builds the title page. From there Page_status
 * decides what back does: level to level select, level select to title page, title page to the end
 * of the game.
 */
#include "core/HelloWorld.h"

#include "core/globals.h"
#include "core/settings_keys.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/settings.h"

namespace {
HelloWorld* theLayer = nullptr;
}

HelloWorld* mainLayer() { return theLayer; }

engine::Scene* HelloWorld::scene() {
    engine::Scene* scene = engine::Scene::create();
    HelloWorld* layer = HelloWorld::create();
    if (layer) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create() {
    // Owned by the engine from the start (its creation pool), like every node.
    auto layer = std::shared_ptr<HelloWorld>(new HelloWorld());
    engine::Director::instance().retainUntilSafePoint(layer);
    if (!layer->init()) return nullptr;
    return layer.get();
}

bool HelloWorld::init() {
    size = engine::Director::instance().windowSize();
    // Set before FirstPage_init, so mainLayer() already answers while the title page is being
    // built.
    theLayer = this;
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    FirstPage_init();
    return true;
}

void HelloWorld::onBackKey() {
    auto& audio = engine::AudioEngine::instance();
    switch (Page_status) {
    case 1:
        if (Option_status != 1) {
            engine::Director::instance().end();
        } else {
            Music_Enter(nullptr);  // closes the panel, as its enter button does
        }
        break;
    case 2:
        audio.stopBackgroundMusic(false);
        FirstPage_init();
        break;
    case 3:
        removeAllChildren(true);
        if (Music_Open) {
            audio.stopAllEffects();
            audio.resumeBackgroundMusic();
        }
        initMenu();
        break;
    default:
        break;
    }
}

void HelloWorld::CheckPlayedLevel(int levelNumber) {
    // With playedLevel at 12, level 3 returns here and the stored progress stays; 12 or 13 is
    // written. playedLevel itself is not changed.
    if (levelNumber < playedLevel) return;
    auto& store = engine::Settings::instance();
    store.setInt(keys::Level, levelNumber);
    store.flush();
}
