/*
 * Shared reactions for levels answered by tapping photos: a wrong one shakes, a right one is
 * marked or glides away, and a second part can slide in. Callers own the flags and pass in the win
 * check, which runs after the flag is set so that it can count the new answer.
 */
#include "mechanics/tap_choice.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "framework/sound.h"
#include "mechanics/menu_track.h"

namespace tap {

namespace a = engine::actions;

// Under RightOnly a wrong photo is not held back, so it still shakes while the menu track plays.
bool blocked(Guard guard, bool rightPhoto) {
    const bool applies = guard == Guard::All || (guard == Guard::RightOnly && rightPhoto);
    return applies && menuTrackPlaying();
}

// Six moves swing 10 units to either side and a seventh returns home, 0.7 seconds in all. The
// targets are absolute, so the end point does not depend on where the photo starts.
void shake(engine::Node* photo, float homeX, float homeY) {
    const engine::Vec2 home = level::design(homeX, homeY);
    const engine::Vec2 left{home.x - 10, home.y};
    const engine::Vec2 right{home.x + 10, home.y};
    photo->runAction(
        a::sequence({a::moveTo(0.1, left), a::moveTo(0.1, right), a::moveTo(0.1, left), a::moveTo(0.1, right),
                     a::moveTo(0.1, left), a::moveTo(0.1, right), a::moveTo(0.1, home)}));
    sound::play(sound::Wrong);
}

void wrongTap(engine::Node* photo, float homeX, float homeY, Flag solved, Guard guard) {
    if (!solved && !blocked(guard, false)) shake(photo, homeX, homeY);
}

void markAndCheck(HelloWorld* layer, Flag& flag, const std::vector<Circle>& circles, WinCheck win, bool stopEffects) {
    flag = 1;
    if (stopEffects) engine::AudioEngine::instance().stopAllEffects();
    for (const Circle& c : circles) layer->Anim_circle(c.x, c.y, c.size);
    (layer->*win)();
}

// The flag test makes repeated taps harmless: circles and win check run once until the flag is
// cleared.
void markOnce(HelloWorld* layer, Flag& flag, const std::vector<Circle>& circles, WinCheck win, Guard guard,
              bool stopEffects) {
    if (flag || blocked(guard, true)) return;
    markAndCheck(layer, flag, circles, win, stopEffects);
}

void soundAndCheck(HelloWorld* layer, Flag& flag, WinCheck win) {
    flag = 1;
    sound::play(sound::Right);
    (layer->*win)();
}

void glide(HelloWorld* layer, engine::Node* photo, std::vector<engine::ActionPtr> motion, NodeMethod finished,
           GlideStart start) {
    // Stopping effects has to come before the right sound, which it would otherwise cut off.
    if (start.stopEffects) engine::AudioEngine::instance().stopAllEffects();
    if (start.rightSound) sound::play(sound::Right);
    // Appended last, so the callback runs after the whole motion.
    motion.push_back(a::callback(layer, finished));
    photo->runAction(a::sequence(std::move(motion)));
}

void slideInSecondPart(const std::vector<engine::Menu*>& menus, const char* prompt, float startY) {
    for (engine::Menu* m : menus) {
        // Menus start one window width to the right and move to the origin, which brings their
        // items to their own layout positions.
        m->setPosition(size.width, startY * h1);
        m->runAction(a::moveTo(1.5, {0, 0}));
    }
    sound::playPrompt(prompt);
}

engine::ImageButton* secondPart(HelloWorld* layer, const level::Fit& fit, const std::string& panelImage,
                                std::initializer_list<layout::ButtonRow> photos, const char* prompt) {
    engine::ImageButton* panel = level::picture(panelImage, fit, 0, 110);
    // The picture is first placed at design height 110 to get its fitted y; x is then replaced by
    // the window's centre.
    panel->setPosition(size.width / 2, panel->position().y);
    engine::Menu* panelMenu = level::menu(layer, {panel});
    engine::Menu* photoMenu = level::menu(layer, layout::buttons(layer, fit, photos));
    // Both menus get the same start and duration, so panel and photos travel together.
    slideInSecondPart({panelMenu, photoMenu}, prompt);
    return panel;
}

}  // namespace tap
