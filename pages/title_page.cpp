// The title page: start button, sound option panel, the menu track.
#include "pages/title_page.h"

#include "core/HelloWorld.h"
#include "core/settings_keys.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"

// These nodes are made anew by FirstPage_init each time it runs; the callbacks below reach them
// through the globals, so they rely on it having run.
engine::ImageButton* First_Start = nullptr;
engine::ImageButton* First_Option = nullptr;
engine::ImageButton* First_Waiting = nullptr;
engine::Menu* First_Page_Menu = nullptr;
engine::ImageButton* Music_Option_1 = nullptr;
engine::ImageButton* Music_Option_2 = nullptr;
engine::ImageButton* Music_Option_Enter = nullptr;
engine::Menu* First_Page_Option = nullptr;

namespace {
// The centred items use the window's horizontal centre, the same pixel as design x = 400.
engine::Vec2 centred(float designY) { return {size.width / 2, designY * h1}; }
}  // namespace

void HelloWorld::FirstPage_init() {
    // Set before any picture or effect is loaded on this page.
    cache = &engine::AtlasCache::instance();
    preload_effect();

    auto& store = engine::Settings::instance();
    Page_status = 1;
    store.setInt(keys::PageStatus, 1);
    store.flush();

    removeAllChildren(true);
    // A set-reward sequence of the level select may still be waiting on the layer; it belongs
    // to the page just left.
    stopAllActions();
    // Scale from the 800 by 480 design to window pixels. It must come before the first use of
    // centred, which multiplies by h1: in a 1600 by 960 window h1 is 2, so centred(160) is (800,
    // 320). The window size must already be in size here.
    w1 = size.width / 800;
    h1 = size.height / 480;

    auto* bg = level::addBackground(this, "First_Page_bg.png");
    const level::Fit fit = level::fitOf(bg);

    First_Start = engine::ImageButton::create("First_Page_Start.png", "First_Page_Start_2.png", this,
                                              &HelloWorld::FirstPage_Start_Button);
    First_Start->setPosition(centred(160));
    level::applyFit(First_Start, fit);
    First_Option = engine::ImageButton::create("First_Page_Option.png", "First_Page_Option_2.png", this,
                                               &HelloWorld::FirstPage_Option_Button);
    First_Option->setPosition(level::design(600, 150));
    level::applyFit(First_Option, fit);
    // Made now but parked, without a callback; LoadingMenu2 brings it to the start button's place.
    First_Waiting = engine::ImageButton::create("Waiting.png", "Waiting.png");
    level::park(First_Waiting);
    level::applyFit(First_Waiting, fit);
    First_Page_Menu = level::menu(this, {First_Start, First_Option, First_Waiting});

    // First run: sound is switched on once. Later runs skip this and keep the player's choice.
    if (!store.getBool(keys::MusicExist, false)) {
        store.setBool(keys::MusicExist, true);
        store.setBool(keys::Music, true);
        store.flush();
    }

    auto& audio = engine::AudioEngine::instance();
    audio.playBackgroundMusic(sound::MenuTrack, true);
    const bool soundOn = store.getBool(keys::Music, false);
    // The track is started even with sound off and then paused, so that Music_Option has something
    // to resume.
    if (!soundOn) audio.pauseBackgroundMusic();

    Music_Option_1 = engine::ImageButton::create("Music_Option_1.png", "Music_Option_1.png", this,
                                                 &HelloWorld::Music_Option);
    Music_Option_2 = engine::ImageButton::create("Music_Option_2.png", "Music_Option_2.png", this,
                                                 &HelloWorld::Music_Option);
    Music_Open = soundOn;
    // Exactly one of the two option pictures is on show: the second while sound is on, the first
    // while it is off. Both sit at the same point and share one callback, so a tap looks like a
    // single switch.
    if (soundOn) {
        level::park(Music_Option_1);
        Music_Option_2->setPosition(centred(200));
    } else {
        Music_Option_1->setPosition(centred(200));
        level::park(Music_Option_2);
    }
    level::applyFit(Music_Option_1, fit);
    level::applyFit(Music_Option_2, fit);

    Music_Option_Enter = engine::ImageButton::create("Music_Option_Enter.png", "Music_Option_Enter.png", this,
                                                     &HelloWorld::Music_Enter);
    Music_Option_Enter->setPosition(centred(100));
    level::applyFit(Music_Option_Enter, fit);

    // Grouped in a menu of their own, so the panel opens and closes by moving one node.
    First_Page_Option = engine::Menu::create({Music_Option_1, Music_Option_2, Music_Option_Enter});
    level::park(First_Page_Option);
    addChild(First_Page_Option, 0);

    // The level select's pictures decode while the title page is on show, so the start button
    // finds them ready.
    engine::TextureCache::instance().prefetchNamesStartingWith("LS_");
}

void HelloWorld::FirstPage_Start_Button(engine::Node*) {
    using namespace engine::actions;
    // Runs on the option button, which therefore may be parked by the first step but not removed.
    // The order clears the buttons, shows the waiting picture, then builds the level select.
    First_Option->runAction(sequence({callback(this, &HelloWorld::LoadingMenu1),
                                      callback(this, &HelloWorld::LoadingMenu2),
                                      callback(this, &HelloWorld::LoadingMenu3)}));
}

void HelloWorld::LoadingMenu1(engine::Node*) {
    level::park(First_Start);
    level::park(First_Option);
}

void HelloWorld::LoadingMenu2(engine::Node*) { First_Waiting->setPosition(centred(160)); }

void HelloWorld::LoadingMenu3(engine::Node*) {
    sound::play(sound::ButtonClick);
    // Last, because initMenu removes this page's nodes from the layer.
    initMenu();
}

void HelloWorld::FirstPage_Option_Button(engine::Node*) {
    Option_status = 1;
    // The title menu is parked while the panel is open, so its buttons are out of reach;
    // Music_Enter undoes both moves.
    level::park(First_Page_Menu);
    First_Page_Option->setPosition(0, 0);
}

void HelloWorld::Music_Option(engine::Node*) {
    sound::play(sound::ButtonClick);
    auto& store = engine::Settings::instance();
    auto& audio = engine::AudioEngine::instance();
    // The stored setting decides which way to switch, and Music_Open merely follows it. The new
    // value is flushed at once, so it is there when the title page is next built.
    if (store.getBool(keys::Music, false)) {
        Music_Open = false;
        Music_Option_1->setPosition(centred(200));
        level::park(Music_Option_2);
        store.setBool(keys::Music, false);
        store.flush();
        audio.pauseBackgroundMusic();
    } else {
        Music_Open = true;
        Music_Option_2->setPosition(centred(200));
        level::park(Music_Option_1);
        store.setBool(keys::Music, true);
        store.flush();
        audio.resumeBackgroundMusic();
    }
}

void HelloWorld::Music_Enter(engine::Node*) {
    level::park(First_Page_Option);
    First_Page_Menu->setPosition(0, 0);
    Option_status = 0;
}
