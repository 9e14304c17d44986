/*
 * Builds the parts that level pages have in common: a cleared layer, a fitted background, and
 * photos, buttons and menus placed by design coordinates. begin or beginStage has to run first,
 * because it sets currentLevel, which picks the back button's image, and size, from which the fit
 * is worked out. The fit is then handed to the makers, so that photos scale along with the picture
 * they belong to. Level_Back undoes it all by emptying the layer and calling initMenu.
 */
#include "framework/level_skeleton.h"

#include "engine/audio.h"
#include "core/settings_keys.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "engine/texture_cache.h"
#include "framework/anim_state.h"
#include "framework/sound.h"
#include "pages/level_select.h"

engine::ImageButton* Level_Btn_Back = nullptr;

namespace level {

Fit fitOf(const engine::Node* background) {
    const engine::Size image = background->contentSize();
    Fit fit;
    // A 1024 wide window over a 2048 wide image gives 0.5; each axis is worked out alone, so the
    // picture may be stretched.
    if (image.width > 0) fit.x = size.width / image.width;
    if (image.height > 0) fit.y = size.height / image.height;
    return fit;
}

void applyFit(engine::Node* node, const Fit& fit, double factor) {
    node->setScaleX(static_cast<float>(factor * fit.x));
    node->setScaleY(static_cast<float>(factor * fit.y));
}

engine::Vec2 design(float x, float y) { return {x * w1, y * h1}; }

engine::Sprite* addBackground(HelloWorld* layer, const std::string& image) {
    auto* bg = engine::Sprite::create(image);
    applyFit(bg, fitOf(bg));
    bg->setPosition(size.width / 2, size.height / 2);
    layer->addChild(bg, 0);
    return bg;
}

namespace {
// What every level and stage does first: an empty, silent layer for level n at the window's size.
void clearFor(HelloWorld* layer, int levelNumber) {
    layer->removeAllChildren(true);
    // A set-reward sequence started by the level select must not reach into the level.
    layer->stopAllActions();
    engine::AudioEngine::instance().stopAllEffects();
    // A cross cut off by the clear never reaches its end call-back: no mark may stay pending.
    cross_Anim_Running = 0;
    currentLevel = levelNumber;
    // Read afresh before anything is placed, as fitOf and the centring below use this global.
    size = engine::Director::instance().windowSize();
}
}  // namespace

engine::Sprite* begin(HelloWorld* layer, int levelNumber, const std::string& background) {
    clearFor(layer, levelNumber);
    layer->playLevelMusic();
    return addBackground(layer, background);
}

// Without a background it returns null, and the stage can take its fit from stageCover instead.
// Stage 3 of level 42 speaks "Level42_Sound_3.mp3".
engine::Sprite* beginStage(HelloWorld* layer, int levelNumber, int stage, const std::string& background) {
    clearFor(layer, levelNumber);
    Page_status = 3;
    auto& store = engine::Settings::instance();
    store.setInt(keys::PageStatus, 3);
    store.flush();
    sound::playPrompt("Level" + std::to_string(levelNumber) + "_Sound_" + std::to_string(stage) + ".mp3");
    return background.empty() ? nullptr : addBackground(layer, background);
}

Fit stageCover(HelloWorld* layer, const std::string& image) {
    auto* cover = engine::ImageButton::create(image, image);
    const Fit fit = fitOf(cover);
    applyFit(cover, fit);
    cover->setPosition(size.width / 2, size.height / 2);
    menu(layer, {cover});
    return fit;
}

engine::Sprite* sprite(HelloWorld* layer, const std::string& image, const Fit& fit, float x, float y) {
    auto* s = engine::Sprite::create(image);
    applyFit(s, fit);
    s->setPosition(design(x, y));
    layer->addChild(s, 0);
    return s;
}

engine::ImageButton* picture(const std::string& image, const Fit& fit, float x, float y) {
    auto* b = engine::ImageButton::create(image, image);
    b->setPosition(design(x, y));
    applyFit(b, fit);
    return b;
}

std::string backImageFor(int levelNumber) {
    const int page = levelNumber <= 20 ? 1 : levelNumber <= 40 ? 2 : 3;
    return "Level_Back_" + std::to_string(page) + ".png";
}

engine::ImageButton* backButton(HelloWorld* layer, const Fit& fit, double factor, float x, float y) {
    // Chosen from currentLevel rather than a parameter: 20 gives page 1, 21 page 2 and 41 page 3.
    const std::string image = backImageFor(currentLevel);
    Level_Btn_Back = engine::ImageButton::create(image, image, layer, &HelloWorld::Level_Back);
    applyFit(Level_Btn_Back, fit, factor);
    Level_Btn_Back->setPosition(design(x, y));
    return Level_Btn_Back;
}

engine::Menu* menu(HelloWorld* layer, std::vector<engine::ImageButton*> items) {
    auto* m = engine::Menu::create(std::move(items));
    m->setPosition(0, 0);
    layer->addChild(m, 0);
    return m;
}

}  // namespace level

void HelloWorld::Level_Back(engine::Node*) {
    removeAllChildren(true);
    auto& audio = engine::AudioEngine::instance();
    // Effects stop before the click is played; the other way round the click would be cut off too.
    audio.stopAllEffects();
    if (Music_Open) {
        audio.playEffect(sound::ButtonClick);
        audio.resumeBackgroundMusic();
    }
    initMenu();
}

void level::prefetchPictures(int levelNumber) {
    // The closing underscore keeps levels apart: "Level4_" does not match "Level42_" names. This
    // only records the request, and replaces the one before it.
    engine::TextureCache::instance().prefetchNamesStartingWith("Level" + std::to_string(levelNumber) + "_");
}
