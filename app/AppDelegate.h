#pragma once
// The game's application object: starts the director with the first scene, and handles the
// app's moves to the background and back.

#include "engine/application.h"

class AppDelegate : public engine::Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
