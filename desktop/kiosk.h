#pragma once
// How a parent ends a kiosk session: Ctrl+Shift+Q held down together, and nothing else, for two
// seconds. A child at the keyboard presses many keys or lets go long before that.

#include <SDL_events.h>

namespace desktop {

class ExitGesture {
public:
    static constexpr double kHoldSeconds = 2.0;
    /// Follows the keys; `now` is wall-clock seconds.
    void see(const SDL_Event& event, double now);
    /// The gesture has been held long enough.
    bool done(double now) const { return since_ >= 0 && now - since_ >= kHoldSeconds; }

private:
    double since_ = -1;  // when the three keys were all down (-1: they are not)
};

}  // namespace desktop
