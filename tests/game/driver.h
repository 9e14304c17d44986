#pragma once
// Boots the game on the headless backend with a fresh settings file and plays it like a child:
// taps, drags, the back key, background and foreground, and time. Each test gets its own
// process (gtest_discover_tests), so the game's globals start from their load-time values.

#include <string>
#include <vector>

#include "core/HelloWorld.h"
#include "engine/headless.h"

class GameDriver {
public:
    explicit GameDriver(engine::Size window = {800, 480});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Stored values to start with (before boot): written and flushed into the settings file.
    void store(const std::string& key, int value);
    void storeBool(const std::string& key, bool value);
    /// An install whose player switched sound off (the first-run step has run before).
    void storeSoundOff();

    /// The shell's native initialisation (first call starts the game), then one frame.
    void boot();
    /// Boots, taps the start button and lets the start sequence build the level select.
    void bootToLevelSelect();
    /// A second native initialisation: the surface was re-created.
    void surfaceRecreated();

    // Input. Each runs the frames it needs for the engine to see it (down, up: one frame each).
    void tapDesign(float x, float y);
    void tapPixel(float x, float y);
    /// Taps the centre of the node as drawn.
    void tapNode(const engine::Node* node);
    /// Touch down at `from`, moves in `steps` frames, touch up at `to` (world pixels).
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    void touchDown(engine::Vec2 pixel, int id = 0);
    void touchMove(engine::Vec2 pixel, int id = 0);
    void touchUp(engine::Vec2 pixel, int id = 0);
    void back();
    void background();
    void foreground();

    // Time.
    void frame();
    void advance(double seconds);
    /// Seconds of engine time since boot.
    double now() const;

    // What was heard: every audio call since boot (or the last clear), and the effects played.
    const std::vector<engine::headless::AudioCall>& audio() const;
    std::vector<std::string> effectsPlayed() const;
    /// How often `op` was called (with `file`, when given).
    int count(engine::headless::AudioCall::Op op, const std::string& file = {}) const;
    void clearAudio();
    bool musicPlaying() const;

    // What is stored, read from the file on disk (not from the store's memory).
    int storedInt(const std::string& key, int fallback = 0) const;
    bool storedBool(const std::string& key, bool fallback = false) const;
    bool storedHas(const std::string& key) const;
    const std::string& settingsPath() const { return settingsPath_; }
    /// Every write and flush the game made since boot (or the last clear), in order.
    const std::vector<std::string>& storeLog() const { return storeLog_; }
    void clearStoreLog() { storeLog_.clear(); }

    // What is shown.
    HelloWorld* layer() const;
    /// Every node under the layer, depth first in drawing order.
    std::vector<engine::Node*> nodes() const;
    /// The first sprite or button showing `image` (a file or frame name), or null.
    engine::Node* findByImage(const std::string& image) const;
    /// World pixel of a design point with the current design scales.
    static engine::Vec2 designPixel(float x, float y);
    /// Whether the node is on screen: in the running scene, visible along its path, inside the window.
    bool onScreen(const engine::Node* node) const;

    engine::headless::HeadlessPlatform& platform() { return platform_; }

private:
    engine::Vec2 toView(engine::Vec2 pixel) const;
    std::string dir_;
    std::string settingsPath_;
    std::vector<std::string> storeLog_;
    engine::Size window_;
    engine::headless::HeadlessPlatform platform_;
};
