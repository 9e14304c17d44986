// When actions start, end and call back; what they leave behind.
#include <cmath>
#include <functional>

#include "engine/actions.h"
#include "engine/atlas_cache.h"
#include "engine/sprite.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// Checks when actions run and what state they leave on a node. A test adds nodes to the fixture's
// layer, hands them actions, then moves time on with step() for one frame or advance() for a span,
// since nothing runs in between. Callbacks note now() or append to a log, and the test compares
// those notes with the expected time. They capture locals by reference, so these must outlive the
// running action.
class ActionTiming : public EngineTest {
protected:
    Node* addNode() {
        Node* n = Node::create();
        layer->addChild(n);
        return n;
    }
    ActionPtr stamp(std::vector<std::string>& log, const std::string& name) {
        return actions::callback([&log, name](Node*) { log.push_back(name); });
    }
};

TEST_F(ActionTiming, SequenceCarriesLeftoverTimeSoTheCallBackComesAtTheSum) {
    // delay 0.5, a 17-frame animation of 0.1 s, call-back: 2.2 s after the start.
    std::vector<SpriteFramePtr> frames(17);
    // A time the clock never shows, so a callback that never ran fails the check below.
    double calledAt = -1;
    Node* n = addNode();
    // The 17 frame pointers are null, which is enough on a plain node: only their count matters,
    // as 0.5 + 17 * 0.1 = 2.2.
    n->runAction(actions::sequence({actions::delay(0.5), actions::frameAnimation(frames, 0.1),
                                    actions::callback([&](Node*) { calledAt = now(); })}));
    advance(3);
    // A callback can only run on a frame, so it may come up to one frame after the exact sum; 1e-9
    // absorbs rounding.
    EXPECT_NEAR(calledAt, 2.2, kFrame + 1e-9);

    // Many short steps do not drift either: 100 delays of 0.0125 s end at 1.25 s, not one frame
    // later for each.
    std::vector<ActionPtr> steps;
    // Each delay is shorter than a frame of 1/60 s. If each took a whole frame, the chain would
    // end near 1.67 s, far outside the tolerance.
    for (int i = 0; i < 100; ++i) steps.push_back(actions::delay(0.0125));
    double shortEnd = -1;
    // The clock has already run through the first part, so the second chain is measured from here.
    const double start = now();
    steps.push_back(actions::callback([&](Node*) { shortEnd = now() - start; }));
    n->runAction(actions::sequence(steps));
    advance(2);
    EXPECT_NEAR(shortEnd, 1.25, kFrame + 1e-9);
}

TEST_F(ActionTiming, InstantStepsDueInOneFrameRunInOrderInThatFrame) {
    std::vector<std::string> log;
    Node* n = addNode();
    // The delay is far shorter than a frame, so the steps behind it fall due in the same step() as
    // those before it.
    n->runAction(actions::sequence({stamp(log, "a"), stamp(log, "b"), actions::delay(0.001), stamp(log, "c"),
                                    actions::spawn({stamp(log, "d"), stamp(log, "e")}), stamp(log, "f")}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(ActionTiming, AnActionStartsAtTheNextStepNeverInThePassThatStartedIt) {
    std::vector<double> at;
    Node* n = addNode();
    // The inner action is added while the node's actions are being run; it must wait for the next
    // step, exactly one frame later.
    n->runAction(actions::callback([&](Node* self) {
        at.push_back(now());
        self->runAction(actions::callback([&](Node*) { at.push_back(now()); }));
    }));
    step();
    ASSERT_EQ(at.size(), 1u);
    step();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1] - at[0], kFrame, 1e-9);
}

TEST_F(ActionTiming, SpawnRunsSideBySideAndEndsWithItsLongestPart) {
    Node* n = addNode();
    double end = -1;
    n->runAction(actions::sequence({actions::spawn({actions::moveTo(0.5, {100, 0}), actions::scaleTo(1.0, 2.0f)}),
                                    actions::callback([&](Node*) { end = now(); })}));
    advance(0.5);
    EXPECT_FLOAT_EQ(n->position().x, 100);
    // Halfway from 1 to 2 while the move has just ended; one frame changes the scale by about
    // 0.017, hence the tolerance.
    EXPECT_NEAR(n->scaleX(), 1.5, 0.02);
    advance(1);
    EXPECT_NEAR(end, 1.0, kFrame + 1e-9);
    EXPECT_FLOAT_EQ(n->scaleX(), 2);
}

TEST_F(ActionTiming, RepeatForeverRestartsWithoutLosingTime) {
    Node* n = addNode();
    int rounds = 0;
    n->runAction(actions::repeatForever(actions::sequence({actions::delay(0.25), actions::callback([&](Node*) { ++rounds; })})));
    advance(10);
    // 10 / 0.25 = 40. Losing one frame per round would make each 16 frames long and leave only 37
    // rounds in the 600 frames.
    EXPECT_EQ(rounds, 40);
    EXPECT_EQ(n->runningActionCount(), 1u);

    // An endless instant action runs once a frame instead of spinning.
    int calls = 0;
    // A callback uses up no time, so a repeat that went on until the frame's time was spent would
    // never return. Half a second is 30 frames, hence 30 calls.
    n->runAction(actions::repeatForever(actions::callback([&](Node*) { ++calls; })));
    advance(0.5);
    EXPECT_EQ(calls, 30);
}

struct EndState {
    const char* name;
    // A factory, so that each action is built only when its case runs.
    std::function<ActionPtr()> make;
    std::function<void(Node&)> check;
};

TEST_F(ActionTiming, EveryTimedActionEndsExactlyOnItsTarget) {
    const EndState cases[] = {
        {"moveTo", [] { return actions::moveTo(0.3, {12, -7}); }, [](Node& n) { EXPECT_EQ(n.position(), Vec2(12, -7)); }},
        {"scaleTo uniform", [] { return actions::scaleTo(0.3, 0.25f); },
         [](Node& n) { EXPECT_EQ(n.scaleX(), 0.25f); EXPECT_EQ(n.scaleY(), 0.25f); }},
        {"scaleTo two axes", [] { return actions::scaleTo(0.3, 2.0f, 0.5f); },
         [](Node& n) { EXPECT_EQ(n.scaleX(), 2.0f); EXPECT_EQ(n.scaleY(), 0.5f); }},
        {"fadeOut", [] { return actions::fadeOut(0.3); }, [](Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"fadeIn", [] { return actions::sequence({actions::fadeOut(0.1), actions::fadeIn(0.2)}); },
         [](Node& n) { EXPECT_EQ(n.opacity(), 255); }},
        {"jumpTo", [] { return actions::jumpTo(0.3, {40, 10}, 50, 2); }, [](Node& n) { EXPECT_EQ(n.position(), Vec2(40, 10)); }},
        {"rotateTo", [] { return actions::rotateTo(0.3, 90); }, [](Node& n) { EXPECT_FLOAT_EQ(n.rotation(), 90); }},
    };
    for (const EndState& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->runAction(c.make());
        // Every case lasts 0.3 s in all, the fadeIn one as 0.1 + 0.2: still running at 0.2 s, gone
        // at 0.35 s.
        advance(0.2);
        EXPECT_EQ(n->runningActionCount(), 1u);
        advance(0.15);
        EXPECT_EQ(n->runningActionCount(), 0u);
        // Checked after the action is gone, so this is the state it leaves behind, compared
        // exactly in most cases.
        c.check(*n);
    }
}

TEST_F(ActionTiming, JumpToRisesByItsHeightOnEachArc) {
    Node* n = addNode();
    // The target height equals the starting one, so y shows the arcs alone, each 0.5 s long.
    n->runAction(actions::jumpTo(1.0, {0, 0}, 50, 2));
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        highest = std::max(highest, n->position().y);
    }
    EXPECT_NEAR(highest, 50, 1);            // top of the first arc at 0.25 s
    EXPECT_NEAR(n->position().y, 0, 1e-3);  // between the two arcs at 0.5 s
}

struct Turn {
    const char* name;
    float from;
    std::vector<float> targets;  // each over 0.5 s
    // The angle as rotation() reports it, not reduced to one turn: from 350 to 10 ends at 370.
    float endAngle;
    float turned;  // signed total sweep, clockwise positive
};

TEST_F(ActionTiming, RotateToTakesTheShortWayFromTheCurrentAngle) {
    const Turn cases[] = {
        {"180 then 360 is one full clockwise turn", 0, {180, 360}, 360, 360},
        {"twice 180 then 360 is two full turns", 0, {180, 360, 180, 360}, 360, 720},
        {"-45 tilts counter-clockwise", 0, {-45}, -45, -45},
        {"from 350 to 10 goes forward 20", 350, {10}, 370, 20},
        {"from -90 (270) to 0 goes forward 90", -90, {0}, 360, 90},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setRotation(c.from);
        std::vector<ActionPtr> steps;
        for (float t : c.targets) steps.push_back(actions::rotateTo(0.5, t));
        n->runAction(actions::sequence(steps));
        // Sum the frame-to-frame changes (mod 360 for the jumps of the start normalisation).
        float swept = 0, last = c.from;
        for (int i = 0; i < static_cast<int>(c.targets.size()) * 30; ++i) {
            step();
            // From -90 the turn starts at 270, so the first frame reads 273: the difference 363
            // becomes 3.
            float d = std::fmod(n->rotation() - last, 360.0f);
            // A real frame turns by 6 degrees at most, so a larger difference is a wrap: from 360
            // to 6 gives -354, which becomes 6.
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            swept += d;
            last = n->rotation();
        }
        EXPECT_NEAR(swept, c.turned, 0.01);
        EXPECT_NEAR(n->rotation(), c.endAngle, 0.01);
    }
}

TEST_F(ActionTiming, FrameAnimationShowsEachFrameOnTimeKeepsTheLastAndOutlivesItsAtlas) {
    writePng(resources.file("anim.png"), 40, 10);
    writeText(resources.file("anim.plist"), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>f1.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>
<key>f2.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string></dict>
<key>f3.png</key><dict><key>frame</key><string>{{20,0},{20,10}}</string></dict>
</dict><key>metadata</key><dict><key>textureFileName</key><string>anim.png</string></dict></dict></plist>)");
    ASSERT_TRUE(AtlasCache::instance().load("anim.plist"));
    Sprite* s = Sprite::createWithFrameName("f1.png");
    layer->addChild(s);
    std::vector<SpriteFramePtr> frames;
    for (const char* name : {"f1.png", "f2.png", "f3.png"}) frames.push_back(AtlasCache::instance().frame(name));
    s->runAction(actions::frameAnimation(frames, 0.1));
    AtlasCache::instance().unload("anim.plist");
    EXPECT_FALSE(AtlasCache::instance().isLoaded("anim.plist"));
    // With the atlas unloaded and these pointers dropped, the running animation has to keep its
    // frames alive itself.
    frames.clear();

    std::vector<std::string> shown;
    // 24 steps are 0.4 s, past the animation's 0.3 s, so the last picture must also stay.
    for (int i = 0; i < 24; ++i) {
        step();
        // Only changes are logged, so a jump back to the first picture would add a fourth entry.
        if (shown.empty() || shown.back() != s->imageName()) shown.push_back(s->imageName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1.png", "f2.png", "f3.png"}));
    // The third frame is twice as wide as the others, which shows that size and texture rectangle
    // follow the picture.
    EXPECT_EQ(s->contentSize(), Size(20, 10));
    EXPECT_EQ(s->textureRect().origin, Vec2(20, 0));
    EXPECT_EQ(s->runningActionCount(), 0u);

    // On a node that is not a sprite it only waits.
    Node* plain = addNode();
    double end = -1;
    plain->runAction(actions::sequence({actions::frameAnimation({nullptr, nullptr}, 0.1), actions::callback([&](Node*) { end = now(); })}));
    // No time passes between runAction and advance, so reading the start here is still exact.
    const double start = now();
    advance(0.5);
    EXPECT_NEAR(end - start, 0.2, kFrame + 1e-9);
}

}  // namespace
