// One set of touch handlers for the whole game, dispatching on the level now shown. Each starts
// with the menu-track guard, so touches on the title page and the level select never count as
// level input.
#include "core/HelloWorld.h"
#include "core/globals.h"
#include "framework/sound.h"
#include "mechanics/drag_drop.h"
#include "mechanics/menu_track.h"
#include "mechanics/missed_taps.h"
#include "mechanics/touch_point.h"

namespace {

// The drag member of the level now shown, unless it is solved.
const drag::Member* activeDragLevel() {
    const drag::Member* m = drag::member(currentLevel);
    return m && !*m->solved ? m : nullptr;
}

}  // namespace

void HelloWorld::onTouchesBegan(const engine::TouchSet& touches) {
    if (menuTrackPlaying()) return;
    const touch::Point at = touch::of(touches);
    if (const drag::Member* m = activeDragLevel()) drag::touchDown(*m, at);
}

void HelloWorld::onTouchesMoved(const engine::TouchSet& touches) {
    if (menuTrackPlaying()) return;
    const touch::Point at = touch::of(touches);
    if (const drag::Member* m = activeDragLevel()) drag::touchMove(*m, at);
}

void HelloWorld::onTouchesEnded(const engine::TouchSet& touches) {
    if (menuTrackPlaying()) return;
    const touch::Point at = touch::of(touches);
    if (miss::counts(currentLevel)) {
        sound::play(sound::Wrong);
        Anim_cross(static_cast<float>(at.x), static_cast<float>(at.y));
        return;
    }
    if (const drag::Member* m = activeDragLevel()) drag::touchUp(this, *m, at);
}

void HelloWorld::onTouchesCancelled(const engine::TouchSet&) {
    if (const drag::Member* m = activeDragLevel()) drag::touchCancelled(*m);
}
