// The keyboard focus: which things are stops and in what order, and that a key touches them
// through the touch path exactly as a finger does.
#include "engine/keyboard_focus.h"

#include <map>

#include "engine/actions.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

class Focus : public EngineTest {
public:
    Focus() {
        writePng(resources.file("btn.png"), 60, 40);
        writePng(resources.file("big.png"), 200, 200);
        writePng(resources.file("piece.png"), 80, 80);
    }
    ImageButton* button(float x, float y, const std::string& name, const std::string& image = "btn.png") {
        ImageButton* b = ImageButton::create(image, image, [this, name](Node*) { taps.push_back(name); });
        b->setPosition(x, y);
        names[b] = name;
        return b;
    }
    // Presses and lets go of a key, a frame for each, queueing what the focus makes of them.
    void press(FocusKey key) {
        std::vector<InputEvent> events;
        KeyboardFocus::instance().keyDown(key, events);
        queue(events);
        step();
        events.clear();
        KeyboardFocus::instance().keyUp(key, events);
        queue(events);
        step();
    }
    static void queue(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) Director::instance().queueInput(e);
    }
    std::string focused() {
        auto f = KeyboardFocus::instance().focused();
        if (!f) return "(none)";
        auto node = f->node.lock();
        return node && names.count(node.get()) ? names[node.get()] : "(other)";
    }
    // The names of the stops met going round once with Next, from the first.
    std::vector<std::string> round() {
        std::vector<std::string> seen;
        const std::size_t n = KeyboardFocus::instance().targets().size();
        for (std::size_t i = 0; i < n; ++i) {
            seen.push_back(focused());
            press(FocusKey::Next);
        }
        return seen;
    }
    std::vector<std::string> taps;
    std::map<const Node*, std::string> names;
};

TEST_F(Focus, StopsAreTheTappableItemsInReadingOrder) {
    ImageButton* disabled = button(400, 240, "disabled");
    disabled->setEnabled(false);
    ImageButton* hidden = button(500, 240, "hidden");
    hidden->setVisible(false);
    ImageButton* silent = ImageButton::create("btn.png", "btn.png");  // no callback: a tap does nothing
    silent->setPosition(300, 240);
    layer->addChild(Menu::create({button(600, 400, "top right"), button(100, 100, "bottom left"),
                                  button(350, 410, "top middle"), button(100, 400, "top left"),
                                  button(5000, 5000, "parked"), button(600, 95, "bottom right"), disabled, hidden,
                                  silent}));
    Menu* hiddenMenu = Menu::create({button(200, 240, "in a hidden menu")});
    hiddenMenu->setVisible(false);
    layer->addChild(hiddenMenu);
    Menu* disabledMenu = Menu::create({button(700, 240, "in a disabled menu")});
    disabledMenu->setEnabled(false);
    layer->addChild(disabledMenu);
    step();

    EXPECT_EQ(focused(), "(none)") << "no ring before the first key";
    press(FocusKey::Next);  // shows the focus on the first stop
    EXPECT_EQ(round(), (std::vector<std::string>{"top left", "top middle", "top right", "bottom left", "bottom right"}));
    EXPECT_EQ(focused(), "top left") << "Next goes round";
    press(FocusKey::Previous);
    EXPECT_EQ(focused(), "bottom right");
    EXPECT_TRUE(taps.empty()) << "moving the focus taps nothing";
}

TEST_F(Focus, WhereItemsOverlapTheTopmostTakesThePointAndACoveredItemIsNoStop) {
    Menu* lower = Menu::create({button(200, 200, "under, half covered"), button(600, 200, "covered", "btn.png")});
    layer->addChild(lower);
    // Drawn above: one overlapping the first item's right half, one big enough to hide the second,
    // and a hotspot centred on a third, as laid over a blinking button.
    Menu* upper = Menu::create({button(220, 200, "over"), button(600, 200, "cover", "big.png")});
    layer->addChild(upper);
    Menu* blinking = Menu::create({button(400, 400, "blinking")});
    layer->addChild(blinking);
    layer->addChild(Menu::create({button(400, 400, "hotspot")}));
    step();

    press(FocusKey::Next);
    EXPECT_EQ(round(), (std::vector<std::string>{"hotspot", "under, half covered", "over", "cover"}));
    // The half-covered item is tapped where it shows, not under the one above it.
    while (focused() != "under, half covered") press(FocusKey::Next);
    press(FocusKey::Activate);
    EXPECT_EQ(taps, std::vector<std::string>{"under, half covered"});
}

TEST_F(Focus, EnterIsAFingerOnTheStopDownWithTheKeyAndUpWithIt) {
    ImageButton* b = button(200, 200, "b");
    layer->addChild(Menu::create({b}));
    step();
    press(FocusKey::Next);

    std::vector<InputEvent> events;
    KeyboardFocus::instance().keyDown(FocusKey::Activate, events);
    queue(events);
    step();
    EXPECT_TRUE(b->isPressed()) << "the button shows its pressed image while the key is down";
    EXPECT_TRUE(taps.empty());
    events.clear();
    KeyboardFocus::instance().keyUp(FocusKey::Activate, events);
    queue(events);
    step();
    EXPECT_EQ(taps, std::vector<std::string>{"b"});
    EXPECT_TRUE(layer->events.empty()) << "the menu claimed the touch, as it claims a finger's";
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].touchId, KeyboardFocus::kTouchId);
}

TEST_F(Focus, ArrowsGoToTheNearestStopThatWay) {
    layer->addChild(Menu::create({button(100, 400, "a"), button(400, 400, "b"), button(700, 400, "c"),
                                  button(100, 100, "d"), button(400, 120, "e"), button(700, 100, "f")}));
    step();
    press(FocusKey::Next);
    struct Move {
        FocusKey key;
        const char* to;
    };
    const Move moves[] = {{FocusKey::Left, "a"},  {FocusKey::Right, "b"}, {FocusKey::Down, "e"}, {FocusKey::Right, "f"},
                          {FocusKey::Right, "f"}, {FocusKey::Up, "c"},    {FocusKey::Left, "b"}, {FocusKey::Left, "a"}};
    for (const Move& m : moves) {
        press(m.key);
        EXPECT_EQ(focused(), m.to);
    }
}

TEST_F(Focus, TheFocusFollowsThePage) {
    ImageButton* first = button(100, 400, "first");
    ImageButton* second = button(400, 400, "second");
    ImageButton* third = button(700, 400, "third");
    layer->addChild(Menu::create({first, second, third}));
    step();
    press(FocusKey::Next);
    press(FocusKey::Next);
    ASSERT_EQ(focused(), "second");

    // A blink hides it for a moment: it keeps the focus.
    second->runAction(actions::blink(1.0, 1));
    advance(0.3);
    ASSERT_FALSE(second->isVisible());
    EXPECT_EQ(focused(), "second");
    advance(0.8);
    EXPECT_EQ(focused(), "second");

    // Parked off the screen for good: the focus goes on to the stop after it.
    second->setPosition(5000, 5000);
    step();
    EXPECT_EQ(focused(), "third");

    // A new page: the focus starts on its first stop.
    layer->removeAllChildren();
    layer->addChild(Menu::create({button(600, 300, "new right"), button(200, 300, "new left")}));
    step();
    EXPECT_EQ(focused(), "new left");
}

// A layer whose own touch handlers serve a piece and two places, as a drag puzzle's do.
TEST_F(Focus, APieceIsPickedUpByOneKeyAndDroppedOnAPlaceByAnother) {
    Sprite* piece = Sprite::create("piece.png");
    piece->setPosition(300, 100);
    layer->addChild(piece);
    names[piece] = "piece";
    // A button lies over the piece's middle: the finger must go down where the piece shows.
    layer->addChild(Menu::create({button(300, 100, "button over the piece")}));
    static const char placeA = 'a', placeB = 'b';
    KeyboardFocus::instance().setSource([&](bool holding, std::vector<FocusTarget>& out) {
        FocusTarget t;
        if (holding) {
            t.role = FocusTarget::Role::Place;
            t.box = t.reach = Rect(500, 300, 100, 100);
            t.key = &placeA;
            out.push_back(t);
            t.box = t.reach = Rect(100, 300, 101, 100);
            t.key = &placeB;
            out.push_back(t);
        } else {
            t.role = FocusTarget::Role::PickUp;
            t.box = piece->worldBoundingBox();
            t.reach = Rect(260, 60, 80, 80);
            t.node = piece->shared_from_this();
            t.key = piece;
            out.push_back(t);
        }
    });
    step();

    press(FocusKey::Next);
    while (focused() != "piece") press(FocusKey::Next);
    press(FocusKey::Activate);
    EXPECT_TRUE(KeyboardFocus::instance().isHolding());
    ASSERT_GE(layer->events.size(), 2u);
    const std::string down = layer->events[0];
    EXPECT_EQ(down.rfind("began ", 0), 0u) << down;
    // The finger went down inside the piece's reach but beside the button (x 270..330, y 80..120).
    const int x = std::stoi(down.substr(6)), y = 480 - std::stoi(down.substr(down.find(',') + 1));
    EXPECT_TRUE(x >= 260 && x <= 340 && y >= 60 && y <= 140) << down;
    EXPECT_FALSE(x >= 270 && x <= 330 && y >= 80 && y <= 120) << down;
    EXPECT_TRUE(taps.empty()) << "the button never heard of it";
    // The focus went to the first place, and the finger with it; Next takes it to the other.
    EXPECT_EQ(layer->events[1], "moved 150,130");
    ASSERT_EQ(KeyboardFocus::instance().targets().size(), 2u) << "while holding, only the places are stops";
    press(FocusKey::Next);
    EXPECT_EQ(layer->events.back(), "moved 550,130");
    press(FocusKey::Activate);
    EXPECT_EQ(layer->events.back(), "ended 550,130");
    EXPECT_FALSE(KeyboardFocus::instance().isHolding());
    EXPECT_EQ(focused(), "piece") << "with nothing held the piece is a stop again";
}

}  // namespace
