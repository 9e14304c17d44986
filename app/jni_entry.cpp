// Entry points of the shared library the Android shell loads. On a device the shell's own
// platform draws; anywhere else (the desktop JVM that tests this library) the library runs the
// game on the headless backend, which it installs when no platform is there.
#include <jni.h>

#include <memory>
#include <string>

#include "app/native_init.h"
#include "core/HelloWorld.h"
#include "core/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/jni_bridge.h"
#include "engine/platform.h"
#include "engine/view.h"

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

namespace {
void queue(engine::InputEvent::Type type, int id = 0, float x = 0, float y = 0) {
    engine::InputEvent event;
    event.type = type;
    event.touchId = id;
    event.location = {x, y};
    engine::Director::instance().queueInput(event);
}
}  // namespace

/// A touch from the shell's view: action 0 down, 1 move, 2 up, 3 cancel; `id` the pointer id;
/// x, y in view pixels (origin top-left). It reaches the game at the next frame.
extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativeTouch(JNIEnv*, jclass, jint action,
                                                                                   jint id, jfloat x, jfloat y) {
    using Type = engine::InputEvent::Type;
    static const Type kTypes[] = {Type::TouchDown, Type::TouchMove, Type::TouchUp, Type::TouchCancel};
    if (action < 0 || action > 3) return;
    queue(kTypes[action], id, x, y);
}

/// The hardware back key (or the back gesture).
extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativeBackKey(JNIEnv*, jclass) {
    queue(engine::InputEvent::Type::BackKey);
}

/// The activity paused (the app went to the background): handled at once, since a paused shell
/// may run no further frames.
extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativePause(JNIEnv*, jclass) {
    queue(engine::InputEvent::Type::Background);
    engine::Director::instance().mainLoopStep(0);
}

/// The activity resumed (the app came back to the foreground).
extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativeResume(JNIEnv*, jclass) {
    queue(engine::InputEvent::Type::Foreground);
    engine::Director::instance().mainLoopStep(0);
}

/// The surface changed size (a rotation, a split screen): the view takes the new size and the
/// game hears of a new surface, as at a re-creation.
extern "C" JNIEXPORT void JNICALL Java_org_picturepuzzles_game_GameLib_nativeSurfaceChanged(JNIEnv*, jclass,
                                                                                            jint width, jint height) {
    if (engine::View* view = engine::View::shared()) view->setFrameSize(float(width), float(height));
    pp_native_init(width, height);
}

/// A one-line picture of the running game, for the shell's diagnostics and for tests.
extern "C" JNIEXPORT jstring JNICALL Java_org_picturepuzzles_game_GameLib_nativeState(JNIEnv* env, jclass) {
    auto& director = engine::Director::instance();
    const engine::Scene* scene = director.runningScene();
    std::string state = "page=" + std::to_string(Page_status);
    state += " scene=" + std::to_string(reinterpret_cast<std::uintptr_t>(scene));
    state += " layer=" + std::to_string(reinterpret_cast<std::uintptr_t>(mainLayer()));
    state += " size=" + std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
    const engine::Size view = director.windowSize();
    state += " view=" + std::to_string(static_cast<int>(view.width)) + "x" + std::to_string(static_cast<int>(view.height));
    state += std::string(" paused=") + (director.isPaused() ? "1" : "0");
    state += std::string(" music=") + (engine::AudioEngine::instance().isBackgroundMusicPlaying() ? "1" : "0");
    state += std::string(" ended=") + (director.hasEnded() ? "1" : "0");
    return env->NewStringUTF(state.c_str());
}
