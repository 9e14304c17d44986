#pragma once
// A rectangle of a texture, as listed in an atlas frame list.

#include <memory>
#include <string>

#include "engine/texture.h"
#include "engine/types.h"

namespace engine {

class SpriteFrame {
public:
    SpriteFrame(std::string name, TexturePtr texture, Rect rectInTexture, Size originalSize)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rectInTexture), originalSize_(originalSize) {}
    /// Frame name, e.g. "cross0001.png".
    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    /// Pixel rectangle inside the texture; origin is its top-left corner (image rows go down).
    Rect rect() const { return rect_; }
    /// The frame's size as drawn (its content size).
    Size originalSize() const { return originalSize_; }

private:
    std::string name_;
    TexturePtr texture_;
    Rect rect_;
    Size originalSize_;
};
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

}  // namespace engine
