#include "kiosk.h"

namespace desktop {

namespace {

bool isPartOfGesture(SDL_Keycode key) {
    return key == SDLK_q || key == SDLK_LCTRL || key == SDLK_RCTRL || key == SDLK_LSHIFT || key == SDLK_RSHIFT;
}

}  // namespace

void ExitGesture::see(const SDL_Event& event, double now) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool both = (event.key.keysym.mod & KMOD_CTRL) && (event.key.keysym.mod & KMOD_SHIFT);
            if (key == SDLK_q && both) {
                if (since_ < 0) since_ = now;  // held keys repeat: the hold counts from the first
            } else if (!isPartOfGesture(key)) {
                since_ = -1;  // any other key: not the gesture
            }
            break;
        }
        case SDL_KEYUP:
            if (isPartOfGesture(event.key.keysym.sym)) since_ = -1;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) since_ = -1;  // its key-ups go elsewhere
            break;
        default:
            break;
    }
}

}  // namespace desktop
