/*
 * Keeps one process-wide, untyped Java VM pointer, null until set.
 */
#include "engine/jni_bridge.h"

namespace engine::jni {

namespace {
void* g_vm = nullptr;
}

void setJavaVM(void* vm) { g_vm = vm; }
void* javaVM() { return g_vm; }

}  // namespace engine::jni
