// The GLES2 renderer draws what the SDL renderer draws. Both get the same draw list, each with
// its own textures of the same files; the frames are compared at probe points: grid points where
// the SDL frame is flat around the point (so the renderers' different filtering, nearest against
// linear, cannot matter), within a small tolerance. Synthetic scenes cover the transforms; the
// game's own pages and every level cover what players see.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/atlas_cache.h"
#include "engine/director.h"
#include "engine/gles2/offscreen.h"
#include "engine/headless.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/view.h"
#include "probe.h"
#include "program.h"
#include "scene_renderer.h"

#ifdef PP_WITH_GAME
#include "../game/solver/level_entry.h"
#include "core/globals.h"
#endif

namespace {

// llvmpipe rasterises on the calling thread: its pool threads, still winding down at exit, can
// take LeakSanitizer's end-of-run scan down with them. Set before the first EGL call.
const bool kOneRasterThread = setenv("LP_NUM_THREADS", "0", /*overwrite=*/0) == 0;

// A frame as RGBA rows, top row first.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Both renderers side by side, drawing lists made on any platform: each texture of a list is
// loaded again, by file name, into each renderer.
class TwoRenderers {
public:
    TwoRenderers(int width, int height) : gl_(width, height), width_(width), height_(height) {
        engine::sdl::PlatformConfig config;
        config.width = width;
        config.height = height;
        config.offscreen = true;
        config.silentAudio = true;
        sdl_ = std::make_unique<engine::sdl::SdlPlatform>(config);
    }
    ~TwoRenderers() { forgetTextures(); }

    std::string problem() const {
        if (!gl_.ok()) return "GLES2 offscreen: " + gl_.error();
        if (!sdl_->ok()) return "SDL offscreen: " + sdl_->error();
        return "";
    }
    std::string glRenderer() const { return gl_.glRenderer(); }

    void draw(const std::vector<engine::DrawItem>& items, Frame& sdlFrame, Frame& glFrame) {
        std::vector<engine::DrawItem> forSdl = items, forGl = items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Copies& copies = texturesOf(*items[i].texture);
            forSdl[i].texture = copies.sdl.get();
            forGl[i].texture = copies.gl.get();
        }
        SDL_Renderer* renderer = sdl_->renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        sdlDrawn_ = engine::sdl::drawItems(renderer, forSdl, height_);
        glDrawn_ = gl_.drawItems(forGl);

        sdlFrame = {width_, height_, std::vector<std::uint8_t>(std::size_t(width_) * height_ * 4)};
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, sdlFrame.rgba.data(), width_ * 4);
        glFrame = {width_, height_, gl_.readFrame()};
    }
    int sdlDrawn() const { return sdlDrawn_; }
    int glDrawn() const { return glDrawn_; }
    int glDrawCalls() { return gl_.renderer().lastDrawCalls(); }

    /// Releases every copy made so far (between levels, so memory stays small).
    void forgetTextures() {
        for (auto& [name, copies] : copies_) {
            release(copies.sdl, *sdl_);
            release(copies.gl, gl_);
        }
        copies_.clear();
    }

private:
    struct Copies {
        std::unique_ptr<engine::Texture> sdl, gl;
    };
    static void release(std::unique_ptr<engine::Texture>& texture, engine::Platform& platform) {
        if (!texture) return;
        if (texture->handle()) platform.releaseImage(texture->handle());
        texture->reset(0, 0, nullptr);  // the copy must not release through the installed platform
        texture.reset();
    }
    static std::unique_ptr<engine::Texture> load(engine::Platform& platform, const std::string& name) {
        int w = 0, h = 0;
        void* handle = nullptr;
        if (!platform.loadImage(engine::resourcePath(name), w, h, handle)) w = h = 0;
        return std::make_unique<engine::Texture>(name, w, h, handle);
    }
    Copies& texturesOf(const engine::Texture& texture) {
        Copies& copies = copies_[texture.name()];
        if (!copies.sdl) {
            copies.sdl = load(*sdl_, texture.name());
            copies.gl = load(gl_, texture.name());
        }
        return copies;
    }

    engine::gles2::OffscreenPlatform gl_;
    std::unique_ptr<engine::sdl::SdlPlatform> sdl_;
    int width_, height_;
    std::map<std::string, Copies> copies_;
    int sdlDrawn_ = 0, glDrawn_ = 0;
};

struct Comparison {
    int probes = 0;
    std::vector<std::string> misses;
};

// Grid points whose 5 × 5 neighbourhood in the SDL frame is flat (every channel within `flatness`)
// must show the same colour in the GLES2 frame, within `tolerance`; all but one in 500 do.
Comparison compare(const Frame& sdl, const Frame& gl, int step = 5, int flatness = 6, int tolerance = 6) {
    Comparison result;
    for (int y = 2; y < sdl.height - 2; y += step)
        for (int x = 2; x < sdl.width - 2; x += step) {
            const std::uint8_t* centre = sdl.at(x, y);
            bool flat = true;
            for (int dy = -2; dy <= 2 && flat; ++dy)
                for (int dx = -2; dx <= 2 && flat; ++dx) {
                    const std::uint8_t* p = sdl.at(x + dx, y + dy);
                    for (int c = 0; c < 3; ++c) flat = flat && std::abs(p[c] - centre[c]) <= flatness;
                }
            if (!flat) continue;
            ++result.probes;
            const std::uint8_t* seen = gl.at(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(seen[c] - centre[c]));
            if (worst > tolerance && result.misses.size() < 8)
                result.misses.push_back("(" + std::to_string(x) + "," + std::to_string(y) + ") SDL " +
                                        std::to_string(centre[0]) + "," + std::to_string(centre[1]) + "," +
                                        std::to_string(centre[2]) + " GLES2 " + std::to_string(seen[0]) + "," +
                                        std::to_string(seen[1]) + "," + std::to_string(seen[2]));
            else if (worst > tolerance)
                result.misses.push_back("");
        }
    return result;
}

testing::AssertionResult sameAtProbes(const Frame& sdl, const Frame& gl, const std::string& what, int minimumProbes) {
    Comparison c = compare(sdl, gl);
    if (c.probes < minimumProbes)
        return testing::AssertionFailure() << what << ": only " << c.probes << " flat probe points (want "
                                           << minimumProbes << "): the frame is not what the test expects";
    // Linear filtering keeps a one-pixel detail that nearest sampling drops when a picture is
    // shrunk: a few isolated probes may see it. A wrong transform or blend moves thousands.
    if (c.misses.size() * 500 <= std::size_t(c.probes)) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    failure << what << ": " << c.misses.size() << " of " << c.probes << " probes differ:";
    for (const std::string& miss : c.misses)
        if (!miss.empty()) failure << " " << miss;
    return failure;
}

class SyntheticScene : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = probe::makeTempDir("gles2");
        probe::writeBands(dir_ + "/redblue.png", 80, 40, {{40, 0xffff0000}, {80, 0xff0000ff}}, 0xffffffff);
        probe::writeBands(dir_ + "/green.png", 30, 30, {{30, 0xff00ff00}});
        probe::writeBands(dir_ + "/veil.png", 40, 40, {{40, 0x80ffffff}});
        probe::writeBands(dir_ + "/atlas.png", 60, 30, {{30, 0xffffff00}, {60, 0xff00ffff}}, 0xff808080);
        probe::writeTwoFrameAtlas(dir_, 30);
        headless_ = std::make_unique<engine::headless::HeadlessPlatform>(engine::Size{800, 480}, dir_);
        scene_ = engine::Scene::create()->shared_from_this();
    }
    void TearDown() override {
        scene_.reset();
        headless_.reset();
        engine::setResourceRoot("resources");
        std::filesystem::remove_all(dir_);
    }
    engine::Sprite* sprite(const std::string& image, float x, float y, engine::Node* parent = nullptr) {
        auto* s = engine::Sprite::create(image);
        s->setPosition(x, y);
        (parent ? parent : scene_.get())->addChild(s);
        return s;
    }
    std::vector<engine::DrawItem> items() const {
        std::vector<engine::DrawItem> out;
        engine::collectDrawItems(*scene_, {800, 480}, out);
        return out;
    }

    std::string dir_;
    std::unique_ptr<engine::headless::HeadlessPlatform> headless_;
    std::shared_ptr<engine::Node> scene_;
};

TEST_F(SyntheticScene, TransformsOpacityOrderAndAtlasFramesMatchTheSdlRenderer) {
    sprite("redblue.png", 100, 400);
    auto* wide = sprite("redblue.png", 300, 400);
    wide->setScaleX(2.5f);
    wide->setScaleY(1.5f);
    sprite("redblue.png", 550, 380)->setRotation(90);
    sprite("redblue.png", 700, 380)->setRotation(45);
    auto* flipped = sprite("redblue.png", 100, 250);
    flipped->setScaleX(-1);
    sprite("redblue.png", 250, 250)->setScaleY(-2);
    auto* parent = sprite("redblue.png", 420, 250);
    parent->setScale(1.5f);
    parent->setRotation(30);
    sprite("green.png", 0, 0, parent);  // centred on the parent's lower-left corner, turned with it
    auto* faded = engine::Node::create();
    faded->setOpacity(128);
    scene_->addChild(faded);
    sprite("green.png", 600, 250, faded);
    sprite("green.png", 650, 250, faded)->setOpacity(128);
    sprite("redblue.png", 100, 100);
    sprite("veil.png", 100, 100);  // half-transparent white over red and blue
    sprite("green.png", 120, 100)->setVisible(false);
    ASSERT_TRUE(engine::AtlasCache::instance().load("atlas.plist"));
    auto* frame = engine::Sprite::createWithFrameName("right.png");
    frame->setPosition(300, 100);
    frame->setScale(2);
    scene_->addChild(frame);
    auto* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    scene_->addChild(menu);
    auto* button = engine::ImageButton::create("green.png", "redblue.png");
    button->setPosition(500, 100);
    button->setScale(2);
    menu->addChild(button);
    sprite("redblue.png", 5000, 5000);  // parked: drawn by neither

    TwoRenderers renderers(800, 480);
    ASSERT_EQ(renderers.problem(), "");
    Frame sdl, gl;
    renderers.draw(items(), sdl, gl);
    EXPECT_EQ(renderers.glDrawn(), renderers.sdlDrawn());
    EXPECT_TRUE(sameAtProbes(sdl, gl, "synthetic scene", 10000)) << renderers.glRenderer();
    // Red beside blue, half-white over them: the colours themselves, not only agreement.
    const std::uint8_t* veiledRed = gl.at(90, 480 - 100);
    EXPECT_NEAR(veiledRed[0], 255, 2);
    EXPECT_NEAR(veiledRed[1], 128, 3);
    const std::uint8_t* halfGreen = gl.at(600, 480 - 250);
    EXPECT_NEAR(halfGreen[1], 128, 3);
    const std::uint8_t* quarterGreen = gl.at(650, 480 - 250);
    EXPECT_NEAR(quarterGreen[1], 64, 3);
}

TEST_F(SyntheticScene, PicturesOfOneTextureShareADrawCall) {
    for (int i = 0; i < 50; ++i) sprite("green.png", 20.0f + 15 * i, 240);
    sprite("redblue.png", 400, 100);
    sprite("green.png", 400, 50);
    TwoRenderers renderers(800, 480);
    ASSERT_EQ(renderers.problem(), "");
    Frame sdl, gl;
    renderers.draw(items(), sdl, gl);
    EXPECT_EQ(renderers.glDrawn(), 52);
    EXPECT_EQ(renderers.glDrawCalls(), 3);  // 50 greens, the red-blue, one green again
    EXPECT_TRUE(sameAtProbes(sdl, gl, "row of pictures", 5000));
}

TEST_F(SyntheticScene, ALostContextComesBackThroughTheSurfaceSteps) {
    sprite("redblue.png", 400, 240)->setScale(3);
    engine::gles2::OffscreenPlatform gl(800, 480);
    ASSERT_TRUE(gl.ok()) << gl.error();
    // The scene's textures are the headless ones; give the GLES2 platform its own.
    int w = 0, h = 0;
    void* handle = nullptr;
    ASSERT_TRUE(gl.loadImage(engine::resourcePath("redblue.png"), w, h, handle));
    engine::Texture texture("redblue.png", w, h, handle);
    std::vector<engine::DrawItem> list = items();
    list[0].texture = &texture;
    auto red = [&] {
        gl.drawItems(list);
        return gl.readFrame()[(std::size_t(240) * 800 + 330) * 4];
    };
    ASSERT_EQ(red(), 255);

    ASSERT_TRUE(gl.loseContext());
    for (auto step : {engine::GraphicsStep::ReinitPrimitives, engine::GraphicsStep::InvalidateState,
                      engine::GraphicsStep::ReloadShaders})
        gl.graphicsStep(step);
    EXPECT_EQ(red(), 0) << "a texture of the lost context must not be drawn";
    gl.releaseImage(handle);  // what the texture cache's reload does first: no GL call on a stale name
    ASSERT_TRUE(gl.loadImage(engine::resourcePath("redblue.png"), w, h, handle));
    texture.reset(w, h, handle);
    gl.graphicsStep(engine::GraphicsStep::RestoreDefaults);
    EXPECT_EQ(red(), 255);
    gl.releaseImage(handle);
    texture.reset(0, 0, nullptr);
}

#ifdef PP_WITH_GAME

// The game as it runs on the headless driver; every frame compared is its draw list. The game's
// globals live for the process, and each test gets its own.
class GamePages : public ::testing::Test {
protected:
    void compareNow(TwoRenderers& renderers, const std::string& what, int minimumProbes = 3000) {
        Frame sdl, gl;
        renderers.draw(driver_->platform().lastDrawList(), sdl, gl);
        ASSERT_GT(renderers.sdlDrawn(), 0) << what;
        EXPECT_EQ(renderers.glDrawn(), renderers.sdlDrawn()) << what;
        EXPECT_TRUE(sameAtProbes(sdl, gl, what, minimumProbes));
    }

    // Every level of a level-select page as it shows one second after it opened.
    void everyLevelOfPage(int page) {
        driver_ = std::make_unique<GameDriver>();
        TwoRenderers renderers(800, 480);
        ASSERT_EQ(renderers.problem(), "");
        for (int level = page * 20 - 19; level <= page * 20; ++level) {
            if (level == page * 20 - 19) {
                enterLevel(*driver_, level);
            } else {
                driver_->back();
                driver_->advance(0.5);
                (driver_->layer()->*levelButtonCallback[(level - 1) / 20][(level - 1) % 20])(nullptr);
                driver_->frame();
            }
            driver_->advance(1.0);
            ASSERT_EQ(Page_status, 3) << "level " << level;
            compareNow(renderers, "level " + std::to_string(level));
            renderers.forgetTextures();
        }
    }

    std::unique_ptr<GameDriver> driver_;
};

class GamePagesAtSize : public GamePages, public testing::WithParamInterface<engine::Size> {};

TEST_P(GamePagesAtSize, TitlePageAndLevelSelect) {
    const engine::Size window = GetParam();
    const std::string shape = std::to_string(int(window.width)) + "x" + std::to_string(int(window.height));
    driver_ = std::make_unique<GameDriver>(window);
    TwoRenderers renderers(int(window.width), int(window.height));
    ASSERT_EQ(renderers.problem(), "");
    driver_->boot();
    driver_->advance(1.0);
    compareNow(renderers, "title page " + shape);
    driver_->tapDesign(400, 160);  // the start button
    driver_->advance(2.0);
    ASSERT_EQ(Page_status, 2);
    compareNow(renderers, "level select " + shape);
}
INSTANTIATE_TEST_SUITE_P(WindowShapes, GamePagesAtSize,
                         testing::Values(engine::Size{800, 480}, engine::Size{1280, 720}, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });

TEST_F(GamePages, EveryLevelOfPage1) { everyLevelOfPage(1); }
TEST_F(GamePages, EveryLevelOfPage2) { everyLevelOfPage(2); }
TEST_F(GamePages, EveryLevelOfPage3) { everyLevelOfPage(3); }

#endif

}  // namespace
