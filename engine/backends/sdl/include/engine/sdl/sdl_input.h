#pragma once
// Turns SDL events into the engine's input: the left mouse button and SDL touches become touches
// (window pixels, origin top-left), Escape, Backspace and the Android back key the back key, a
// minimised or unfocused window "goes to the background", a restored or refocused one "comes back".
// Tab, Shift+Tab and the arrows move the keyboard focus, Enter and Space touch what it is on: they
// become the touches the focus makes (engine/keyboard_focus.h).

#include <SDL_events.h>

#include <map>
#include <vector>

#include "engine/director.h"
#include "engine/types.h"

namespace engine::sdl {

class InputTranslator {
public:
    /// The mouse's touch id; fingers get 1, 2, ... (the lowest free one).
    static constexpr int kMouseTouch = 0;

    /// Appends the engine events `event` stands for (none for most). `window` is the window size
    /// in pixels, for SDL's normalised finger positions.
    void translate(const SDL_Event& event, Size window, std::vector<InputEvent>& out);
    bool inBackground() const { return background_; }

private:
    void touch(InputEvent::Type type, int id, float x, float y, std::vector<InputEvent>& out);
    int fingerTouch(SDL_FingerID finger, bool create);

    bool mouseDown_ = false;
    bool background_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
