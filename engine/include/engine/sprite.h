#pragma once
// A picture: an image file or a frame of a loaded atlas, drawn centred on its position.

#include <string>

#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
public:
    /// From an image in the resource folder; a missing image logs once and gives a 0 × 0 sprite.
    static Sprite* create(const std::string& imageFile);
    /// From a frame of a loaded atlas; an unknown frame logs once and gives a 0 × 0 sprite.
    static Sprite* createWithFrameName(const std::string& frameName);
    static Sprite* createWithFrame(const SpriteFramePtr& frame);

    const char* kind() const override { return "sprite"; }
    bool anchoredAtCentre() const override { return true; }

    /// Shows another frame (frame animations use this); content size follows the frame.
    void setFrame(const SpriteFramePtr& frame);
    /// Image file name, or the frame name of the frame now shown.
    const std::string& imageName() const { return imageName_; }
    const TexturePtr& texture() const { return texture_; }
    /// Source rectangle in the texture (top-left origin).
    Rect textureRect() const { return textureRect_; }

protected:
    Sprite() = default;

private:
    std::string imageName_;
    TexturePtr texture_;
    Rect textureRect_;
};

}  // namespace engine
