/*
 * Plays the game from test code by feeding a headless platform one event at a time and stepping a
 * frame after it, so its effect can be checked as soon as the call returns. Positions arrive as
 * world pixels or design points and are turned into view coordinates just before they reach the
 * platform. The settings store is a singleton shared with the game: values must be seeded before
 * boot, and the trace installed here copies its events into the driver's log. Queries look at the
 * recorder's audio log, the reloaded settings file or the live node tree.
 */
#include "driver.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/native_init.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/settings.h"
#include "engine/sprite.h"

using engine::headless::AudioCall;

namespace {
std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pp-game-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer with its own
    // terminating null.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) std::abort();
    return buf.data();
}
}  // namespace

// Members initialise in the order the class declares them, so dir_ must stay ahead of
// settingsPath_, which is built from it.
GameDriver::GameDriver(engine::Size window)
    : dir_(makeTempDir()), settingsPath_(dir_ + "/settings.txt"), window_(window),
      platform_(window, PP_RESOURCES_DIR, /*createView=*/false) {
    auto& store = engine::Settings::instance();
    store.setPath(settingsPath_);
    store.setTrace([this](const std::string& event) { storeLog_.push_back(event); });
}

GameDriver::~GameDriver() {
    // The store outlives the driver and its trace captures this, so the trace has to go before
    // storeLog_ is destroyed.
    engine::Settings::instance().setTrace({});
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(dir_, ignored);
}

void GameDriver::store(const std::string& key, int value) {
    auto& s = engine::Settings::instance();
    s.setInt(key, value);
    s.flush();
}

void GameDriver::storeBool(const std::string& key, bool value) {
    auto& s = engine::Settings::instance();
    s.setBool(key, value);
    s.flush();
}

void GameDriver::storeSoundOff() {
    // A fresh install writes MusicExist and Music as true, so the first key has to be present for
    // the stored false to last.
    storeBool("MusicExist", true);
    storeBool("Music", false);
}

void GameDriver::boot() {
    // Drops the entries left by seeding, so the log starts with the game's own writes.
    storeLog_.clear();
    pp_native_init(static_cast<int>(window_.width), static_cast<int>(window_.height));
    frame();
}

void GameDriver::bootToLevelSelect() {
    boot();
    tapDesign(400, 160);
    frame();
}

void GameDriver::surfaceRecreated() {
    pp_native_init(static_cast<int>(window_.width), static_cast<int>(window_.height));
    frame();
}

// Flips y between an origin at the bottom and one at the top: in a window 480 high, pixel y 85
// becomes 395.
engine::Vec2 GameDriver::toView(engine::Vec2 pixel) const { return {pixel.x, window_.height - pixel.y}; }

engine::Vec2 GameDriver::designPixel(float x, float y) { return {x * w1, y * h1}; }

void GameDriver::touchDown(engine::Vec2 pixel, int id) {
    platform_.touchDown(id, toView(pixel));
    frame();
}

void GameDriver::touchMove(engine::Vec2 pixel, int id) {
    platform_.touchMove(id, toView(pixel));
    frame();
}

void GameDriver::touchUp(engine::Vec2 pixel, int id) {
    platform_.touchUp(id, toView(pixel));
    frame();
}

void GameDriver::tapPixel(float x, float y) {
    touchDown({x, y});
    touchUp({x, y});
}

void GameDriver::tapDesign(float x, float y) {
    const engine::Vec2 p = designPixel(x, y);
    tapPixel(p.x, p.y);
}

void GameDriver::tapNode(const engine::Node* node) {
    // The centre is computed once, so the finger lifts where it went down even if the first frame
    // moves the node.
    const engine::Rect box = node->worldBoundingBox();
    tapPixel(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

void GameDriver::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    touchDown(from);
    // Starts at 1 because the touch down already covers `from`. With 8 steps t runs from 0.125 to
    // exactly 1; with 0 steps no move is sent.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t);
    }
    touchUp(to);
}

void GameDriver::back() {
    platform_.backKey();
    frame();
}

void GameDriver::background() {
    platform_.enterBackground();
    frame();
}

void GameDriver::foreground() {
    platform_.enterForeground();
    frame();
}

void GameDriver::frame() { platform_.step(); }
void GameDriver::advance(double seconds) { platform_.advance(seconds); }
double GameDriver::now() const { return engine::Director::instance().time(); }

const std::vector<AudioCall>& GameDriver::audio() const { return platform_.recorder().log(); }

std::vector<std::string> GameDriver::effectsPlayed() const {
    std::vector<std::string> files;
    for (const auto& call : audio())
        if (call.op == AudioCall::Op::PlayEffect) files.push_back(call.file);
    return files;
}

int GameDriver::count(AudioCall::Op op, const std::string& file) const {
    int n = 0;
    for (const auto& call : audio())
        if (call.op == op && (file.empty() || call.file == file)) ++n;
    return n;
}

void GameDriver::clearAudio() { platform_.recorder().clearLog(); }
bool GameDriver::musicPlaying() const { return platform_.recorder().isMusicPlaying(); }

int GameDriver::storedInt(const std::string& key, int fallback) const {
    auto& s = engine::Settings::instance();
    s.reload();
    return s.getInt(key, fallback);
}

bool GameDriver::storedBool(const std::string& key, bool fallback) const {
    auto& s = engine::Settings::instance();
    s.reload();
    return s.getBool(key, fallback);
}

bool GameDriver::storedHas(const std::string& key) const {
    // Two different defaults tell a missing key from a stored one.
    return storedInt(key, -12345) != -12345 || storedInt(key, 12345) != 12345;
}

HelloWorld* GameDriver::layer() const { return mainLayer(); }

std::vector<engine::Node*> GameDriver::nodes() const {
    std::vector<engine::Node*> out;
    // A std::function gives the lambda a name it can call itself by. Parents are listed before
    // their children, and the layer itself is left out.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (const auto& child : n->children()) {
            out.push_back(child.get());
            walk(child.get());
        }
    };
    if (layer()) walk(layer());
    return out;
}

engine::Node* GameDriver::findByImage(const std::string& image) const {
    for (engine::Node* n : nodes()) {
        if (auto* s = dynamic_cast<engine::Sprite*>(n); s && s->imageName() == image) return n;
        if (auto* b = dynamic_cast<engine::ImageButton*>(n); b && b->normalImage() == image) return n;
    }
    return nullptr;
}

bool GameDriver::onScreen(const engine::Node* node) const {
    if (!node || !node->isInRunningScene()) return false;
    for (const engine::Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    const engine::Rect box = node->worldBoundingBox();
    // The comparisons are strict, so a box that only touches an edge, such as one starting at x
    // 800 in a window 800 wide, counts as outside.
    return box.maxX() > 0 && box.maxY() > 0 && box.minX() < window_.width && box.minY() < window_.height;
}
