/*
 * Keeps one process-wide platform pointer, null until set and never deleted here.
 */
#include "engine/platform.h"

namespace engine {

namespace {
Platform* g_platform = nullptr;
}

void setPlatform(Platform* p) { g_platform = p; }
Platform* platform() { return g_platform; }

}  // namespace engine
