// The frame loop, pause and resume, surface re-creation and the application's notifications.
#include "engine/actions.h"
#include "engine/application.h"
#include "engine/notification_center.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

// Notes each application callback by name, so a test can compare both which ones came and their
// order.
class TestApp : public Application {
public:
    bool didFinishLaunching() override {
        calls.push_back("launch");
        return true;
    }
    void didEnterBackground() override { calls.push_back("background"); }
    void willEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

using DirectorTest = EngineTest;

TEST_F(DirectorTest, PauseStopsActionsAndDrawingUntilResume) {
    Node* n = Node::create();
    layer->addChild(n);
    n->runAction(actions::moveTo(1.0, {100, 0}));
    advance(0.5);
    // Read before the pause, so the later checks can tell that two seconds of paused frames drew
    // nothing.
    const long drawn = platform.framesDrawn();
    Director::instance().pause();
    advance(2);
    // Half of a one-second move to x = 100 gives 50. The engine's time also stays at 0.5, so after
    // the resume another half second completes the move.
    EXPECT_NEAR(n->position().x, 50, 0.01);
    EXPECT_NEAR(now(), 0.5, 1e-9);
    EXPECT_EQ(platform.framesDrawn(), drawn);
    Director::instance().resume();
    advance(0.5);
    EXPECT_EQ(n->position().x, 100);
    EXPECT_GT(platform.framesDrawn(), drawn);
}

TEST_F(DirectorTest, TheApplicationHearsLaunchBackgroundAndForegroundAndEndAsksToQuit) {
    TestApp app;
    // Constructing the object is enough to make it the current application, before run is called.
    EXPECT_EQ(Application::instance(), &app);
    EXPECT_EQ(app.run(), 0);
    platform.enterBackground();
    platform.enterForeground();
    step();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    EXPECT_FALSE(platform.quitRequested());
    Director::instance().end();
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(DirectorTest, SurfaceRecreationRunsEveryStepInOrderAndReloadsTexturesFromTheirFiles) {
    writePng(resources.file("pic.png"), 30, 30);
    // Loads the texture at 30x30. The file is rewritten as 50x20 below, so the final size check
    // passes only if the reload reads the file again and the existing sprite sees the result.
    Sprite* s = Sprite::create("pic.png");
    layer->addChild(s);
    int posted = 0;
    NotificationCenter::instance().addObserver("event_come_to_foreground", [&] { ++posted; });
    writePng(resources.file("pic.png"), 50, 20);  // the file changed while the surface was gone
    Director& d = Director::instance();
    // The log must match this call order exactly. The notification is posted before the default
    // state is restored and is counted by its own observer, as it adds no entry to the graphics
    // log.
    d.reinitDrawPrimitives();
    d.invalidateGraphicsState();
    d.reloadDefaultShaders();
    d.reloadAllTextures();
    NotificationCenter::instance().post("event_come_to_foreground");
    d.restoreDefaultGraphicsState();
    using G = GraphicsStep;
    EXPECT_EQ(platform.graphicsLog(),
              (std::vector<G>{G::ReinitPrimitives, G::InvalidateState, G::ReloadShaders, G::ReloadTextures, G::RestoreDefaults}));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(s->texture()->width(), 50);
    EXPECT_EQ(s->texture()->height(), 20);
}

TEST_F(DirectorTest, WindowSizeAndViewToWorldConversion) {
    EXPECT_EQ(Director::instance().windowSize(), Size(800, 480));
    // View coordinates run down from the top and world coordinates up from the bottom, so y = 30
    // in a window 480 high becomes 480 - 30 = 450.
    const Vec2 w = Director::instance().toWorld({100, 30});
    EXPECT_EQ(w, Vec2(100, 450));
}

TEST_F(DirectorTest, ObserversMayRemoveThemselvesWhileBeingCalled) {
    auto& centre = NotificationCenter::instance();
    std::vector<int> order;
    // Captured by reference, because the id is known only once the second observer has been added,
    // after the lambda that uses it.
    int second = 0;
    centre.addObserver("n", [&] {
        order.push_back(1);
        centre.removeObserver(second);
    });
    second = centre.addObserver("n", [&] { order.push_back(2); });
    centre.addObserver("n", [&] { order.push_back(3); });
    centre.addObserver("other", [&] { order.push_back(9); });
    centre.post("n");
    centre.post("n");
    // The first observer removes the second during the first post, before its turn, so 2 never
    // appears. The third is still reached, and the second post removes an id that is already gone.
    // The observer of "other" stays silent.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1, 3}));
}

}  // namespace
