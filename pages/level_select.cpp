// The level select: three tabs, three pages of twenty level buttons, the lock rule, the page
// chosen on entry and the set-reward sequences.
#include "pages/level_select.h"

#include <string>

#include "core/HelloWorld.h"
#include "core/settings_keys.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "framework/anim_state.h"
#include "framework/level_skeleton.h"
#include "framework/sound.h"

// These pointers do not own their nodes. initMenu assigns them afresh on each entry, after it has
// cleared the layer's old children.
engine::ImageButton* LS_PAGE_1 = nullptr;
engine::ImageButton* LS_PAGE_2 = nullptr;
engine::ImageButton* LS_PAGE_3 = nullptr;
engine::Menu* LS_PAGE_INDEX_1_1 = nullptr;
engine::Menu* LS_PAGE_INDEX_2_1 = nullptr;
engine::Menu* LS_PAGE_INDEX_3_1 = nullptr;
engine::Menu* LS_PAGE_INDEX_1 = nullptr;
engine::Menu* LS_PAGE_INDEX_2 = nullptr;
engine::Menu* LS_PAGE_INDEX_3 = nullptr;

// Fills rows from left to right, top row first, with k counted from 1. Button 1 lands at (230,
// 400); button 7 has c = 1 and r = 1 and lands at (350, 295); button 20 lands at (710, 85).
GridPoint levelButtonPoint(int k) {
    const int c = (k - 1) % 5;
    const int r = (k - 1) / 5;
    return {230.0f + 120.0f * c, 400.0f - 105.0f * r};
}

namespace {

// Brings the store to a usable state, then loads playedLevel from it. The level is raised to 1
// before it is read back, so playedLevel is at least 1 on a fresh store.
void firstRunProgress(engine::Settings& store) {
    if (store.getInt(keys::Level, 0) < 1) {
        store.setInt(keys::Level, 1);
        store.flush();
    }
    // SetsExist marks that the two set flags have been written once; without it each entry would
    // reset Set1 and Set2 to false.
    if (!store.getBool(keys::SetsExist, false)) {
        store.setBool(keys::SetsExist, true);
        store.setBool(keys::Set1, false);
        store.setBool(keys::Set2, false);
        store.flush();
    }
    store.setInt(keys::PageStatus, 2);
    store.flush();
    playedLevel = store.getInt(keys::Level, 0);
}

// With playedLevel 25, levels 1 to 25 are open and 26 is locked. The answer depends on
// firstRunProgress having loaded playedLevel first.
bool isOpen(int n) { return n == 1 || n <= playedLevel || playedLevel >= 60; }

// A tab: open with its callback, or grey and dead.
engine::ImageButton* makeTab(HelloWorld* layer, int page, bool open, const level::Fit& fit, float y,
                             void (HelloWorld::*callback)(engine::Node*)) {
    // Both forms use the same picture for normal and pressed; the grey one gets no target or
    // callback, so a tap on it runs nothing.
    const std::string p = std::to_string(page);
    engine::ImageButton* tab = open ? engine::ImageButton::create("LS_" + p + ".png", "LS_" + p + ".png", layer, callback)
                                    : engine::ImageButton::create("LS_G_" + p + ".png", "LS_G_" + p + ".png");
    tab->setPosition(level::design(80, y));
    level::applyFit(tab, fit);
    return tab;
}

// The single picture is wrapped in a menu so that showPage can move or park it just as it does the
// button menus.
engine::Menu* makeIndexMenu(int page, const level::Fit& fit) {
    auto* picture = level::picture("LS_" + std::to_string(page) + "_1.png", fit, 460, 240);
    return engine::Menu::create({picture});
}

engine::Menu* makeButtonMenu(HelloWorld* layer, int page, const level::Fit& fit) {
    std::vector<engine::ImageButton*> buttons;
    for (int k = 1; k <= 20; ++k) {
        // Page 2, button 5 gives 20 * 1 + 5 = 25. This number picks the picture and the lock,
        // while page and k pick the callback and the slot.
        const int n = 20 * (page - 1) + k;
        const std::string num = std::to_string(n);
        engine::ImageButton* b =
            isOpen(n) ? engine::ImageButton::create("LS_L" + num + ".png", "LS_L" + num + ".png", layer,
                                                    levelButtonCallback[page - 1][k - 1])
                      : engine::ImageButton::create("LS_G_L" + num + ".png", "LS_G_L" + num + ".png");
        const GridPoint at = levelButtonPoint(k);
        b->setPosition(level::design(at.x, at.y));
        level::applyFit(b, fit);
        *levelButtonSlot[page - 1][k - 1] = b;
        buttons.push_back(b);
    }
    return engine::Menu::create(buttons);
}

// Switches pages by moving menus, not by building them, so initMenu must have created all six
// first. The page counts from 1 and the arrays from 0.
void showPage(int page) {
    engine::Menu* index[3] = {LS_PAGE_INDEX_1_1, LS_PAGE_INDEX_2_1, LS_PAGE_INDEX_3_1};
    engine::Menu* buttons[3] = {LS_PAGE_INDEX_1, LS_PAGE_INDEX_2, LS_PAGE_INDEX_3};
    for (int p = 0; p < 3; ++p) {
        if (p == page - 1) {
            index[p]->setPosition(0, 0);
            buttons[p]->setPosition(0, 0);
        } else {
            level::park(index[p]);
            level::park(buttons[p]);
        }
    }
}

}  // namespace

void HelloWorld::initMenu() {
    // From here until they are reassigned below, the page's node pointers must not be used.
    removeAllChildren(true);
    Page_status = 2;
    AnimRunning = 0;
    cross_Anim_Running = 0;
    circle_Anim_Running = 0;
    rainbow_Anim_Running = 0;

    auto& store = engine::Settings::instance();
    // Must come before the tabs and buttons are made, since their open or locked look is decided
    // from playedLevel.
    firstRunProgress(store);
    size = engine::Director::instance().windowSize();

    auto* bg = level::addBackground(this, "LS_bg.png");
    const level::Fit fit = level::fitOf(bg);

    LS_PAGE_1 = makeTab(this, 1, true, fit, 400, &HelloWorld::LS_PAGE_1_Callback);
    LS_PAGE_2 = makeTab(this, 2, playedLevel >= 21, fit, 240, &HelloWorld::LS_PAGE_2_Callback);
    LS_PAGE_3 = makeTab(this, 3, playedLevel >= 41, fit, 80, &HelloWorld::LS_PAGE_3_Callback);
    level::menu(this, {LS_PAGE_1, LS_PAGE_2, LS_PAGE_3});

    LS_PAGE_INDEX_1_1 = makeIndexMenu(1, fit);
    LS_PAGE_INDEX_1 = makeButtonMenu(this, 1, fit);
    LS_PAGE_INDEX_2_1 = makeIndexMenu(2, fit);
    LS_PAGE_INDEX_2 = makeButtonMenu(this, 2, fit);
    LS_PAGE_INDEX_3_1 = makeIndexMenu(3, fit);
    LS_PAGE_INDEX_3 = makeButtonMenu(this, 3, fit);
    LS_PAGE_INDEX_1_1->setPosition(0, 0);
    LS_PAGE_INDEX_1->setPosition(0, 0);
    for (engine::Menu* m : {LS_PAGE_INDEX_2_1, LS_PAGE_INDEX_2, LS_PAGE_INDEX_3_1, LS_PAGE_INDEX_3}) level::park(m);
    for (engine::Menu* m : {LS_PAGE_INDEX_3_1, LS_PAGE_INDEX_2_1, LS_PAGE_INDEX_1_1, LS_PAGE_INDEX_3, LS_PAGE_INDEX_2,
                            LS_PAGE_INDEX_1})
        addChild(m, 0);

    using namespace engine::actions;
    // The checks run in order and a later showPage wins. With both sets true, level 45 shows page
    // 2 and then page 3. With Set1 still false, level 20 stays on page 1 and queues the first
    // sequence. A value of 0 gives page 1.
    if (currentLevel <= 20) Control_Menu_Page_1();
    if (!store.getBool(keys::Set1, false)) {
        if (currentLevel >= 20) {
            Control_Menu_Page_1();
            runAction(sequence({callback(this, &HelloWorld::a1), delay(0.2), callback(this, &HelloWorld::a)}));
        }
    } else if (currentLevel >= 21) {
        Control_Menu_Page_2();
    }
    if (!store.getBool(keys::Set2, false)) {
        if (currentLevel >= 40) {
            Control_Menu_Page_2();
            runAction(sequence({callback(this, &HelloWorld::b1), delay(0.2), callback(this, &HelloWorld::b)}));
        }
    } else if (currentLevel >= 41) {
        Control_Menu_Page_3();
    }
    // Has to follow the checks above, which still need the level just left. Unless it is set
    // again, the next entry falls under <= 20 and opens page 1.
    currentLevel = 0;
}

// Loads the page's effects on demand before showing it. It plays no click, so initMenu can call it
// silently; the tab callback adds the sound.
void HelloWorld::Control_Menu_Page_1() {
    if (!Set1_effect_loaded) preload_effect_1();
    showPage(1);
}

void HelloWorld::Control_Menu_Page_2() {
    if (!Set2_effect_loaded) preload_effect_2();
    showPage(2);
}

void HelloWorld::Control_Menu_Page_3() {
    if (!Set3_effect_loaded) preload_effect_3();
    showPage(3);
}

void HelloWorld::LS_PAGE_1_Callback(engine::Node*) {
    sound::play(sound::ButtonClick);
    Control_Menu_Page_1();
}

// Reached from the tab just when playedLevel is 21 or more, because makeTab gives the grey tab no
// callback.
void HelloWorld::LS_PAGE_2_Callback(engine::Node*) {
    sound::play(sound::ButtonClick);
    Control_Menu_Page_2();
}

void HelloWorld::LS_PAGE_3_Callback(engine::Node*) {
    sound::play(sound::ButtonClick);
    Control_Menu_Page_3();
}
