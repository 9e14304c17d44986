#include "engine/view.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<View> g_view;
}

View* View::shared() { return g_view.get(); }

View* View::createShared() {
    if (!g_view) g_view = std::make_unique<View>();
    return g_view.get();
}

void View::destroyShared() { g_view.reset(); }

}  // namespace engine
