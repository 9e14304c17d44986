// Call-backs that tear down what is running them. Run under ASan + UBSan (make asan-test): any
// use of a freed node or action there is a failure.
#include <memory>

#include "engine/action_manager.h"
#include "engine/actions.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// Runs callbacks that remove nodes, stop actions or replace the scene while the engine is still
// busy with the very action or touch that called them. Two things are checked: what was stopped
// must not run on, seen in counters such as `afterwards`, and removed nodes must stay alive until
// the call is over and be freed after it, seen through weak pointers. Actions wait for advance()
// or step(), so a test can finish its setup after starting one.
class Reentrancy : public EngineTest {
protected:
    // A node with a sequence: call-back `fn`, then a step that must never run when `fn` stopped it.
    Node* nodeCalling(std::function<void(Node*)> fn) {
        Node* n = Node::create();
        layer->addChild(n);
        // `fn` is due after 0.1 s. If the sequence goes on after it, `afterwards` rises and the
        // node starts moving towards (50, 50), so both show a stop that failed.
        n->runAction(actions::sequence({actions::delay(0.1), actions::callback(std::move(fn)),
                                        actions::callback([this](Node*) { ++afterwards; }), actions::moveTo(0.2, {50, 50})}));
        return n;
    }
    int afterwards = 0;
};

TEST_F(Reentrancy, ACallBackRemovesItsOwnNode) {
    std::weak_ptr<Node> watch;
    Node* n = nodeCalling([&](Node* self) {
        self->removeFromParent(true);
        EXPECT_FALSE(watch.expired());  // not freed while its action is being stepped
    });
    // The callback holds `watch` by reference and first runs in advance(), so setting it here is
    // early enough.
    watch = n->weak_from_this();
    advance(0.5);
    EXPECT_TRUE(watch.expired());  // released at the safe point after the step
    EXPECT_EQ(afterwards, 0);
    EXPECT_TRUE(layer->children().empty());
}

TEST_F(Reentrancy, ACallBackClearsTheWholeLayerWhileOthersAreDueInTheSameStep) {
    int othersCalled = 0;
    std::vector<std::weak_ptr<Node>> watch;
    // This action is started before the ten below and falls due in the same step, so it clears
    // them before their callbacks get their turn.
    nodeCalling([&](Node*) { layer->removeAllChildren(true); });
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::create("none.png");
        layer->addChild(s);
        s->addChild(Node::create());
        s->runAction(actions::sequence({actions::delay(0.1), actions::callback([&](Node*) { ++othersCalled; })}));
        // The sprite's child has an action of its own, which must stop although only the sprite is
        // a direct child of the layer.
        s->children()[0]->runAction(actions::sequence({actions::delay(0.1), actions::callback([&](Node*) { ++othersCalled; })}));
        watch.push_back(s->weak_from_this());
    }
    advance(0.5);
    EXPECT_EQ(othersCalled, 0);
    EXPECT_EQ(afterwards, 0);
    for (auto& w : watch) EXPECT_TRUE(w.expired());
    EXPECT_EQ(Director::instance().actionManager().size(), 0u);
}

TEST_F(Reentrancy, ACallBackStopsTheActionsOfTheNodeRunningIt) {
    Node* n = nodeCalling([](Node* self) { self->stopAllActions(); });
    int parallel = 0;
    // Due at 0.2 s, after the stop at 0.1 s, so it must end together with the sequence that asked
    // for the stop.
    n->runAction(actions::sequence({actions::delay(0.2), actions::callback([&](Node*) { ++parallel; })}));
    advance(0.5);
    EXPECT_EQ(afterwards, 0);
    EXPECT_EQ(parallel, 0);
    EXPECT_EQ(n->position(), Vec2(0, 0));
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(Reentrancy, ACallBackStartsANewSequenceOnItsOwnNode) {
    int second = 0;
    Node* n = nodeCalling([&](Node* self) {
        // Without this the old sequence would run on beside the new one and raise `afterwards`.
        self->stopAllActions();
        self->runAction(actions::sequence({actions::moveTo(0.1, {7, 7}), actions::callback([&](Node*) { ++second; })}));
    });
    advance(0.5);
    EXPECT_EQ(afterwards, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(n->position(), Vec2(7, 7));
}

TEST_F(Reentrancy, ACallBackBuildsAWholeNewSceneAndTheOldOneIsReleased) {
    std::weak_ptr<Node> oldScene = scene->weak_from_this();
    std::weak_ptr<Node> oldLayer = layer->weak_from_this();
    int newSceneTicks = 0;
    nodeCalling([&](Node*) {
        Scene* next = Scene::create();
        Layer* l = Layer::create();
        next->addChild(l);
        l->runAction(actions::repeatForever(actions::callback([&](Node*) { ++newSceneTicks; })));
        // The scene is replaced from inside a callback of one of its own nodes, so the old layer
        // has to outlive this call.
        Director::instance().runWithScene(next);
        EXPECT_FALSE(oldLayer.expired());
    });
    advance(0.5);
    EXPECT_TRUE(oldScene.expired());
    EXPECT_TRUE(oldLayer.expired());
    EXPECT_EQ(afterwards, 1);  // the old scene was not cleaned up: its node ran on until released
    EXPECT_GT(newSceneTicks, 20);
}

TEST_F(Reentrancy, CleanUpStopsTheActionsOfEveryDescendantWhileTheLayersOwnActionsGoOn) {
    int layerTicks = 0, childCalls = 0;
    layer->runAction(actions::sequence({actions::delay(0.3), actions::callback([&](Node*) { ++layerTicks; })}));
    Node* parent = Node::create();
    layer->addChild(parent);
    Node* grandchild = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    for (Node* n : {parent, child, grandchild})
        n->runAction(actions::sequence({actions::delay(0.2), actions::callback([&](Node*) { ++childCalls; })}));
    // One step first, so that the actions are already running when their nodes are removed.
    step();
    layer->removeAllChildren(true);
    advance(0.5);
    EXPECT_EQ(childCalls, 0);
    EXPECT_EQ(layerTicks, 1);

    // Without clean-up a removed node's actions are not stopped, but the node is released at the
    // next safe point and its actions go with it.
    Node* loose = Node::create();
    layer->addChild(loose);
    loose->runAction(actions::repeatForever(actions::delay(0.1)));
    layer->removeChild(loose, false);
    step();
    // The layer's own sequence has ended by now, so it does not add to this count.
    EXPECT_EQ(Director::instance().actionManager().size(), 0u);
}

TEST_F(Reentrancy, AButtonCallbackClearsTheLayerHoldingItsOwnMenu) {
    writePng(resources.file("b.png"), 40, 40);
    int taps = 0;
    ImageButton* b = ImageButton::create("b.png", "b.png", [&](Node* sender) {
        ++taps;
        // Takes away the menu and the button whose callback is running; `sender` must stay usable
        // for the rest of the call.
        layer->removeAllChildren(true);
        EXPECT_FALSE(sender->isInRunningScene());
        Sprite* s = Sprite::create("b.png");  // build the next page in the same call
        layer->addChild(s);
    });
    b->setPosition(100, 100);
    std::weak_ptr<Node> watch = b->weak_from_this();
    layer->addChild(Menu::create({b}));
    tapWorld({100, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(watch.expired());
    ASSERT_EQ(layer->children().size(), 1u);
    EXPECT_STREQ(layer->children()[0]->kind(), "sprite");
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(Reentrancy, OneActionValueRunsIndependentlyOnSeveralNodes) {
    ActionPtr move = actions::moveTo(0.2, {30, 0});
    Node* a = Node::create();
    Node* b = Node::create();
    layer->addChild(a);
    layer->addChild(b);
    a->runAction(move);
    advance(0.1);
    b->runAction(move);
    advance(0.1);
    EXPECT_EQ(a->position(), Vec2(30, 0));
    // Started 0.1 s after `a`, `b` is halfway through its 0.2 s: 30 * 0.1 / 0.2 = 15. Progress
    // kept in the shared value would mix the two runs.
    EXPECT_NEAR(b->position().x, 15, 0.01);
}

}  // namespace
