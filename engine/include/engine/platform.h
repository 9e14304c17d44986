#pragma once
// What a backend (headless, sdl, web) provides to the engine. One platform is installed at a time.

#include <string>

#include "engine/types.h"

namespace engine {

class AudioBackend;
class Scene;

/// The steps of re-creating the drawing state after the surface was lost, in the order the game
/// asks for them.
enum class GraphicsStep { ReinitPrimitives, InvalidateState, ReloadShaders, ReloadTextures, RestoreDefaults };

class Platform {
public:
    virtual ~Platform() = default;

    /// Reads an image from `path` (a full path). On success sets its size and a backend handle
    /// (may stay null when the backend draws nothing) and returns true.
    virtual bool loadImage(const std::string& path, int& width, int& height, void*& handle) = 0;
    /// Releases a handle loadImage gave out (never called with null).
    virtual void releaseImage(void* handle) = 0;

    virtual AudioBackend& audio() = 0;

    /// Draws the scene (called at the end of every frame that is not paused).
    virtual void drawScene(Scene& scene, bool showStats) { (void)scene; (void)showStats; }

    /// One step of the surface re-creation; texture reloads are done by the engine itself.
    virtual void graphicsStep(GraphicsStep step) { (void)step; }

    /// The director was asked to end the app. False: the platform keeps it running (a kiosk).
    virtual bool requestQuit() { return true; }
};

/// Installs the platform (not owned); null uninstalls.
void setPlatform(Platform* platform);
Platform* platform();

}  // namespace engine
