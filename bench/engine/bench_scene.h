#pragma once
// A clean headless engine with a running scene and one layer, over a folder of real images.

#include <string>

#include "engine/headless.h"
#include "engine/layer.h"

namespace enginebench {

class BenchScene {
public:
    BenchScene();
    ~BenchScene();
    engine::headless::HeadlessPlatform& platform() { return *platform_; }
    engine::Layer* layer() const { return layer_; }

private:
    std::string dir_;
    engine::headless::HeadlessPlatform* platform_ = nullptr;
    engine::Layer* layer_ = nullptr;
};

/// Images present in the folder: "photo.png" (120 × 90), "button.png" (60 × 40), "bg.png" (800 × 480).
constexpr const char* kPhoto = "photo.png";
constexpr const char* kButton = "button.png";

}  // namespace enginebench
