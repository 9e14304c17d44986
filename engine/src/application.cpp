/*
 * Tracks the newest application object and turns its launch result into a process exit code.
 */
#include "engine/application.h"

#include "engine/log.h"

namespace engine {

namespace {
Application* g_app = nullptr;
}

Application::Application() {
    if (g_app) logError("application", "a second application object was created; the newest one is used");
    g_app = this;
}

Application::~Application() {
    // Destroying an older object must leave the newer one registered.
    if (g_app == this) g_app = nullptr;
}

Application* Application::instance() { return g_app; }

int Application::run() { return didFinishLaunching() ? 0 : 1; }

}  // namespace engine
