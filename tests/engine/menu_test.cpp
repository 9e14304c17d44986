// Which touches a menu claims, and what reaches the layer.
#include "engine/menu.h"

#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// Plays touches through the fixture's platform and checks who gets them: an item, whose callback
// adds its name to `taps`, or the layer, which notes what it hears in `layer->events`. Results are
// looked at after step(), which has to run first. Nodes use world coordinates with y upwards and
// platform touches use view coordinates with y downwards, so on the 480-high surface world y 200
// is view y 280. Buttons are 60 by 40, centred on their position.
class MenuClaims : public EngineTest {
public:
    MenuClaims() {
        writePng(resources.file("btn.png"), 60, 40);
        writePng(resources.file("btn_on.png"), 60, 40);
    }
    // The button comes back without an owner, so it has to go into a menu before the next step()
    // or it is released there.
    ImageButton* button(float x, float y, const std::string& name, bool withCallback = true) {
        NodeCallback fn;
        // The name is captured by value because the callback runs after this method has returned.
        // Without a callback `fn` stays empty, which is how the "silent" item is made.
        if (withCallback) fn = [this, name](Node*) { taps.push_back(name); };
        ImageButton* b = ImageButton::create("btn.png", "btn_on.png", fn);
        b->setPosition(x, y);
        return b;
    }
    std::vector<std::string> taps;
};

struct Claim {
    const char* name;
    std::function<void(MenuClaims&, Layer&)> build;  // builds menus; a button "hit" is at (200, 200)
    Vec2 down, up;
    std::vector<std::string> taps;
    bool layerSawTouch;
};

TEST_F(MenuClaims, ClaimingRules) {
    const Claim cases[] = {
        {"a tap on an item calls it back on touch-up",
         [](MenuClaims& t, Layer& l) { l.addChild(Menu::create({t.button(200, 200, "hit")})); },
         {200, 200},
         {210, 190},
         {"hit"},
         false},
        {"the item's drawn rectangle counts, edges included",
         [](MenuClaims& t, Layer& l) { l.addChild(Menu::create({t.button(200, 200, "hit")})); },
         {230, 220},
         {170, 180},
         {"hit"},
         false},
        {"a touch beside the item goes to the layer",
         [](MenuClaims& t, Layer& l) { l.addChild(Menu::create({t.button(200, 200, "hit")})); },
         {231, 200},
         {231, 200},
         {},
         true},
        {"touch-up off the item fires nothing, and the layer never hears of it",
         [](MenuClaims& t, Layer& l) { l.addChild(Menu::create({t.button(200, 200, "hit")})); },
         {200, 200},
         {300, 300},
         {},
         false},
        {"the topmost menu wins",
         [](MenuClaims& t, Layer& l) {
             // The orders of adding and of z differ here: the last menu added has the lowest z, so
             // the result shows that z decides first.
             l.addChild(Menu::create({t.button(200, 200, "below")}), 1);
             l.addChild(Menu::create({t.button(200, 200, "above")}), 2);
             l.addChild(Menu::create({t.button(200, 200, "added later, lower z")}), 0);
         },
         {200, 200},
         {200, 200},
         {"above"},
         false},
        {"within a menu the item added last wins where items overlap",
         [](MenuClaims& t, Layer& l) {
             // The items span x 160 to 220 and 180 to 240, so a touch at 200 lies on both.
             l.addChild(Menu::create({t.button(190, 200, "first"), t.button(210, 200, "second")}));
         },
         {200, 200},
         {200, 200},
         {"second"},
         false},
        {"a hidden menu claims nothing",
         [](MenuClaims& t, Layer& l) {
             Menu* m = Menu::create({t.button(200, 200, "hidden")});
             m->setVisible(false);
             l.addChild(m);
         },
         {200, 200},
         {200, 200},
         {},
         true},
        {"a menu inside a hidden node claims nothing",
         [](MenuClaims& t, Layer& l) {
             Node* group = Node::create();
             // The menu's own visible flag stays set; it is hidden only through its parent, so a
             // check of the menu alone would miss this.
             group->setVisible(false);
             group->addChild(Menu::create({t.button(200, 200, "hidden")}));
             l.addChild(group);
         },
         {200, 200},
         {200, 200},
         {},
         true},
        {"a hidden menu lets the one below take the touch",
         [](MenuClaims& t, Layer& l) {
             l.addChild(Menu::create({t.button(200, 200, "below")}));
             Menu* top = Menu::create({t.button(200, 200, "top")});
             top->setVisible(false);
             l.addChild(top);
         },
         {200, 200},
         {200, 200},
         {"below"},
         false},
        {"a disabled item claims nothing",
         [](MenuClaims& t, Layer& l) {
             ImageButton* b = t.button(200, 200, "off");
             b->setEnabled(false);
             l.addChild(Menu::create({b}));
         },
         {200, 200},
         {200, 200},
         {},
         true},
        {"an item without a callback still claims the touch",
         [](MenuClaims& t, Layer& l) { l.addChild(Menu::create({t.button(200, 200, "silent", false)})); },
         {200, 200},
         {200, 200},
         {},
         false},
        {"a parked item claims nothing on screen",
         [](MenuClaims& t, Layer& l) { l.addChild(Menu::create({t.button(5000, 5000, "parked")})); },
         {200, 200},
         {200, 200},
         {},
         true},
        {"a faded-out menu still claims (only visibility counts)",
         [](MenuClaims& t, Layer& l) {
             Menu* m = Menu::create({t.button(200, 200, "faded")});
             m->setOpacity(0);
             l.addChild(m);
         },
         {200, 200},
         {200, 200},
         {"faded"},
         false},
    };
    for (const Claim& c : cases) {
        SCOPED_TRACE(c.name);
        // Buttons left from the row before would sit at the same place and could claim this row's
        // touch.
        layer->removeAllChildren(true);
        layer->events.clear();
        taps.clear();
        c.build(*this, *layer);
        // Flips y: the row's (230, 220), the top right corner of the item, becomes (230, 260) in
        // the view.
        const Vec2 down(c.down.x, 480 - c.down.y), up(c.up.x, 480 - c.up.y);
        platform.touchDown(3, down);
        step();
        // The finger moves to its end point before it lifts, so for a touch-up off the item the
        // menu has already seen it leave.
        platform.touchMove(3, up);
        step();
        platform.touchUp(3, up);
        step();
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(!layer->events.empty(), c.layerSawTouch);
    }
}

// No menu is added, so nothing can claim these touches, and y arrives as it was sent, not flipped.
TEST_F(MenuClaims, UnclaimedTouchesReachTheLayerInViewCoordinates) {
    platform.touchDown(1, {10, 20});
    platform.touchMove(1, {11, 22});
    platform.touchUp(1, {12, 24});
    platform.touchDown(2, {5, 5});
    platform.touchCancel(2, {6, 6});
    platform.backKey();
    step();
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began 10,20", "moved 11,22", "ended 12,24", "began 5,5",
                                                       "cancelled 6,6", "back"}));

    layer->events.clear();
    layer->setTouchEnabled(false);
    layer->setBackKeyEnabled(false);
    platform.touchDown(1, {10, 20});
    platform.backKey();
    step();
    EXPECT_TRUE(layer->events.empty());
}

// Only the surface's pixels can be touched: a touch that starts beside them is never heard (not
// by a button parked there, not by the layer), and a finger sliding off the edge stays at the edge.
TEST_F(MenuClaims, OnlyTouchesThatStartOnTheSurfaceAreHeard) {
    // World y 170 is view y 310, so the first touch below lands exactly on this button and is
    // dropped only because it starts beside the surface.
    Menu* menu = Menu::create({button(2000, 170, "parked")});
    layer->addChild(menu);
    platform.touchDown(1, {2000, 310});
    platform.touchUp(1, {2000, 310});
    // The start at x -1 decides for the whole touch: moving onto the surface later does not bring
    // it to life.
    platform.touchDown(2, {-1, 10});
    platform.touchMove(2, {10, 10});
    platform.touchUp(2, {10, 10});
    platform.touchDown(3, {799, 479});
    // Outside points are pulled to the nearest pixel of the 800 by 480 surface: (900, -40) becomes
    // (799, 0) and (900, 500) becomes (799, 479).
    platform.touchMove(3, {900, -40});
    platform.touchUp(3, {900, 500});
    step();
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began 799,479", "moved 799,0", "ended 799,479"}));
}

TEST_F(MenuClaims, TheItemShowsItsPressedImageWhileTheTouchIsOverIt) {
    ImageButton* b = button(200, 200, "b");
    layer->addChild(Menu::create({b}));
    EXPECT_EQ(b->currentTexture()->name(), "btn.png");
    platform.touchDown(1, {200, 280});
    step();
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(b->currentTexture()->name(), "btn_on.png");
    // x 400 is off the item, which ends at 230, but the item keeps the touch, so coming back to
    // 205 presses it again.
    platform.touchMove(1, {400, 280});
    step();
    EXPECT_FALSE(b->isPressed());
    platform.touchMove(1, {205, 280});
    step();
    EXPECT_TRUE(b->isPressed());
    // A cancel over the item ends the press without a callback, unlike a touch-up at the same
    // point.
    platform.touchCancel(1, {205, 280});
    step();
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(taps.empty());
}

TEST_F(MenuClaims, AnItemParkedOrRemovedDuringTheTouchFiresNothing) {
    ImageButton* parked = button(200, 200, "parked");
    ImageButton* removed = button(400, 200, "removed");
    layer->addChild(Menu::create({parked, removed}));
    platform.touchDown(1, {200, 280});
    platform.touchDown(2, {400, 280});
    step();
    parked->setPosition(5000, 5000);
    removed->removeFromParent();
    platform.touchUp(1, {200, 280});
    platform.touchUp(2, {400, 280});
    step();
    EXPECT_TRUE(taps.empty());
    // The menu's claim lasts until the touch ends, so losing the item does not hand the rest to
    // the layer.
    EXPECT_TRUE(layer->events.empty());

    // Moved back, the parked item takes taps again without being rebuilt.
    parked->setPosition(200, 200);
    tapWorld({200, 200});
    EXPECT_EQ(taps, (std::vector<std::string>{"parked"}));
}

}  // namespace
