// Entry points of the shared library the Android shell loads. On a device the shell's own
// platform draws; anywhere else (the desktop JVM that tests this library) the library runs the
// game on the headless backend, which it installs when no platform is there.
#include <jni.h>

#include <memory>
#include <string>

#include "app/native_init.h"
#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/jni_bridge.h"
#include "engine/platform.h"

namespace {
std::unique_ptr<engine::headless::HeadlessPlatform> fallbackPlatform;
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    if (!engine::platform())
        fallbackPlatform = std::make_unique<engine::headless::HeadlessPlatform>(engine::Size{800, 480},
                                                                                PP_RESOURCES_DIR, false);
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativeInit(JNIEnv*, jclass, jint width,
                                                                                  jint height) {
    pp_native_init(width, height);
}

/// Runs frames of the game (the shell's frame clock on a device; tests call it).
extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativeStep(JNIEnv*, jclass, jint frames) {
    auto& director = engine::Director::instance();
    for (int i = 0; i < frames; ++i) director.mainLoopStep(director.animationInterval());
}

/// A one-line picture of the running game, for the shell's diagnostics and for tests.
extern "C" JNIEXPORT jstring JNICALL Java_org_picturepuzzles_game_GameLib_nativeState(JNIEnv* env, jclass) {
    auto& director = engine::Director::instance();
    const engine::Scene* scene = director.runningScene();
    std::string state = "page=" + std::to_string(Page_status);
    state += " scene=" + std::to_string(reinterpret_cast<std::uintptr_t>(scene));
    state += " layer=" + std::to_string(reinterpret_cast<std::uintptr_t>(mainLayer()));
    state += " size=" + std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
    return env->NewStringUTF(state.c_str());
}
