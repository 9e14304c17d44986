// The parent's way out of a kiosk: Ctrl+Shift+Q held together, and nothing else, for two seconds.

#include <gtest/gtest.h>

#include <vector>

#include "kiosk.h"

namespace {

// Timed key events are played into a desktop::ExitGesture by endsAt(), which moves a pretend clock
// forward and returns the first time at which done() holds, or -1 if it doesn't by the limit.
// Nothing waits in real time. A key list must be in time order, because only its next entry is
// looked at.
struct Key {
    double at;
    Uint32 type;  // SDL_KEYDOWN, SDL_KEYUP, or SDL_WINDOWEVENT for a lost focus
    SDL_Keycode sym;
    Uint16 mod;
    Uint8 repeat;
};

constexpr Uint16 kCtrlShift = KMOD_LCTRL | KMOD_LSHIFT;

// Feeds the keys and says when (if ever, up to `until`) the gesture was done, in steps of 0.1 s.
double endsAt(const std::vector<Key>& keys, double until = 10) {
    desktop::ExitGesture gesture;
    std::size_t next = 0;
    // Counting whole ticks and dividing keeps rounding errors from adding up: tick 22 gives
    // exactly the double 2.2 that a case expects.
    for (int tick = 0; tick <= int(until * 10); ++tick) {
        const double now = tick / 10.0;
        // Everything due by now is fed before done() is asked. The tiny slack keeps rounding from
        // pushing an event to the next tick.
        for (; next < keys.size() && keys[next].at <= now + 1e-9; ++next) {
            SDL_Event e{};
            e.type = keys[next].type;
            if (e.type == SDL_WINDOWEVENT) {
                // SDL_Event is a union, so the window and key fields share memory and only the set
                // that fits the type is filled in.
                e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            } else {
                e.key.keysym.sym = keys[next].sym;
                e.key.keysym.mod = keys[next].mod;
                e.key.repeat = keys[next].repeat;
            }
            gesture.see(e, keys[next].at);
        }
        if (gesture.done(now)) return now;
    }
    return -1;
}

TEST(KioskExit, OnlyCtrlShiftQHeldForTwoSecondsEndsIt) {
    const Key ctrl{0.0, SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL, 0};
    const Key shift{0.1, SDL_KEYDOWN, SDLK_LSHIFT, kCtrlShift, 0};
    const Key q{0.2, SDL_KEYDOWN, SDLK_q, kCtrlShift, 0};
    struct Case {
        const char* what;
        std::vector<Key> keys;
        double endsAt;
    };
    // The two seconds run from Q at 0.2, so the gesture ends at 2.2; the auto-repeat at 1.0 must
    // not restart them. After the slip, Q at 3.0 gives 5.0.
    const Case cases[] = {
        {"held two seconds", {ctrl, shift, q, {1.0, SDL_KEYDOWN, SDLK_q, kCtrlShift, 1}}, 2.2},
        {"Q alone", {{0.0, SDL_KEYDOWN, SDLK_q, 0, 0}}, -1},
        {"Ctrl+Q without Shift", {ctrl, {0.2, SDL_KEYDOWN, SDLK_q, KMOD_LCTRL, 0}}, -1},
        {"let go of Q too soon", {ctrl, shift, q, {2.1, SDL_KEYUP, SDLK_q, kCtrlShift, 0}}, -1},
        {"let go of Shift too soon", {ctrl, shift, q, {1.5, SDL_KEYUP, SDLK_LSHIFT, KMOD_LCTRL, 0}}, -1},
        {"another key meanwhile", {ctrl, shift, q, {1.0, SDL_KEYDOWN, SDLK_a, kCtrlShift, 0}}, -1},
        {"the window lost the focus", {ctrl, shift, q, {1.0, SDL_WINDOWEVENT, 0, 0, 0}}, -1},
        {"pressed again after a slip counts from then",
         {ctrl, shift, q, {1.0, SDL_KEYUP, SDLK_q, kCtrlShift, 0}, {3.0, SDL_KEYDOWN, SDLK_q, kCtrlShift, 0}},
         5.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(endsAt(c.keys), c.endsAt) << c.what;
}

}  // namespace
