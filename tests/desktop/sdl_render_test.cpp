// The SDL renderer draws the scene graph as the game expects: centred pictures, scale, clockwise
// rotation, flips, opacity cascade, visibility, drawing order, atlas frames, button images.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/atlas_cache.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/packed_image.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/view.h"
#include "probe.h"
#include "program.h"

namespace {

using engine::sdl::Rgba;

void writePicture(const std::string& path, int w, int h, std::vector<std::pair<int, Uint32>> bands, bool alpha = true) {
    ASSERT_TRUE(probe::writeBands(path, w, h, {bands.begin(), bands.end()}, 0, alpha)) << IMG_GetError();
}

constexpr Uint32 kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kHalfWhite = 0x80ffffff;

class SdlRender : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = probe::makeTempDir("render");
        writePicture(dir_ + "/redblue.png", 40, 20, {{20, kRed}, {40, kBlue}});  // red left, blue right
        writePicture(dir_ + "/green.png", 10, 10, {{10, kGreen}});
        writePicture(dir_ + "/veil.png", 10, 10, {{10, kHalfWhite}});
        writePicture(dir_ + "/opaque_green.png", 10, 10, {{10, kGreen}}, false);
        writePicture(dir_ + "/atlas.png", 20, 10, {{10, kRed}, {20, kGreen}});
        probe::writeTwoFrameAtlas(dir_, 10);
        engine::setResourceRoot(dir_);
        engine::sdl::PlatformConfig config;
        config.offscreen = true;
        config.silentAudio = true;
        platform_ = std::make_unique<engine::sdl::SdlPlatform>(config);
        ASSERT_TRUE(platform_->ok()) << platform_->error();
        engine::setPlatform(platform_.get());
        scene_ = engine::Scene::create()->shared_from_this();
    }
    void TearDown() override {
        scene_.reset();
        engine::Director::instance().reset();
        engine::setPlatform(nullptr);
        platform_.reset();
        engine::setResourceRoot("resources");
        std::filesystem::remove_all(dir_);
    }

    engine::Sprite* sprite(const std::string& image, float x, float y, engine::Node* parent = nullptr, int z = 0) {
        auto* s = engine::Sprite::create(image);
        s->setPosition(x, y);
        (parent ? parent : scene_.get())->addChild(s, z);
        return s;
    }
    void draw() { platform_->drawScene(static_cast<engine::Scene&>(*scene_), false); }
    // View pixel (origin top-left) of world point (x, y).
    Rgba at(int x, int y) const { return platform_->readPixel(x, 480 - 1 - y); }

    std::string dir_;
    std::unique_ptr<engine::sdl::SdlPlatform> platform_;
    std::shared_ptr<engine::Node> scene_;
};

// Colour names for readable failures.
std::string name(Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
testing::AssertionResult near(Rgba seen, int r, int g, int b, int tolerance = 3) {
    if (std::abs(seen.r - r) <= tolerance && std::abs(seen.g - g) <= tolerance && std::abs(seen.b - b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << name(seen) << ", expected (" << r << "," << g << "," << b << ")";
}

TEST_F(SdlRender, APictureIsCentredOnItsPositionWithYUp) {
    sprite("redblue.png", 100, 100);  // covers x 80..119, y 90..109
    draw();
    EXPECT_TRUE(near(at(81, 91), 255, 0, 0));
    EXPECT_TRUE(near(at(118, 108), 0, 0, 255));
    EXPECT_TRUE(near(at(78, 100), 0, 0, 0));
    EXPECT_TRUE(near(at(100, 111), 0, 0, 0));
    EXPECT_TRUE(near(at(100, 88), 0, 0, 0));
    EXPECT_EQ(platform_->picturesDrawn(), 1);
}

TEST_F(SdlRender, ScaleRotationAndFlipsTransformThePicture) {
    auto* wide = sprite("redblue.png", 400, 240);
    wide->setScaleX(2);
    wide->setScaleY(3);  // x 360..439, y 210..269
    auto* turned = sprite("redblue.png", 200, 300);
    turned->setRotation(90);  // clockwise: the right (blue) end points down
    auto* mirrored = sprite("redblue.png", 600, 100);
    mirrored->setScaleX(-1);
    draw();
    EXPECT_TRUE(near(at(362, 212), 255, 0, 0));
    EXPECT_TRUE(near(at(437, 267), 0, 0, 255));
    EXPECT_TRUE(near(at(400, 273), 0, 0, 0));
    EXPECT_TRUE(near(at(200, 312), 255, 0, 0));
    EXPECT_TRUE(near(at(200, 288), 0, 0, 255));
    EXPECT_TRUE(near(at(215, 300), 0, 0, 0));
    EXPECT_TRUE(near(at(585, 100), 0, 0, 255));
    EXPECT_TRUE(near(at(615, 100), 255, 0, 0));
}

TEST_F(SdlRender, ChildrenSitInTheirParentsSpace) {
    auto* parent = sprite("redblue.png", 100, 100);  // lower-left corner at (80, 90)
    parent->setScale(2);                             // now (60, 80), 80 × 40
    auto* child = sprite("green.png", 0, 0, parent);  // centred on the corner, drawn 20 × 20
    (void)child;
    auto* menu = engine::Menu::create();
    menu->setPosition(50, 0);
    scene_->addChild(menu);
    auto* button = engine::ImageButton::create("green.png", "redblue.png");
    button->setPosition(300, 300);
    menu->addChild(button);
    draw();
    EXPECT_TRUE(near(at(52, 72), 0, 255, 0));
    EXPECT_TRUE(near(at(68, 88), 0, 255, 0));
    EXPECT_TRUE(near(at(48, 70), 0, 0, 0));
    EXPECT_TRUE(near(at(350, 300), 0, 255, 0));
    EXPECT_TRUE(near(at(300, 300), 0, 0, 0));
}

TEST_F(SdlRender, OpacityCascadesAndAFadedOpaquePictureStillFades) {
    auto* half = engine::Node::create();
    half->setOpacity(128);
    scene_->addChild(half);
    sprite("green.png", 100, 100, half);
    auto* quarter = engine::Node::create();
    quarter->setOpacity(128);
    half->addChild(quarter);
    sprite("green.png", 200, 100, quarter);
    sprite("opaque_green.png", 300, 100)->setOpacity(128);
    sprite("redblue.png", 400, 100);
    sprite("veil.png", 390, 100);  // half-transparent white over red
    sprite("green.png", 500, 100)->setOpacity(0);
    draw();
    EXPECT_TRUE(near(at(100, 100), 0, 128, 0));
    EXPECT_TRUE(near(at(200, 100), 0, 64, 0));
    EXPECT_TRUE(near(at(300, 100), 0, 128, 0));
    EXPECT_TRUE(near(at(390, 100), 255, 128, 128));
    EXPECT_TRUE(near(at(500, 100), 0, 0, 0));
}

TEST_F(SdlRender, HiddenAndParkedNodesAreNotDrawnWithTheirChildren) {
    auto* hidden = sprite("redblue.png", 100, 100);
    hidden->setVisible(false);
    sprite("green.png", 20, 10, hidden);  // would be at (100, 100)
    sprite("green.png", 5000, 5000);
    auto* parked = engine::Node::create();
    parked->setPosition(5000, 5000);
    scene_->addChild(parked);
    sprite("green.png", -4800, -4800, parked);  // its child comes back on screen at (200, 200)
    draw();
    EXPECT_TRUE(near(at(100, 100), 0, 0, 0));
    EXPECT_TRUE(near(at(200, 200), 0, 255, 0));
    EXPECT_EQ(platform_->picturesDrawn(), 1);
}

TEST_F(SdlRender, DrawingOrderIsZOrderThenOrderOfAdding) {
    sprite("green.png", 100, 100, nullptr, 1);
    sprite("redblue.png", 100, 100, nullptr, 0);  // added later but lower: under the green
    sprite("redblue.png", 200, 100);
    sprite("green.png", 200, 100);  // same z, added later: on top
    sprite("green.png", 300, 100, nullptr, 2);
    sprite("redblue.png", 300, 100, nullptr, -1);  // below zero: under everything at zero and up
    draw();
    EXPECT_TRUE(near(at(100, 100), 0, 255, 0));
    EXPECT_TRUE(near(at(200, 100), 0, 255, 0));
    EXPECT_TRUE(near(at(300, 100), 0, 255, 0));
    EXPECT_TRUE(near(at(285, 100), 255, 0, 0));
}

TEST_F(SdlRender, AtlasFramesAndPressedButtonsShowTheirOwnPixels) {
    ASSERT_TRUE(engine::AtlasCache::instance().load("atlas.plist"));
    auto* left = engine::Sprite::createWithFrameName("left.png");
    left->setPosition(100, 100);
    scene_->addChild(left);
    auto* right = engine::Sprite::createWithFrameName("right.png");
    right->setPosition(200, 100);
    scene_->addChild(right);
    auto* menu = engine::Menu::create();
    scene_->addChild(menu);
    auto* button = engine::ImageButton::create("redblue.png", "green.png");
    button->setPosition(300, 100);
    button->setPressed(true);
    menu->addChild(button);
    draw();
    EXPECT_TRUE(near(at(100, 100), 255, 0, 0));
    EXPECT_TRUE(near(at(200, 100), 0, 255, 0));
    EXPECT_TRUE(near(at(300, 100), 0, 255, 0));
    EXPECT_TRUE(near(at(106, 100), 0, 0, 0));  // only the frame's 10 × 10, not the whole atlas
}

TEST_F(SdlRender, AScreenshotIsTheDrawnFrame) {
    sprite("redblue.png", 100, 100);
    draw();
    std::string path = dir_ + "/shot.png";
    ASSERT_TRUE(platform_->saveScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    probe::Picture shot;
    ASSERT_TRUE(shot.load(path)) << shot.error();
    ASSERT_EQ(shot.width(), 800);
    ASSERT_EQ(shot.height(), 480);
    probe::Rgb c;
    int alpha = 0;
    shot.at(85, 480 - 1 - 95, c, alpha);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);
    shot.at(115, 480 - 1 - 95, c, alpha);
    EXPECT_EQ(c.b, 255);
    EXPECT_FALSE(platform_->saveScreenshot(dir_ + "/no/such/folder/shot.png"));
}

TEST_F(SdlRender, AMissingPictureDrawsNothingAndTheRestStillDraws) {
    sprite("no_such_picture.png", 100, 100);
    sprite("green.png", 200, 100);
    draw();
    EXPECT_TRUE(near(at(200, 100), 0, 255, 0));
    EXPECT_EQ(platform_->picturesDrawn(), 1);
}

// A file whose header reads but whose pixels do not: its size is known at once (the page lays
// out with it), it draws nothing once decoding fails, and the rest of the frame draws.
TEST_F(SdlRender, APictureThatFailsToDecodeDrawsNothingAndTheRestStillDraws) {
    std::string whole;
    {
        std::ifstream in(dir_ + "/redblue.png", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(dir_ + "/cut.png", std::ios::binary) << whole.substr(0, 40);  // header, then nothing
    auto* cut = sprite("cut.png", 100, 100);
    EXPECT_EQ(cut->contentSize().width, 40);
    sprite("green.png", 200, 100);
    draw();
    EXPECT_TRUE(near(at(100, 100), 0, 0, 0));
    EXPECT_TRUE(near(at(200, 100), 0, 255, 0));
    EXPECT_EQ(platform_->picturesDrawn(), 1);
}

// Pictures are asked for before they are needed: textures are made of the decoded ones after a
// frame, so the frame that first shows them has nothing left to wait for.
TEST_F(SdlRender, PicturesDecodedAheadAreMadeIntoTexturesBetweenFrames) {
    auto ahead = engine::TextureCache::instance().get("redblue.png");
    ASSERT_EQ(ahead->width(), 40);
    for (int i = 0; i < 200 && platform_->unfinishedImages() > 0; ++i) {
        platform_->finishDecodedImages(1.0);
        SDL_Delay(5);
    }
    EXPECT_EQ(platform_->unfinishedImages(), 0u);
    sprite("redblue.png", 100, 100);
    draw();
    EXPECT_TRUE(near(at(81, 91), 255, 0, 0));
}

// The packed form the build writes beside a PNG is what is read when it is up to date; an older
// one, or a damaged one, gives way to the PNG. Each time the frame is the same.
TEST_F(SdlRender, APackedPictureDrawsAsItsPngAndGivesWayWhenStaleOrDamaged) {
    namespace fs = std::filesystem;
    const std::string png = dir_ + "/redblue.png";
    const std::string packed = engine::sdl::packedPathFor(png);
    engine::sdl::DecodedImage image;
    ASSERT_TRUE(engine::sdl::decodeImageFile(png, image)) << image.error;
    std::string error;
    ASSERT_TRUE(engine::sdl::writePackedImage(packed, image, error)) << error;
    auto drawnFrom = [&](bool expectPacked) {
        auto job = platform_->decoder().submit(png);
        EXPECT_EQ(job->width(), 40);
        platform_->decoder().take(job);
        EXPECT_EQ(job->packed(), expectPacked);
        engine::TextureCache::instance().removeUnused();
        auto* s = sprite("redblue.png", 100, 100);
        draw();
        EXPECT_TRUE(near(at(81, 91), 255, 0, 0));
        EXPECT_TRUE(near(at(118, 108), 0, 0, 255));
        s->removeFromParent();
    };
    drawnFrom(true);
    fs::last_write_time(packed, fs::last_write_time(png) - std::chrono::hours(1));  // older than the PNG
    drawnFrom(false);
    std::ofstream(packed, std::ios::binary | std::ios::trunc) << "PPX1 and then nothing";
    drawnFrom(false);
}

// The keys through the desktop's translator: Tab shows a yellow ring round the button, over the
// picture that lies above it, and Enter touches the button where a finger would.
TEST_F(SdlRender, TheFocusRingIsDrawnOverEverythingAndEnterIsATouchOnTheButton) {
    engine::View::createShared()->setFrameSize(800, 480);
    engine::Director::instance().setView(engine::View::shared());
    engine::Director::instance().runWithScene(static_cast<engine::Scene*>(scene_.get()));
    auto* menu = engine::Menu::create();
    scene_->addChild(menu);
    auto* button = engine::ImageButton::create("green.png", "green.png", [](engine::Node*) {});
    button->setPosition(100, 100);
    button->setScale(4);  // world box 80..120 × 80..120
    menu->addChild(button);
    auto* above = sprite("redblue.png", 80, 100, nullptr, 5);  // covers x 60..99, y 90..109
    above->setScaleY(3);

    engine::sdl::InputTranslator keys;
    std::vector<engine::InputEvent> out;
    auto press = [&](SDL_Keycode sym, Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        keys.translate(e, {800, 480}, out);
    };
    draw();
    EXPECT_TRUE(near(at(76, 100), 255, 0, 0)) << "no ring before a key";
    press(SDLK_TAB, SDL_KEYDOWN);
    press(SDLK_TAB, SDL_KEYUP);
    draw();
    EXPECT_TRUE(near(at(76, 100), 255, 214, 0)) << "the ring, over the picture above the button";
    EXPECT_TRUE(near(at(100, 76), 255, 214, 0));
    EXPECT_TRUE(near(at(100, 100), 0, 255, 0)) << "the button itself shows through";
    EXPECT_TRUE(out.empty()) << "the first key only shows the ring";

    press(SDLK_RETURN, SDL_KEYDOWN);
    press(SDLK_RETURN, SDL_KEYUP);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, engine::InputEvent::Type::TouchDown);
    EXPECT_EQ(out[1].type, engine::InputEvent::Type::TouchUp);
    // The button's middle is under the picture above it, but that picture takes no touch.
    EXPECT_EQ(out[0].location, engine::Vec2(100, 380));
    EXPECT_EQ(out[1].location, out[0].location);
}

}  // namespace
