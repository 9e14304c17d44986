// A language's folder over the base resources: its files win by name, every other name still
// reads from the root, and a folder that is missing or empty changes nothing.
#include <filesystem>

#include "engine/texture_cache.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

class Overlay : public EngineTest {
protected:
    Overlay() {
        writePng(resources.file("Play.png"), 4, 2);
        writePng(resources.file("Cat.png"), 6, 6);
        std::filesystem::create_directories(resources.file("lang/es"));
        writePng(resources.file("lang/es/Play.png"), 8, 2);
    }
    ~Overlay() override { setResourceOverlay(""); }
};

TEST_F(Overlay, ItsFilesStandInForTheRootsOfTheSameName) {
    EXPECT_EQ(setResourceOverlay("lang/es"), 1u);
    EXPECT_EQ(resourceOverlay(), "lang/es");
    EXPECT_EQ(resourcePath("Play.png"), resources.file("lang/es/Play.png"));
    EXPECT_EQ(resourcePath("Cat.png"), resources.file("Cat.png"));
    EXPECT_EQ(resourcePath("Missing.png"), resources.file("Missing.png"));
    EXPECT_EQ(TextureCache::instance().get("Play.png")->width(), 8);
    EXPECT_EQ(TextureCache::instance().get("Cat.png")->width(), 6);
}

TEST_F(Overlay, AMissingOrEmptyFolderLeavesTheRootAlone) {
    std::filesystem::create_directories(resources.file("lang/fr"));
    for (const char* folder : {"lang/it", "lang/fr", ""}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(setResourceOverlay(folder), 0u);
        EXPECT_EQ(resourceOverlay(), "");
        EXPECT_EQ(resourcePath("Play.png"), resources.file("Play.png"));
    }
    // Setting another folder replaces the one before.
    setResourceOverlay("lang/es");
    setResourceOverlay("lang/it");
    EXPECT_EQ(resourcePath("Play.png"), resources.file("Play.png"));
}

}  // namespace
