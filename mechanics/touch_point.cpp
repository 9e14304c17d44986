/*
 * Turns a touch set into one integer layer point, flipping y to count upwards: view y 100 in
 * height 480 gives 380.
 */
#include "mechanics/touch_point.h"

#include "core/globals.h"

namespace touch {

Point fromView(engine::Vec2 view, float windowHeight) {
    Point p;
    p.x = static_cast<int>(view.x);
    p.y = view.y < windowHeight ? static_cast<int>(windowHeight - view.y) : static_cast<int>(view.y);
    return p;
}

Point of(const engine::TouchSet& touches) {
    if (touches.empty()) return {};
    return fromView(touches.front().location, size.height);
}

}  // namespace touch
