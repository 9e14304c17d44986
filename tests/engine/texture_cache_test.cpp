// The texture cache keeps what nodes use, keeps unused textures within its budget (those used
// longest ago go first), and keeps pictures asked for ahead until they are used or asked anew.
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

constexpr std::size_t kPicture = 100 * 100 * 4;  // bytes of one picture below

class TextureCacheTest : public EngineTest {
protected:
    TextureCacheTest() {
        for (const char* name : {"a.png", "b.png", "c.png", "Level7_bg.png", "Level7_1.png", "Level70_bg.png"})
            writePng(resources.file(name), 100, 100);
        writeText(resources.file("Level7_notes.txt"), "not a picture");
        cache.setUnusedBudget(2 * kPicture);
    }
    ~TextureCacheTest() override {
        cache.setUnusedBudget(std::size_t(16) << 20);
        cache.setHeldBudget(std::size_t(96) << 20);
    }
    // Shows the picture for a frame, then lets it go.
    void showAndDrop(const std::string& image) {
        Sprite* s = Sprite::create(image);
        layer->addChild(s);
        step();
        layer->removeChild(s);
        step();
    }
    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, UnusedTexturesBeyondTheBudgetGoUsedLongestAgoFirst) {
    Sprite* kept = Sprite::create("c.png");
    layer->addChild(kept);
    showAndDrop("a.png");
    showAndDrop("b.png");
    EXPECT_TRUE(cache.contains("a.png") && cache.contains("b.png"));
    EXPECT_EQ(cache.unusedBytes(), 2 * kPicture);
    layer->removeChild(kept);  // a third unused one: a.png was used longest ago
    step();
    EXPECT_FALSE(cache.contains("a.png"));
    EXPECT_TRUE(cache.contains("b.png"));
    EXPECT_TRUE(cache.contains("c.png"));
    showAndDrop("a.png");  // back again, now b.png is the oldest
    EXPECT_FALSE(cache.contains("b.png"));
    EXPECT_EQ(cache.heldBytes(), 2 * kPicture);

    // Pictures in use take room from the unused ones within the total.
    cache.setHeldBudget(2 * kPicture);
    layer->addChild(Sprite::create("b.png"));
    step();
    EXPECT_EQ(cache.heldBytes(), 2 * kPicture);  // b in use, one unused (a, the newer) kept
    EXPECT_TRUE(cache.contains("a.png"));
    EXPECT_FALSE(cache.contains("c.png"));
}

TEST_F(TextureCacheTest, PicturesAskedForAheadStayUntilUsedOrAskedAnew) {
    cache.setUnusedBudget(0);
    cache.prefetchNamesStartingWith("Level7_");
    EXPECT_FALSE(cache.contains("Level7_bg.png"));  // loaded once the frame is drawn
    step();
    EXPECT_TRUE(cache.contains("Level7_bg.png"));
    EXPECT_TRUE(cache.contains("Level7_1.png"));
    EXPECT_FALSE(cache.contains("Level70_bg.png"));  // another level's
    EXPECT_FALSE(cache.contains("Level7_notes.txt"));
    advance(1.0);  // frames pass: nothing uses them, yet they stay
    EXPECT_TRUE(cache.contains("Level7_bg.png"));
    showAndDrop("Level7_bg.png");  // used once: an ordinary texture again
    EXPECT_FALSE(cache.contains("Level7_bg.png"));
    EXPECT_TRUE(cache.contains("Level7_1.png"));
    cache.prefetch({"a.png", "no_such.png"});  // a new request replaces the old
    step();
    EXPECT_FALSE(cache.contains("Level7_1.png"));
    EXPECT_TRUE(cache.contains("a.png"));
    EXPECT_FALSE(cache.contains("no_such.png"));
}

}  // namespace
