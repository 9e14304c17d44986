#pragma once
// A node bound to one atlas image whose children are sprites of that image. It sits with its
// origin at its position, so a child sprite at (0, 0) is centred on the batch's position.

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& imageFile);
    const char* kind() const override { return "batch"; }
    const TexturePtr& texture() const { return texture_; }

protected:
    SpriteBatch() = default;

private:
    TexturePtr texture_;
};

}  // namespace engine
