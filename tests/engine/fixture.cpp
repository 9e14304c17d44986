/*
 * Gives each engine test a private folder, real files to load and a running scene. The EngineTest
 * constructor starts the headless platform on that folder, then runs a scene holding one recording
 * layer. Tests write their files there and drive the engine frame by frame, and the layer notes
 * the touches that reach it.
 */
#include "fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace enginetest {

TempDir::TempDir() {
    std::string pattern = testing::TempDir() + "engine-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) std::abort();
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void writePng(const std::string& path, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4, 200);
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) std::abort();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string RecordingLayer::where(const engine::TouchSet& t) {
    if (t.empty()) return "(none)";
    return std::to_string(static_cast<int>(t[0].location.x)) + "," + std::to_string(static_cast<int>(t[0].location.y));
}

EngineTest::EngineTest() : platform({800, 480}, resources.path()) {
    scene = engine::Scene::create();
    layer = RecordingLayer::create();
    layer->setTouchEnabled(true);
    layer->setBackKeyEnabled(true);
    scene->addChild(layer);
    engine::Director::instance().runWithScene(scene);
}

void EngineTest::tapWorld(engine::Vec2 p) {
    // Touches use view coordinates, so a world y of 100 becomes 380.
    const engine::Vec2 view(p.x, 480 - p.y);
    platform.touchDown(1, view);
    step();
    platform.touchUp(1, view);
    step();
}

}  // namespace enginetest
