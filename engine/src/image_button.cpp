#include "engine/menu.h"

#include "engine/texture_cache.h"

namespace engine {

ImageButton* ImageButton::create(const std::string& normalImage, const std::string& pressedImage, NodeCallback callback) {
    ImageButton* b = adopt(new ImageButton());
    b->normalName_ = normalImage;
    b->pressedName_ = pressedImage;
    b->normalTexture_ = TextureCache::instance().get(normalImage);
    b->pressedTexture_ = pressedImage.empty() ? b->normalTexture_ : TextureCache::instance().get(pressedImage);
    b->callback_ = std::move(callback);
    b->setContentSize({static_cast<float>(b->normalTexture_->width()), static_cast<float>(b->normalTexture_->height())});
    return b;
}

void ImageButton::activate() {
    if (!callback_) return;
    // The callback may clear the layer that holds this button: keep it (and the callback) alive.
    std::shared_ptr<Node> keep = shared_from_this();
    NodeCallback fn = callback_;
    fn(this);
}

}  // namespace engine
