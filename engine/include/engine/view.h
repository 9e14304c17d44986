#pragma once
// The rendering view: the drawing surface the shell owns, with its size in pixels.

#include "engine/types.h"

namespace engine {

class View {
public:
    /// The shared view, or null before the platform/shell created one.
    static View* shared();
    /// Creates the shared view (replacing none: returns the existing one if there is one).
    static View* createShared();
    /// Destroys the shared view (engine reset).
    static void destroyShared();

    void setFrameSize(float width, float height) { frameSize_ = {width, height}; }
    Size frameSize() const { return frameSize_; }

private:
    Size frameSize_;
};

}  // namespace engine
