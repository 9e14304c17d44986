// Blink: toggles while it runs, and never leaves a node hidden that was shown when it started.
#include "engine/actions.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

using Blink = EngineTest;

TEST_F(Blink, TogglesTimesOverItsDurationAndEndsAsItStarted) {
    for (bool startShown : {true, false}) {
        SCOPED_TRACE(startShown ? "started shown" : "started hidden");
        Node* n = Node::create();
        layer->addChild(n);
        n->setVisible(startShown);
        n->runAction(actions::blink(1.0, 4));
        int toggles = 0;
        bool last = startShown;
        for (int i = 0; i < 60; ++i) {
            step();
            if (n->isVisible() != last) ++toggles;
            last = n->isVisible();
        }
        EXPECT_EQ(toggles, 8);  // hidden and back, four times
        EXPECT_EQ(n->isVisible(), startShown);
        EXPECT_EQ(n->runningActionCount(), 0u);
    }
}

TEST_F(Blink, AnEndlessBlinkStoppedWhileHiddenLeavesTheNodeShown) {
    // The attention blink: stopped by the first tap, then one short blink; the node stays shown.
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(actions::repeatForever(actions::blink(1.0, 1)));
    advance(0.25);  // first half of a blink: hidden
    ASSERT_FALSE(n->isVisible());
    n->stopAllActions();
    EXPECT_TRUE(n->isVisible());
    n->runAction(actions::blink(0.2, 1));
    advance(0.1);
    EXPECT_FALSE(n->isVisible());
    advance(0.2);
    EXPECT_TRUE(n->isVisible());

    // The same through clean-up of a parent.
    Node* child = Node::create();
    n->addChild(child);
    child->runAction(actions::sequence({actions::delay(0.1), actions::spawn({actions::blink(2.0, 1)})}));
    advance(0.5);
    ASSERT_FALSE(child->isVisible());
    n->cleanup();
    EXPECT_TRUE(child->isVisible());
}

}  // namespace
