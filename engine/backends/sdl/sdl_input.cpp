/*
 * Turns SDL events into the engine's input events, appended to the caller's list. Between calls it
 * remembers whether the left button is down, which touch id each finger holds and whether the game
 * is in the background. That memory lets it drop moves and releases that have no matching press,
 * and repeated background or foreground reports, so events must come in the order SDL delivers
 * them. Keys that work the focus go to KeyboardFocus, which gets the same output list.
 */
#include "engine/sdl/sdl_input.h"

#include <optional>

#include "engine/keyboard_focus.h"

namespace engine::sdl {

namespace {

// Tab and the arrows move the focus, Enter and Space touch what it is on (a switch for a child
// who cannot touch the screen usually sends one of these).
std::optional<FocusKey> focusKeyOf(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_TAB: return (key.keysym.mod & KMOD_SHIFT) ? FocusKey::Previous : FocusKey::Next;
        case SDLK_LEFT: return FocusKey::Left;
        case SDLK_RIGHT: return FocusKey::Right;
        case SDLK_UP: return FocusKey::Up;
        case SDLK_DOWN: return FocusKey::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return FocusKey::Activate;
        default: return std::nullopt;
    }
}

}  // namespace

void InputTranslator::touch(InputEvent::Type type, int id, float x, float y, std::vector<InputEvent>& out) {
    InputEvent e;
    e.type = type;
    e.touchId = id;
    e.location = {x, y};
    out.push_back(e);
}

// Gives a known finger its touch id. A new one gets the lowest free id from 1 up if `create` is
// set, otherwise -1. With ids 1 and 2 held, lifting the first finger frees 1, and the next finger
// down gets 1, not 3.
int InputTranslator::fingerTouch(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    auto inUse = [this](int id) {
        for (const auto& entry : fingers_)
            if (entry.second == id) return true;
        return false;
    };
    int id = 1;
    while (inUse(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void InputTranslator::translate(const SDL_Event& event, Size window, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL_TOUCH_MOUSEID marks mouse events SDL makes from a finger; letting them through
            // would report that finger twice. A press while the button already counts as down is
            // dropped, so each TouchDown gets one TouchUp.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || mouseDown_) break;
            mouseDown_ = true;
            touch(Type::TouchDown, kMouseTouch, float(event.button.x), float(event.button.y), out);
            break;
        case SDL_MOUSEMOTION:
            // Without the button held this is hovering, which a touch screen does not have.
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) break;
            touch(Type::TouchMove, kMouseTouch, float(event.motion.x), float(event.motion.y), out);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouseDown_ = false;
            touch(Type::TouchUp, kMouseTouch, float(event.button.x), float(event.button.y), out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = event.type == SDL_FINGERDOWN;
            // Only a press may create an id, so a stray move or release leaves no entry behind.
            int id = fingerTouch(event.tfinger.fingerId, down);
            if (id < 0) break;  // a finger that went down before we started watching
            Type type = down ? Type::TouchDown : event.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove;
            // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide
            // is 200. Mouse positions need no such scaling.
            touch(type, id, event.tfinger.x * window.width, event.tfinger.y * window.height, out);
            // Frees the id for the next finger; the TouchUp above has already used it.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            // SDLK_AC_BACK is Android's back button. Repeats are skipped, so holding the key goes
            // back one step only.
            if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK)) {
                InputEvent e;
                e.type = Type::BackKey;
                out.push_back(e);
            }
            // A held Tab or arrow goes on moving the focus; a held Enter is one touch.
            const auto focusKey = focusKeyOf(event.key);
            if (focusKey && (event.key.repeat == 0 || *focusKey != FocusKey::Activate))
                KeyboardFocus::instance().keyDown(*focusKey, out);
            break;
        }
        case SDL_KEYUP:
            if (const auto focusKey = focusKeyOf(event.key)) KeyboardFocus::instance().keyUp(*focusKey, out);
            break;
        case SDL_WINDOWEVENT:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: {
            bool leaving = event.type == SDL_APP_WILLENTERBACKGROUND;
            bool coming = event.type == SDL_APP_DIDENTERFOREGROUND;
            if (event.type == SDL_WINDOWEVENT) {
                Uint8 what = event.window.event;
                // Other window events, such as a move or resize, leave both flags false and report
                // nothing.
                leaving = what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_FOCUS_LOST;
                coming = what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_FOCUS_GAINED;
            }
            // Minimising also takes the focus: the pair is one move to the background.
            if ((leaving && !background_) || (coming && background_)) {
                // `leaving` and `coming` are never both true, so `leaving` alone is the new state.
                background_ = leaving;
                InputEvent e;
                e.type = leaving ? Type::Background : Type::Foreground;
                out.push_back(e);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine::sdl
