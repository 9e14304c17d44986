// Atlas frame lists: parsing, look-up, unloading, and broken files.
#include <algorithm>

#include "engine/atlas_cache.h"
#include "engine/sprite.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// Wraps the given frame entries in a complete property list. Both arguments are pasted in
// unescaped, so each must be a well-formed run of keys and values. Passing an empty metadata
// string leaves only the format entry and drops textureFileName.
std::string frameList(const std::string& frames, const std::string& metadata = "<key>textureFileName</key><string>sheet.png</string>") {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>" + metadata + "</dict></dict></plist>";
}

// The two entries differ on purpose. The first has every optional key and a sourceSize of 70x40,
// larger than its 64x32 rectangle. The second has a rectangle alone, written with spaces after the
// commas. Side by side they span 64 + 64 = 128 pixels, the full width of the sheet.
const std::string kTwoFrames =
    "<key>cross0001.png</key><dict><key>frame</key><string>{{0,0},{64,32}}</string>"
    "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
    "<key>sourceSize</key><string>{70,40}</string></dict>"
    "<key>cross0002.png</key><dict><key>frame</key><string>{{64, 0}, {64, 32}}</string></dict>";

class Atlas : public EngineTest {
protected:
    // The base class has already created the private folder when this body runs, so each test
    // finds a 128x64 sheet.png in it.
    Atlas() { writePng(resources.file("sheet.png"), 128, 64); }
    AtlasCache& cache() { return AtlasCache::instance(); }
};

TEST_F(Atlas, LoadsFramesWithTheirRectanglesAndSizes) {
    writeText(resources.file("cross.plist"), frameList(kTwoFrames));
    ASSERT_TRUE(cache().load("cross.plist"));
    EXPECT_TRUE(cache().load("cross.plist"));  // again: no-op
    SpriteFramePtr f1 = cache().frame("cross0001.png");
    SpriteFramePtr f2 = cache().frame("cross0002.png");
    ASSERT_TRUE(f1 && f2);
    EXPECT_EQ(f1->texture()->name(), "sheet.png");
    // The size comes from sourceSize, not from the 64x32 rectangle. The second frame has no
    // sourceSize, so below it falls back to its rectangle's size.
    EXPECT_EQ(f1->originalSize(), Size(70, 40));
    EXPECT_EQ(f2->rect().origin, Vec2(64, 0));
    EXPECT_EQ(f2->originalSize(), Size(64, 32));
    Sprite* s = Sprite::createWithFrameName("cross0002.png");
    EXPECT_EQ(s->contentSize(), Size(64, 32));
    EXPECT_EQ(s->imageName(), "cross0002.png");

    // Without textureFileName the image is the .png of the same name.
    writePng(resources.file("other.png"), 10, 10);
    writeText(resources.file("other.plist"),
              frameList("<key>o.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>", ""));
    ASSERT_TRUE(cache().load("other.plist"));
    EXPECT_EQ(cache().frame("o.png")->texture()->name(), "other.png");
}

TEST_F(Atlas, UnloadForgetsTheFramesButHeldFramesStayValid) {
    writeText(resources.file("cross.plist"), frameList(kTwoFrames));
    ASSERT_TRUE(cache().load("cross.plist"));
    // Created before the unload, so the sprite already has its frame's texture and size when the
    // cache forgets the name.
    Sprite* held = Sprite::createWithFrameName("cross0001.png");
    layer->addChild(held);
    cache().unload("cross.plist");
    EXPECT_FALSE(cache().isLoaded("cross.plist"));
    // Looking up a forgotten name returns null and also writes a message that names the frame, so
    // stderr is captured around the call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(cache().frame("cross0001.png"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cross0001.png"), std::string::npos);
    EXPECT_TRUE(held->texture()->valid());
    EXPECT_EQ(held->contentSize(), Size(70, 40));
}

TEST_F(Atlas, ABrokenAtlasIsOneClearMessageAndAddsNothing) {
    // Each row breaks one thing. For the frame outside its image, 100 + 64 = 164 exceeds the
    // sheet's width of 128. The truncated row keeps only the first 200 characters, which leaves
    // its elements unclosed.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "this is not a property list {{"},
        {"no frames dictionary", R"(<?xml version="1.0"?><plist><dict><key>metadata</key><dict/></dict></plist>)"},
        {"empty frames", frameList("")},
        {"frame without a rectangle", frameList("<key>a.png</key><dict><key>offset</key><string>{0,0}</string></dict>")},
        {"malformed rectangle", frameList("<key>a.png</key><dict><key>frame</key><string>{{0,0},{ten,10}}</string></dict>")},
        {"not a finite number", frameList("<key>a.png</key><dict><key>frame</key><string>{{-nan,0},{-inf,4}}</string></dict>")},
        {"too few numbers", frameList("<key>a.png</key><dict><key>frame</key><string>{{0,0},{10}}</string></dict>")},
        {"frame outside its image", frameList("<key>a.png</key><dict><key>frame</key><string>{{100,0},{64,32}}</string></dict>")},
        {"image missing", frameList("<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
                                    "<key>textureFileName</key><string>gone.png</string>")},
        {"truncated file", frameList(kTwoFrames).substr(0, 200)},
    };
    int n = 0;
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const std::string plist = "bad" + std::to_string(++n) + ".plist";  // each file is reported once
        writeText(resources.file(plist), text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(cache().load(plist));
        // The captured text is taken before the look-up of a.png below, so it holds only what load
        // wrote.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("atlas: "), std::string::npos) << err;
        EXPECT_NE(err.find(plist), std::string::npos) << err;
        EXPECT_FALSE(cache().isLoaded(plist));
        // Several rows define a.png, so a null here shows that a rejected file leaves no frame
        // behind, even when its entry was partly readable.
        EXPECT_EQ(cache().frame("a.png"), nullptr);
    }
    // One capture spans both failures, which lets the newline count below prove that each gives
    // exactly one line.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(cache().load("missing.plist"));
    Sprite* s = Sprite::createWithFrameName("nowhere.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("missing.plist"), std::string::npos);
    EXPECT_NE(err.find("nowhere.png"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "one line for the atlas, one for the frame: " << err;
    // A sprite made from an unknown frame name is still a usable object, of size zero, so it can
    // be added to the layer and stepped.
    EXPECT_EQ(s->contentSize(), Size(0, 0));
    layer->addChild(s);
    step();  // an empty sprite is drawn as nothing
    EXPECT_TRUE(platform.lastDrawList().empty());
}

}  // namespace
