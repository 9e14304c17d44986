// The record/replay text format and its replay on the headless backend.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/input_script.h"
#include "engine/layer.h"
#include "program.h"

namespace {

using engine::InputEvent;
using Type = engine::InputEvent::Type;

// Script text reaches the real parser through parse(), or is written by InputScriptWriter and read
// back by loadInputScript, and each resulting frame, time and event is compared with the expected
// one. The replay test runs a parsed script on the headless platform, where ListeningApp and
// ListeningLayer append what they hear to one shared vector, stamped from one shared frame
// counter. The test advances that counter after a platform step has finished, so the stamp is the
// number of steps completed before the event was heard.
bool parse(const std::string& text, engine::InputScript& script, std::string& error) {
    std::istringstream in(text);
    return engine::parseInputScript(in, script, error);
}

TEST(InputScript, ReadsEveryKindOfLine) {
    const char* text =
        "# a recording\n"
        "window 1280 720\n"
        "\n"
        "3 0.05 down 0 400 320   # start button\n"
        "4 0.067 move 0 401.5 318.25\n"
        "4 0.067 up 0 402 318\n"
        "10 0.167 cancel 2 5 6\n"
        "12 0.2 back\n"
        "20 0.333 background\n"
        "90 1.5 foreground\n"
        "120 2 end\n";
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(parse(text, script, error)) << error;
    EXPECT_EQ(script.window, engine::Size(1280, 720));
    EXPECT_EQ(script.endFrame, 120);
    // Eleven lines give seven events: the comment and the blank line are skipped, and the window
    // and end lines fill fields of the script instead. The assertion stops the test here on
    // another count, because the loop below indexes expected[] by the script's own size.
    ASSERT_EQ(script.events.size(), 7u);
    struct Expected {
        long frame;
        Type type;
        int id;
        float x, y;
    };
    // The fractions 401.5 and 318.25 are exact in a float, so the locations can be compared with
    // ==. Events that are no touch must keep touch id 0 and the position (0, 0).
    const Expected expected[] = {
        {3, Type::TouchDown, 0, 400, 320},     {4, Type::TouchMove, 0, 401.5f, 318.25f},
        {4, Type::TouchUp, 0, 402, 318},       {10, Type::TouchCancel, 2, 5, 6},
        {12, Type::BackKey, 0, 0, 0},          {20, Type::Background, 0, 0, 0},
        {90, Type::Foreground, 0, 0, 0},
    };
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& e = script.events[i];
        EXPECT_EQ(e.frame, expected[i].frame);
        EXPECT_EQ(e.event.type, expected[i].type);
        EXPECT_EQ(e.event.touchId, expected[i].id);
        EXPECT_EQ(e.event.location, engine::Vec2(expected[i].x, expected[i].y));
    }
    // Compared as a double: a time that had passed through a float on its way would differ from
    // 0.067 by far more than this check allows.
    EXPECT_DOUBLE_EQ(script.events[1].time, 0.067);
}

// The end line and the window line are both optional. Without them the script ends at the frame of
// its last event, here 7, and the window keeps the default Size.
TEST(InputScript, WithoutAnEndLineEndsAtTheLastEvent) {
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(parse("7 0.1 back\n", script, error)) << error;
    EXPECT_EQ(script.endFrame, 7);
    EXPECT_EQ(script.window, engine::Size());
}

TEST(InputScript, NamesTheLineAndTheFaultOfAMalformedScript) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x 0 down 0 1 2\n", "line 1: expected a frame number"},
        {"-1 0 back\n", "line 1: expected a frame number"},
        {"2.5 0 back\n", "line 1: expected a frame number"},
        {"5\n", "line 1: expected '<frame> <time> <event>'"},
        {"5 0.1 down 0 1\n", "line 1: expected 'down <touch-id> <x> <y>'"},
        {"5 0.1 jump\n", "line 1: unknown event 'jump'"},
        {"5 0.1 back\n4 0.1 back\n", "line 2: frame 4 comes after frame 5"},
        {"5 0.1 back now\n", "line 1: unexpected 'now'"},
        {"5 0.1 up 0 1 2 3\n", "line 1: unexpected '3'"},
        {"window 0 480\n", "line 1: expected 'window <width> <height>'"},
        {"5 0.1 back\nwindow 800 480\n", "line 2: the window line must come before the events"},
        {"5 0.1 end\n6 0.1 back\n", "line 2: nothing may follow the end line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::InputScript script;
        std::string error;
        EXPECT_FALSE(parse(c.text, script, error));
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the expected text and lets it go on after that.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_TRUE(script.events.empty());
    }
}

class InputScriptFile : public ::testing::Test {
protected:
    void SetUp() override { dir_ = probe::makeTempDir("script"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string dir_;
};

TEST_F(InputScriptFile, WhatTheWriterWritesReadsBackAsTheSameEvents) {
    std::string path = dir_ + "/session.txt";
    std::vector<engine::TimedInput> written;
    // The defaults, id 0 and the origin, are also what the parser gives an event that has no
    // touch, so the back key and the two background events can be compared field by field like the
    // others.
    auto event = [](Type type, int id = 0, engine::Vec2 at = {}) {
        InputEvent e;
        e.type = type;
        e.touchId = id;
        e.location = at;
        return e;
    };
    // Two events share frame 2 on purpose: they must come back in the order written, the move
    // before the up. All coordinates are exact in a float and short in decimal, so the text loses
    // nothing of them.
    written.push_back({0, 0.0, event(Type::TouchDown, 0, {400, 320})});
    written.push_back({2, 2 / 60.0, event(Type::TouchMove, 1, {12.75f, 0.5f})});
    written.push_back({2, 2 / 60.0, event(Type::TouchUp, 1, {13, 1})});
    written.push_back({9, 9 / 60.0, event(Type::TouchCancel, 3, {799, 479})});
    written.push_back({30, 0.5, event(Type::BackKey)});
    written.push_back({31, 31 / 60.0, event(Type::Background)});
    written.push_back({300, 5.0, event(Type::Foreground)});
    {
        // The writer lives in a block of its own, so it is destroyed before the file is loaded
        // below.
        engine::InputScriptWriter writer;
        ASSERT_TRUE(writer.open(path, {800, 480}));
        for (const auto& e : written) writer.write(e);
        // Every line is on disk as soon as it is written: a crash keeps the input so far.
        EXPECT_NE(probe::readFile(path).find("300 5 foreground\n"), std::string::npos) << probe::readFile(path);
        // The recording ends well after its last event at frame 300, so the 360 read back as
        // endFrame can come only from the end line written here.
        writer.finish(360, 6.0);
    }
    engine::InputScript script;
    ASSERT_TRUE(engine::loadInputScript(path, script)) << probe::readFile(path);
    EXPECT_EQ(script.window, engine::Size(800, 480));
    EXPECT_EQ(script.endFrame, 360);
    ASSERT_EQ(script.events.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(probe::readFile(path));
        EXPECT_EQ(script.events[i].frame, written[i].frame);
        // Half a millisecond of tolerance fits times kept to three decimals: 2/60 is 0.03333...,
        // and 0.033 is off by 0.00033.
        EXPECT_NEAR(script.events[i].time, written[i].time, 0.0005);
        EXPECT_EQ(script.events[i].event.type, written[i].event.type);
        EXPECT_EQ(script.events[i].event.touchId, written[i].event.touchId);
        EXPECT_EQ(script.events[i].event.location, written[i].event.location);
    }
}

TEST_F(InputScriptFile, AMissingOrBrokenFileIsRefusedWithoutEvents) {
    engine::InputScript script;
    EXPECT_FALSE(engine::loadInputScript(dir_ + "/none.txt", script));
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. Its first line is valid, so a loader that kept what it had read
    // before the fault would leave one event behind.
    std::ofstream(dir_ + "/broken.txt") << "1 0 down 0 1 1\nrubbish\n";
    EXPECT_FALSE(engine::loadInputScript(dir_ + "/broken.txt", script));
    EXPECT_TRUE(script.events.empty());
    engine::InputScriptWriter writer;
    EXPECT_FALSE(writer.open(dir_ + "/no/such/folder/out.txt", {800, 480}));
    EXPECT_FALSE(writer.isOpen());
}

// What the layer and the application heard, with the number of frames run before each.
struct Heard {
    long frame;
    Type type;
    engine::Vec2 at;
};

class ListeningApp : public engine::Application {
public:
    // Both arguments are kept as references: the vector and the counter must outlive the app, and
    // each later increment of the counter is seen by the callbacks.
    explicit ListeningApp(std::vector<Heard>& heard, const long& frame) : heard_(heard), frame_(frame) {}
    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { heard_.push_back({frame_, Type::Background, {}}); }
    void willEnterForeground() override { heard_.push_back({frame_, Type::Foreground, {}}); }

private:
    std::vector<Heard>& heard_;
    const long& frame_;
};

class ListeningLayer : public engine::Layer {
public:
    // The local shared_ptr ends with this function, while the caller gets a plain pointer. The
    // Director's hold on the layer bridges the gap until the caller adds it to a scene, which the
    // replay test does at once.
    static ListeningLayer* create(std::vector<Heard>& heard, const long& frame) {
        auto layer = std::shared_ptr<ListeningLayer>(new ListeningLayer(heard, frame));
        engine::Director::instance().retainUntilSafePoint(layer);
        layer->setTouchEnabled(true);
        layer->setBackKeyEnabled(true);
        return layer.get();
    }
    void onTouchesBegan(const engine::TouchSet& t) override { note(Type::TouchDown, t); }
    void onTouchesMoved(const engine::TouchSet& t) override { note(Type::TouchMove, t); }
    void onTouchesEnded(const engine::TouchSet& t) override { note(Type::TouchUp, t); }
    void onBackKey() override { heard_.push_back({frame_, Type::BackKey, {}}); }

private:
    ListeningLayer(std::vector<Heard>& heard, const long& frame) : heard_(heard), frame_(frame) {}
    // Keeps the location of the first touch only, which is enough because the replay script moves
    // one finger at a time. An empty set is noted at the origin.
    void note(Type type, const engine::TouchSet& touches) {
        heard_.push_back({frame_, type, touches.empty() ? engine::Vec2() : touches[0].location});
    }
    std::vector<Heard>& heard_;
    const long& frame_;
};

TEST(InputReplay, EveryEventReachesTheGameInTheFrameItWasRecordedIn) {
    engine::headless::HeadlessPlatform platform;
    std::vector<Heard> heard;
    long framesRun = 0;
    ListeningApp app(heard, framesRun);
    auto* scene = engine::Scene::create();
    scene->addChild(ListeningLayer::create(heard, framesRun));
    engine::Director::instance().runWithScene(scene);

    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(parse("window 800 480\n"
                      "0 0 down 0 10 20\n"
                      "5 0.083 move 0 30 40\n"
                      "5 0.083 up 0 30 40\n"
                      "8 0.133 background\n"
                      "20 0.333 foreground\n"
                      "21 0.35 back\n"
                      "40 0.667 end\n",
                      script, error))
        << error;
    // The counter goes up after the step. An event of frame 5 is thus heard while framesRun is
    // still 5; counting first would stamp what arrives during the step as 6. Steps also count
    // while the game is in the background, so the return recorded at frame 20 must be heard with
    // 20 steps done.
    long frames = engine::replayInputScript(script, [&] {
        platform.step();
        ++framesRun;
    });
    EXPECT_EQ(frames, 40);
    // Equal sizes are required before the loop indexes both lists. They also show that no event
    // was dropped or delivered twice.
    ASSERT_EQ(heard.size(), script.events.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].frame, script.events[i].frame);
        EXPECT_EQ(heard[i].type, script.events[i].event.type);
        EXPECT_EQ(heard[i].at, script.events[i].event.location);
    }
}

}  // namespace
