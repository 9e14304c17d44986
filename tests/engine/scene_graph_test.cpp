// Transforms, drawing order, opacity cascade, visibility and release of removed nodes.
#include "engine/draw_list.h"
#include "engine/sprite.h"
#include "engine/sprite_batch.h"
#include "engine/texture_cache.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// Builds small trees on the fixture's layer and compares rectangles, opacities and draw lists with
// values worked out by hand. drawn() runs a step and returns the nodes of the last draw list in
// order; that step is also a safe point, where removed nodes and those never added are released.
// The sprites' picture is 100 by 80 and the window 800 by 480, with y upwards for nodes.
class SceneGraph : public EngineTest {
protected:
    SceneGraph() {
        writePng(resources.file("pic.png"), 100, 80);
        writePng(resources.file("bg.png"), 1024, 614);
    }
    Sprite* pic(float x, float y) {
        Sprite* s = Sprite::create("pic.png");
        s->setPosition(x, y);
        return s;
    }
    std::vector<const Node*> drawn() {
        step();
        std::vector<const Node*> out;
        for (const DrawItem& d : platform.lastDrawList()) out.push_back(d.node);
        return out;
    }
};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.minX(), x, 1e-3);
    EXPECT_NEAR(r.minY(), y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

TEST_F(SceneGraph, SpritesAreCentredOnTheirPositionAndLayersAndBatchesSitOnTheirOrigin) {
    Sprite* s = pic(400, 200);
    layer->addChild(s);
    // Half of 100 by 80 is taken off the position: 400 - 50 = 350 and 200 - 40 = 160.
    expectRect(s->worldBoundingBox(), 350, 160, 100, 80);

    s->setScaleX(800.0f / 1024);  // a background fit scale: x and y apart
    s->setScaleY(480.0f / 614);
    // The width is 100 * 800 / 1024 = 78.125 and half of it lies left of x 400; the height is
    // scaled by 480 / 614 in the same way.
    expectRect(s->worldBoundingBox(), 400 - 39.0625f, 200 - 31.27036f, 78.125f, 62.54072f);

    // A sprite at (0, 0) in a batch at (x, y), scaled 0.5 by the batch: centred on (x, y).
    SpriteBatch* batch = SpriteBatch::create("pic.png");
    batch->setPosition(300, 100);
    batch->setScale(0.5f);
    Sprite* inBatch = pic(0, 0);
    batch->addChild(inBatch);
    layer->addChild(batch);
    // The batch's 0.5 halves the sprite to 50 by 40, so it starts at 300 - 25 and 100 - 20.
    expectRect(inBatch->worldBoundingBox(), 275, 80, 50, 40);

    // Children of a sprite sit on its lower-left corner; rotation is clockwise.
    Sprite* parent = pic(400, 240);
    parent->setRotation(90);
    layer->addChild(parent);
    // The corner lies (-50, 40) from the centre. A quarter turn clockwise makes that (40, 50),
    // which added to (400, 240) gives (440, 290).
    const Vec2 topLeftCorner = parent->toWorld({0, 80});
    EXPECT_NEAR(topLeftCorner.x, 440, 1e-3);  // turned a quarter clockwise: top-left goes right
    EXPECT_NEAR(topLeftCorner.y, 290, 1e-3);
    expectRect(parent->worldBoundingBox(), 360, 190, 80, 100);
}

TEST_F(SceneGraph, DrawingOrderIsZOrderThenOrderOfAdding) {
    Sprite* a = pic(100, 100);
    Sprite* b = pic(100, 100);
    Sprite* c = pic(100, 100);
    Sprite* d = pic(100, 100);
    layer->addChild(a, 1);
    layer->addChild(b, 0);
    layer->addChild(c, 1);
    layer->addChild(d, -1);
    // `d` has the lowest z and `b` the next; `a` and `c` share z 1 and keep the order they were
    // added in.
    EXPECT_EQ(drawn(), (std::vector<const Node*>{d, b, a, c}));
    EXPECT_EQ(layer->childByTag(-1), d);
}

struct Cascade {
    std::uint8_t parent, child;
    std::uint8_t shown;
};

TEST_F(SceneGraph, OpacityCascadesToChildren) {
    // The opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, shown as 64.
    const Cascade cases[] = {{255, 255, 255}, {255, 128, 128}, {128, 255, 128}, {128, 128, 64}, {0, 255, 0}, {255, 0, 0}};
    for (const Cascade& c : cases) {
        SCOPED_TRACE(std::to_string(c.parent) + " x " + std::to_string(c.child));
        layer->removeAllChildren(true);
        Node* menuLike = Node::create();
        Sprite* button = pic(100, 100);
        menuLike->addChild(button);
        layer->addChild(menuLike);
        menuLike->setOpacity(c.parent);
        button->setOpacity(c.child);
        EXPECT_EQ(button->displayedOpacity(), c.shown);
        const auto list = drawn();
        if (c.shown == 0) {
            EXPECT_TRUE(list.empty());  // nothing fully transparent is drawn
        } else {
            ASSERT_EQ(list.size(), 1u);
            EXPECT_EQ(platform.lastDrawList()[0].opacity, c.shown);
        }
    }
}

TEST_F(SceneGraph, HiddenSubtreesParkedPicturesAndMissingImagesAreNotDrawn) {
    Node* hiddenGroup = Node::create();
    hiddenGroup->addChild(pic(100, 100));
    hiddenGroup->setVisible(false);
    layer->addChild(hiddenGroup);
    Sprite* parked = pic(5000, 5000);
    layer->addChild(parked);
    // The child counts from its parent's lower-left corner at (4950, 4960), so its centre comes to
    // (150, 160), inside the window.
    parked->addChild(pic(-4800, -4800));  // a child of a parked node can still be on screen
    layer->addChild(Sprite::create("missing.png"));
    Sprite* shown = pic(10, 10);  // partly inside the window
    layer->addChild(shown);
    const auto list = drawn();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], parked->children()[0].get());
    EXPECT_EQ(list[1], shown);
}

TEST_F(SceneGraph, RemovedNodesAreReleasedAtTheNextSafePointAndUnusedTexturesCanBeDropped) {
    Sprite* s = pic(1, 1);
    layer->addChild(s);
    Node* orphan = Node::create();  // never added: the creation pool lets it go
    std::weak_ptr<Node> ws = s->weak_from_this(), wo = orphan->weak_from_this();
    layer->removeChild(s);
    // Removal cuts the parent link at once but leaves the node alive until the next step.
    EXPECT_FALSE(ws.expired());
    EXPECT_EQ(s->parent(), nullptr);
    step();
    EXPECT_TRUE(ws.expired());
    EXPECT_TRUE(wo.expired());

    Sprite* keep = pic(1, 1);
    layer->addChild(keep);
    // Nothing here keeps the returned texture, so it counts as unused, while `keep` still uses
    // pic.png.
    TextureCache::instance().get("bg.png");
    EXPECT_EQ(TextureCache::instance().size(), 2u);
    TextureCache::instance().removeUnused();
    EXPECT_TRUE(TextureCache::instance().contains("pic.png"));
    EXPECT_FALSE(TextureCache::instance().contains("bg.png"));
}

TEST_F(SceneGraph, BadTreeEditsAreRefusedWithAMessage) {
    Node* a = Node::create();
    Node* b = Node::create();
    layer->addChild(a);
    a->addChild(b);
    // This pair stays outside the layer so that `root` has no parent and the cycle is the reason
    // for the refusal.
    Node* root = Node::create();
    Node* leaf = Node::create();
    root->addChild(leaf);
    testing::internal::CaptureStderr();
    layer->addChild(b);        // already has a parent
    leaf->addChild(root);      // would make a cycle
    layer->addChild(nullptr);  // nothing
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), layer);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_NE(err.find("already has a parent"), std::string::npos);
    EXPECT_NE(err.find("descendant"), std::string::npos);
    EXPECT_NE(err.find("null"), std::string::npos);
}

}  // namespace
