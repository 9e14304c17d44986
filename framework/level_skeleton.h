#pragma once
// What every level builder shares: the background fit scale, design points, parking, the back
// button, and small makers for photos and menus that apply the fit and place in one call.

#include <string>
#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/menu.h"
#include "engine/sprite.h"

/// The back button of the level now shown.
extern engine::ImageButton* Level_Btn_Back;

namespace level {

/// A page's background fit scale: window size over the background image's own size, per axis.
struct Fit {
    float x = 1;
    float y = 1;
};

/// The fit of a background sprite (1, 1 when its image is missing, so nothing becomes infinite).
Fit fitOf(const engine::Node* background);
/// Applies the fit, times `factor` (applied in double precision, then rounded to float).
void applyFit(engine::Node* node, const Fit& fit, double factor = 1.0);

/// Pixel position of a design point: (x·w1, y·h1) in single precision.
engine::Vec2 design(float x, float y);

/// The usual park point, far off any screen.
inline constexpr engine::Vec2 kPark{5000, 5000};
inline void park(engine::Node* node, engine::Vec2 where = kPark) { node->setPosition(where); }

/// Steps 2 to 6 of a level build (the caller clears its own flags first): clears the layer, stops
/// effects, sets currentLevel, reads the window size, plays the prompt (page state 3), then adds
/// the background at the window centre with its fit scale. Returns the background.
engine::Sprite* begin(HelloWorld* layer, int levelNumber, const std::string& background);

/// The start of a stage of levels 42 and 46: as begin(), but the stage stores page state 3
/// itself and speaks its own prompt "LevelN_Sound_<stage>.mp3" instead of playLevelMusic.
/// With a background image it adds it as begin() does and returns it.
engine::Sprite* beginStage(HelloWorld* layer, int levelNumber, int stage, const std::string& background = {});
/// Stage A's full-screen picture: a button without callback, alone in a menu, centred and fitted
/// by its own image. Returns that fit.
Fit stageCover(HelloWorld* layer, const std::string& image);

/// Asks for level n's pictures ("LevelN_...png") ahead of its build.
void prefetchPictures(int levelNumber);

/// The full-screen background sprite of a page or level, fitted, centred, added at z-order 0.
engine::Sprite* addBackground(HelloWorld* layer, const std::string& image);

/// A sprite photo: fit, design position, added to the layer at z-order 0.
engine::Sprite* sprite(HelloWorld* layer, const std::string& image, const Fit& fit, float x, float y);

/// An image-button photo (normal = pressed image) with a callback on the layer; not yet in a menu.
template <class Method>
engine::ImageButton* button(HelloWorld* layer, const std::string& image, const Fit& fit, float x, float y,
                            Method method) {
    auto* b = engine::ImageButton::create(image, image, layer, method);
    b->setPosition(design(x, y));
    applyFit(b, fit);
    return b;
}
/// An image button without callback: a picture that swallows taps.
engine::ImageButton* picture(const std::string& image, const Fit& fit, float x, float y);

/// The level's back button: its image by page of the level, `Level_Back` as callback, `factor`
/// times the fit scale, at a design point. Stored in Level_Btn_Back.
engine::ImageButton* backButton(HelloWorld* layer, const Fit& fit, double factor, float x, float y);

/// A menu of the items at the origin, added to the layer at z-order 0.
engine::Menu* menu(HelloWorld* layer, std::vector<engine::ImageButton*> items);

/// "Level_Back_1.png" for levels 1–20, "_2" for 21–40, "_3" for 41–60.
std::string backImageFor(int levelNumber);

}  // namespace level
