#pragma once
// The application object: the game derives from it; the engine calls it at start and when the
// app moves to the background and back.

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    /// The one application object, or null before it is created.
    static Application* instance();

    /// Called once by run(); returns whether start-up succeeded.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    /// Starts the application (calls didFinishLaunching). The platform then drives the frames.
    int run();
};

}  // namespace engine
