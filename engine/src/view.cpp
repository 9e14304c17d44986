#include "engine/view.h"

namespace engine {

namespace {
View* g_view = nullptr;  // a plain pointer: statics destroyed at exit may still reset the engine
}

View* View::shared() { return g_view; }

View* View::createShared() {
    if (!g_view) g_view = new View();
    return g_view;
}

void View::destroyShared() {
    delete g_view;
    g_view = nullptr;
}

}  // namespace engine
