/*
 * Each BenchScene writes its pictures into a temporary folder of its own, opens a headless
 * platform on that folder and runs a scene with one layer; destruction undoes the platform first,
 * then the folder.
 */
#include "bench_scene.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/director.h"

namespace enginebench {

namespace {
// Fills all four channels with 180, so the picture is a translucent grey.
void writePng(const std::string& path, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 180);
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) std::abort();
}
}  // namespace

BenchScene::BenchScene() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    writePng(dir_ + "/photo.png", 120, 90);
    writePng(dir_ + "/button.png", 60, 40);
    writePng(dir_ + "/bg.png", 800, 480);
    platform_ = new engine::headless::HeadlessPlatform({800, 480}, dir_);
    engine::Scene* scene = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene->addChild(layer_);
    engine::Director::instance().runWithScene(scene);
}

BenchScene::~BenchScene() {
    delete platform_;
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

}  // namespace enginebench
