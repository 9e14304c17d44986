// SDL events as the game's input: touches in window pixels, the back key, background/foreground.

#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/sdl_input.h"

namespace {

using engine::InputEvent;
using Type = engine::InputEvent::Type;

// Builds a button event with all other fields zero. Passing SDL_TOUCH_MOUSEID as which marks it as
// a mouse event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Carries no button state, so whether a motion counts as a drag depends on the button events
// translated before it.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the pixel positions of the
// mouse events above.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks the events a held key goes on sending after the first press.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The parts of an input event these tests compare, in a form that can be listed in braces as
// expected values.
struct Seen {
    Type type;
    int id;
    float x, y;
};

// One translator handles the whole list, so a held button, finger ids and the background state
// carry over from event to event. Each call starts with a fresh one, which keeps the tests
// independent. The size matters only where positions are scaled to the window.
std::vector<Seen> translate(const std::vector<SDL_Event>& events, engine::Size size = {800, 480}) {
    engine::sdl::InputTranslator translator;
    std::vector<InputEvent> out;
    for (const auto& e : events) translator.translate(e, size, out);
    std::vector<Seen> seen;
    for (const auto& e : out) seen.push_back({e.type, e.touchId, e.location.x, e.location.y});
    return seen;
}

// The size check comes first and leaves this helper on a mismatch, so the loop cannot index past
// the shorter list.
void expectSeen(const std::vector<Seen>& seen, const std::vector<Seen>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].type, expected[i].type);
        EXPECT_EQ(seen[i].id, expected[i].id);
        EXPECT_FLOAT_EQ(seen[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(seen[i].y, expected[i].y);
    }
}

// Seven events give three touches, all with id 0. The right button goes down in the middle of the
// drag to show that it neither starts a touch nor ends the one under way.
TEST(SdlInput, TheLeftMouseButtonIsATouchAndOnlyDragsMove) {
    expectSeen(translate({
                   mouseMotion(5, 5),                                     // hovering: nothing
                   mouseButton(SDL_MOUSEBUTTONDOWN, 400, 320),
                   mouseMotion(410, 300),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),  // other buttons: nothing
                   mouseButton(SDL_MOUSEBUTTONUP, 420, 290),
                   mouseMotion(430, 280),                                 // released: nothing
                   mouseButton(SDL_MOUSEBUTTONUP, 430, 280),              // no second up
               }),
               {{Type::TouchDown, 0, 400, 320}, {Type::TouchMove, 0, 410, 300}, {Type::TouchUp, 0, 420, 290}});
}

// The 1000 × 600 window makes the scaling visible: (0.5, 0.25) becomes (500, 150). Finger 77 takes
// id 1 and finger 99 id 2; lifting 77 frees id 1, which finger 55 then gets. Ids start at 1 here,
// as 0 is the mouse's.
TEST(SdlInput, FingersAreTouchesInWindowPixelsAndMouseCopiesOfThemAreDropped) {
    expectSeen(translate({
                   finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 400, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   finger(SDL_FINGERDOWN, 99, 0.0f, 1.0f),
                   finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f),
                   finger(SDL_FINGERUP, 77, 0.75f, 0.5f),
                   finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f),  // takes the lowest free id again
                   finger(SDL_FINGERMOTION, 12, 0.3f, 0.3f),  // never went down: nothing
               }, {1000, 600}),
               {{Type::TouchDown, 1, 500, 150},
                {Type::TouchDown, 2, 0, 600},
                {Type::TouchMove, 1, 750, 300},
                {Type::TouchUp, 1, 750, 300},
                {Type::TouchDown, 1, 100, 60}});
}

// Six key presses give three events: the repeated Escape is dropped, and Space and Return produce
// nothing in a fresh translator. Back key events carry id 0 and position (0, 0).
TEST(SdlInput, EscapeBackspaceAndTheBackKeyAreTheBackKeyOncePerPress) {
    expectSeen(translate({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_BACKSPACE), key(SDLK_AC_BACK),
                          key(SDLK_SPACE), key(SDLK_RETURN)}),
               {{Type::BackKey, 0, 0, 0}, {Type::BackKey, 0, 0, 0}, {Type::BackKey, 0, 0, 0}});
}

// Only changes of state are reported. Losing focus gives Background, so the minimise after it adds
// nothing; restoring gives Foreground, so the focus gain after it adds nothing. The last two
// events show that minimising alone and regaining focus alone are each enough.
TEST(SdlInput, MinimisingOrLosingFocusIsOneMoveToTheBackgroundAndRestoringComesBack) {
    expectSeen(translate({
                   window(SDL_WINDOWEVENT_FOCUS_GAINED),  // at start-up: already in front
                   window(SDL_WINDOWEVENT_FOCUS_LOST),
                   window(SDL_WINDOWEVENT_MINIMIZED),
                   window(SDL_WINDOWEVENT_RESTORED),
                   window(SDL_WINDOWEVENT_FOCUS_GAINED),
                   window(SDL_WINDOWEVENT_MINIMIZED),
                   window(SDL_WINDOWEVENT_FOCUS_GAINED),
               }),
               {{Type::Background, 0, 0, 0},
                {Type::Foreground, 0, 0, 0},
                {Type::Background, 0, 0, 0},
                {Type::Foreground, 0, 0, 0}});
}

}  // namespace
