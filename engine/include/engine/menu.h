#pragma once
// Image buttons and the menus that hold them.
//
// Touch rules: a menu sees a touch before the layer does, topmost menu first. It claims a touch
// that begins inside the drawn rectangle of an enabled, visible item while the menu itself is
// visible (the item drawn on top wins where items overlap). A claimed touch never reaches the
// layer. The item shows its pressed image while the touch is over it; its callback runs on
// touch-up over the same item. An item made without a callback still claims the touch.

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class ImageButton : public Node {
public:
    /// `callback` may be empty: the button then swallows taps and does nothing.
    static ImageButton* create(const std::string& normalImage, const std::string& pressedImage,
                               NodeCallback callback = {});
    template <class T, class Base>
    static ImageButton* create(const std::string& normalImage, const std::string& pressedImage, T* target,
                               void (T::*method)(Base*)) {
        return create(normalImage, pressedImage, bindCallback(target, method));
    }

    const char* kind() const override { return "button"; }
    bool anchoredAtCentre() const override { return true; }

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    /// Runs the callback with this button as the sender (what a tap does).
    void activate();

    void setPressed(bool p) { pressed_ = p; }
    bool isPressed() const { return pressed_; }
    const std::string& normalImage() const { return normalName_; }
    const std::string& pressedImage() const { return pressedName_; }
    /// The texture drawn now (pressed image while pressed).
    const TexturePtr& currentTexture() const { return pressed_ ? pressedTexture_ : normalTexture_; }

protected:
    ImageButton() = default;

private:
    std::string normalName_, pressedName_;
    TexturePtr normalTexture_, pressedTexture_;
    NodeCallback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

class Menu : public Node {
public:
    /// A menu at the origin holding the items in order (null items are skipped).
    static Menu* create(std::vector<ImageButton*> items = {});
    const char* kind() const override { return "menu"; }

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    /// The item a touch at `world` would hit, or null (the rules above, without visibility of ancestors).
    ImageButton* itemAt(Vec2 world) const;

protected:
    Menu() = default;

private:
    bool enabled_ = true;
};

}  // namespace engine
