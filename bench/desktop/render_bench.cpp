// One frame of 40 sprites (scaled, turned, half of them fading) drawn by the engine's SDL platform,
// against the same 40 pictures drawn with bare SDL_RenderCopyEx calls on the same renderer, in the
// same run; the counters give both times and their ratio.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace {

constexpr int kSprites = 40;
constexpr int kPicture = 96;  // about the size of a level's photo at 800 × 480

// Centre of a sprite in the engine's coordinates, with y counted up from the bottom edge, plus its
// clockwise turn. Both drawing loops read the same values, so they draw the same picture.
struct Placement {
    float x, y, scale, degrees;
    std::uint8_t opacity;
};

Placement placement(int i) {
    // Eight columns by five rows, with centres from (60, 60) to (725, 420). Sprite 9, for example,
    // is in column 1 of row 1: x 155, y 150, scale 0.8 + 0.4 = 1.2, 81 degrees, and opacity 128
    // because 9 is odd.
    return {60.0f + float(i % 8) * 95, 60.0f + float(i / 8) * 90, 0.8f + 0.1f * float(i % 5), float(i * 9 % 360),
            std::uint8_t(i % 2 ? 128 : 255)};
}

// A round, shaded picture with a soft edge, written as PNG.
std::string writePicture() {
    std::string dir = std::filesystem::temp_directory_path() / "pp-desktop-bench";
    std::filesystem::create_directories(dir);
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, which the byte
    // writes below rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            // Distance from the centre as a fraction of the radius: 0 in the middle, 1 on the
            // inscribed circle, more in the corners.
            float d = std::hypot(x - kPicture / 2.0f, y - kPicture / 2.0f) / (kPicture / 2.0f);
            // Rows are stepped by pitch, since SDL may pad a row beyond width * 4 bytes.
            std::uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = std::uint8_t(255 * x / kPicture);
            p[1] = std::uint8_t(255 * y / kPicture);
            p[2] = 160;
            // Opaque up to d = 0.875, then fading out: d = 0.9375 gives 0.0625 * 8 = 0.5, so alpha
            // 127. The test for d >= 1 keeps a negative value out of the unsigned conversion.
            p[3] = d >= 1 ? 0 : std::uint8_t(255 * std::min(1.0f, (1 - d) * 8));
        }
    IMG_SavePNG(s, (dir + "/photo.png").c_str());
    SDL_FreeSurface(s);
    return dir;
}

void BM_FortySprites_EngineVersusRawSdl(benchmark::State& state) {
    std::string dir = writePicture();
    engine::setResourceRoot(dir);
    engine::sdl::PlatformConfig config;
    config.offscreen = true;
    config.silentAudio = true;
    engine::sdl::SdlPlatform platform(config);
    if (!platform.ok()) {
        state.SkipWithError(platform.error().c_str());
        return;
    }
    engine::setPlatform(&platform);
    // The scene goes straight to drawScene and is never run by the director, so this shared
    // pointer keeps it alive through the loop.
    std::shared_ptr<engine::Node> scene = engine::Scene::create()->shared_from_this();
    for (int i = 0; i < kSprites; ++i) {
        Placement p = placement(i);
        auto* sprite = engine::Sprite::create("photo.png");
        sprite->setPosition(p.x, p.y);
        sprite->setScale(p.scale);
        sprite->setRotation(p.degrees);
        sprite->setOpacity(p.opacity);
        scene->addChild(sprite);
    }
    SDL_Renderer* renderer = platform.renderer();
    SDL_Texture* texture = platform.textureOf(*engine::TextureCache::instance().get("photo.png"));
    auto rawFrame = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            Placement p = placement(i);
            float size = kPicture * p.scale;
            // SDL wants the top-left corner with y counted down, hence the flip from 480. Sprite 0
            // has size 96 * 0.8 = 76.8, so its corner is at (21.6, 381.6).
            SDL_FRect dst{p.x - size / 2, 480 - p.y - size / 2, size, size};
            // Alpha is state of the shared texture, not of the copy call, so it has to be set
            // again before each sprite.
            SDL_SetTextureAlphaMod(texture, p.opacity);
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, p.degrees, nullptr, SDL_FLIP_NONE);
        }
    };
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        platform.drawScene(static_cast<engine::Scene&>(*scene), false);
        auto t1 = Clock::now();
        rawFrame();
        auto t2 = Clock::now();
        double engineFrame = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += engineFrame;
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the engine's frame counts as iteration time; the bare SDL time shows up in the
        // counters alone.
        state.SetIterationTime(engineFrame);
    }
    double frames = double(state.iterations());
    state.counters["engine_us"] = engineSeconds / frames * 1e6;
    state.counters["raw_sdl_us"] = rawSeconds / frames * 1e6;
    state.counters["engine_over_raw"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
    state.counters["pictures"] = platform.picturesDrawn();
    // The scene goes while the platform is still installed, and the global platform pointer is
    // cleared before the local object it points to is destroyed.
    scene.reset();
    engine::Director::instance().reset();
    engine::setPlatform(nullptr);
    engine::setResourceRoot("resources");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FortySprites_EngineVersusRawSdl)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
