#pragma once
// Tap-choice puzzles: photos as image buttons; a right photo is rewarded once and records a
// sub-goal, a wrong photo shakes with the wrong sound. A level's callbacks apply the guards,
// then call one of the reactions here.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/action.h"
#include "framework/level_skeleton.h"
#include "mechanics/photo_table.h"

namespace tap {

/// Which callbacks of a level apply the menu-track guard.
enum class Guard { None, All, RightOnly };
/// How a right photo is rewarded.
enum class Variant { MarkAndCheck, GlideThenCelebrate, GlideThenCheck, SoundAndCheck };

/// True when the callback must do nothing now: the guard applies to it and the menu track plays.
bool blocked(Guard guard, bool rightPhoto);

/// The wrong reaction: seven 0.1 s moves, 10 pixels left and right of the home point (a design
/// point) three times and back, then the wrong sound.
void shake(engine::Node* photo, float homeX, float homeY);

/// A wrong photo's callback: shakes unless `solved` (the flag that stops it) is set or the guard
/// blocks it.
void wrongTap(engine::Node* photo, float homeX, float homeY, Flag solved, Guard guard);

/// A circle mark: design point and size factor.
struct Circle {
    float x, y, size;
};
using WinCheck = void (HelloWorld::*)();
using NodeMethod = void (HelloWorld::*)(engine::Node*);

/// Mark-and-check: set the sub-goal flag, optionally stop all effects, draw the circles, then the
/// win check.
void markAndCheck(HelloWorld* layer, Flag& flag, const std::vector<Circle>& circles, WinCheck win,
                  bool stopEffects = false);

/// A right photo's callback in the mark-and-check variant: does nothing when its flag is set or
/// the guard blocks it, else marks and checks.
void markOnce(HelloWorld* layer, Flag& flag, const std::vector<Circle>& circles, WinCheck win, Guard guard,
              bool stopEffects = false);

/// Sound-and-check: set the sub-goal flag, the right sound, the win check; no motion.
void soundAndCheck(HelloWorld* layer, Flag& flag, WinCheck win);

/// How a glide starts: stop all effects first, and whether the right sound plays.
struct GlideStart {
    bool stopEffects = true;
    bool rightSound = true;
};
/// The glide of a right photo: the start's sound rules, then `motion` on `photo` followed by a
/// call-back to `finished` (which celebrates, or marks and checks).
void glide(HelloWorld* layer, engine::Node* photo, std::vector<engine::ActionPtr> motion, NodeMethod finished,
           GlideStart start = {});

/// The second question of levels 11, 14, 35 and 60: each menu starts at (window width, startY·h1)
/// and glides to the origin in 1.5 s; the level's extra prompt plays. Level 35's panel waits at
/// 180 design units up.
void slideInSecondPart(const std::vector<engine::Menu*>& menus, const char* prompt, float startY = 110);

/// Builds a second question over the scene and slides it in as above: its panel (a picture
/// without callback at half the window width in pixels, y = 110 design) alone in a menu, then
/// the photos in a second menu, both with the level's fit. Returns the panel.
engine::ImageButton* secondPart(HelloWorld* layer, const level::Fit& fit, const std::string& panelImage,
                                std::initializer_list<layout::ButtonRow> photos, const char* prompt);

}  // namespace tap
