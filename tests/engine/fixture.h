#pragma once
// A clean engine on the headless backend, with a running scene, one layer and a private
// resource folder that tests fill with real image files.

#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/headless.h"
#include "engine/layer.h"

namespace enginetest {

constexpr double kFrame = 1.0 / 60.0;

/// A fresh folder under the test temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// Writes an opaque w × h PNG.
void writePng(const std::string& path, int w, int h);
/// Writes `text` to `path` as is.
void writeText(const std::string& path, const std::string& text);
/// The whole file as is; empty when it cannot be read.
std::string readText(const std::string& path);

/// A layer that records what reaches it.
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create() { return engine::adopt(new RecordingLayer()); }
    void onTouchesBegan(const engine::TouchSet& t) override { events.push_back("began " + where(t)); }
    void onTouchesMoved(const engine::TouchSet& t) override { events.push_back("moved " + where(t)); }
    void onTouchesEnded(const engine::TouchSet& t) override { events.push_back("ended " + where(t)); }
    void onTouchesCancelled(const engine::TouchSet& t) override { events.push_back("cancelled " + where(t)); }
    void onBackKey() override { events.push_back("back"); }
    std::vector<std::string> events;

private:
    static std::string where(const engine::TouchSet& t);
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    /// Runs whole frames.
    void advance(double seconds) { platform.advance(seconds); }
    void step() { platform.step(); }
    double now() const { return engine::Director::instance().time(); }
    /// A tap at a world pixel (origin bottom-left), one frame for down and one for up.
    void tapWorld(engine::Vec2 p);

    TempDir resources;
    engine::headless::HeadlessPlatform platform;
    engine::Scene* scene = nullptr;
    RecordingLayer* layer = nullptr;
};

}  // namespace enginetest
