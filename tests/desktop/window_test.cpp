// The desktop program in a real X window (run under Xvfb): real pointer clicks and key presses
// from xdotool, and what the window shows read back from the X server.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/input_script.h"
#include "pages.h"
#include "program.h"

namespace {

// An X error (a window read while partly off the screen, say) fails the read, not the process.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// What the X server shows in a window, read once.
class WindowFrame : public probe::Frame {
public:
    WindowFrame(Display* display, Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) return;
        image_ = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    }
    ~WindowFrame() override {
        if (image_) XDestroyImage(image_);
    }
    bool ok() const { return image_ != nullptr; }
    probe::Rgb at(int x, int y) const override {
        if (!image_ || x < 0 || y < 0 || x >= image_->width || y >= image_->height) return {};
        unsigned long pixel = XGetPixel(image_, x, y);
        return {channel(pixel, image_->red_mask), channel(pixel, image_->green_mask), channel(pixel, image_->blue_mask)};
    }

private:
    static int channel(unsigned long pixel, unsigned long mask) {
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        unsigned long bits = mask >> shift;
        return int(((pixel & mask) >> shift) * 255 / bits);
    }
    XImage* image_ = nullptr;
};

struct Probe {
    int x, y;
};

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "this test runs under xvfb-run";
        XSetErrorHandler(ignoreXError);
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "cannot open the X display " << std::getenv("DISPLAY");
        dir_ = probe::makeTempDir("window");
    }
    void TearDown() override {
        program_.reset();
        if (display_) XCloseDisplay(display_);
        if (!HasFailure()) std::filesystem::remove_all(dir_);
        else std::printf("kept %s\n", dir_.c_str());
    }

    void start(const std::vector<std::string>& extra) {
        std::vector<std::string> argv = {PP_DESKTOP_PROGRAM, "--resources", PP_RESOURCES_DIR, "--settings",
                                         dir_ + "/settings.txt"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        program_ = std::make_unique<probe::Process>(argv, std::vector<std::string>{"SDL_AUDIODRIVER=dummy"},
                                                    dir_ + "/log.txt");
        std::string out;
        int status = probe::run("xdotool search --sync --onlyvisible --pid " + std::to_string(program_->pid()) +
                                    " --name '^Picture Puzzles$'",
                                out, 20);
        ASSERT_EQ(status, 0) << "no window appeared\n" << probe::readFile(dir_ + "/log.txt");
        window_ = std::stoul(out);
    }

    void xdotool(const std::string& args) {
        std::string out;
        ASSERT_EQ(probe::run("xdotool " + args + " 2>&1", out, 10), 0) << "xdotool " << args << ": " << out;
    }
    void click(int x, int y) {
        xdotool("mousemove --window " + std::to_string(window_) + " --sync " + std::to_string(x) + " " +
                std::to_string(y) + " click 1");
    }
    void pressBack() { xdotool("windowfocus --sync " + std::to_string(window_) + " key Escape"); }

    // Waits until every probe of `page` matches what the window shows (`shiftY` pixels further
    // down); reports the last misses.
    void waitUntilShown(const probe::Page& page, const std::vector<Probe>& probes, const char* what, int shiftY = 0) {
        std::string misses;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        do {
            WindowFrame window(display_, window_);
            ASSERT_TRUE(window.ok()) << "cannot read the window from the X server";
            probe::ShiftedFrame frame(window, 0, shiftY);
            misses.clear();
            for (const Probe& p : probes) {
                std::string detail;
                if (!probe::shows(frame, page, p.x, p.y, detail)) misses += "\n  " + detail;
            }
            if (misses.empty()) {
                for (const Probe& p : probes) {
                    std::string detail;
                    probe::shows(frame, page, p.x, p.y, detail);
                    std::printf("%s: %s\n", what, detail.c_str());
                }
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (std::chrono::steady_clock::now() < deadline);
        ADD_FAILURE() << what << " not shown:" << misses << "\n" << probe::readFile(dir_ + "/log.txt");
    }

    // The probes must tell `page` from `other`, or a match would prove nothing.
    static void expectDistinct(const probe::Page& page, const probe::Page& other, const std::vector<Probe>& probes) {
        bool differs = false;
        for (const Probe& p : probes) {
            probe::Rgb a = page.expectedAt(p.x, p.y), b = other.expectedAt(p.x, p.y);
            differs = differs || std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
        }
        EXPECT_TRUE(differs) << "the probes cannot tell these pages apart";
    }

    // The SDL renderer's picture of the same moment, from the program offscreen.
    void sdlScreenshot(const std::string& path, double after, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> argv = {PP_DESKTOP_PROGRAM, "--offscreen", "--resources", PP_RESOURCES_DIR,
                                         "--settings", dir_ + "/sdl_settings.txt", "--screenshot", path, "--after",
                                         std::to_string(after)};
        argv.insert(argv.end(), extra.begin(), extra.end());
        probe::Process sdl(argv, {}, dir_ + "/sdl_log.txt");
        ASSERT_EQ(sdl.wait(60), 0) << probe::readFile(dir_ + "/sdl_log.txt");
    }

    // The GLES2 window's screenshot and the SDL renderer's agree at the flat probe points.
    void expectAlike(const std::string& sdlShot, const std::string& glShot, const char* what) {
        probe::Picture sdl, gl;
        ASSERT_TRUE(sdl.load(sdlShot)) << sdl.error();
        ASSERT_TRUE(gl.load(glShot)) << gl.error();
        ASSERT_EQ(gl.width(), sdl.width());
        ASSERT_EQ(gl.height(), sdl.height());
        probe::PictureFrame sdlFrame(sdl), glFrame(gl);
        probe::FlatComparison c = probe::compareAtFlatPoints(sdlFrame, glFrame, sdl.width(), sdl.height());
        std::printf("%s: %d of %d flat probes differ\n", what, c.misses, c.probes);
        EXPECT_TRUE(c.alike(3000)) << what << ": " << c.misses << " of " << c.probes << " probes differ:" << c.examples;
    }

    Display* display_ = nullptr;
    Window window_ = 0;
    std::string dir_;
    std::unique_ptr<probe::Process> program_;
};

TEST_F(DesktopWindow, ClicksKeysAndAResizeWalkFromTheTitleIntoLevelOneAndOut) {
    probe::Pages pages(PP_RESOURCES_DIR);
    probe::Page title = pages.title(), levelSelect = pages.levelSelect(), level1 = pages.level1();
    ASSERT_EQ(pages.error(), "");
    const std::vector<Probe> titleProbes = {{400, 320}, {600, 330}, {20, 20}, {780, 460}};
    const std::vector<Probe> selectProbes = {{probe::viewX(80), probe::viewY(400)},             // tab of page 1
                                             {probe::viewX(230), probe::viewY(400)},            // button 1's middle
                                             {probe::viewX(230) - 35, probe::viewY(400) - 30}};  // and its face
    const std::vector<Probe> levelProbes = {{20, 240}, {400, 470}, {780, 240}, {400, 240}, {50, 50}};
    expectDistinct(levelSelect, title, selectProbes);
    expectDistinct(level1, levelSelect, levelProbes);
    expectDistinct(levelSelect, level1, selectProbes);

    std::string recording = dir_ + "/session.txt";
    ASSERT_NO_FATAL_FAILURE(start({"--record", recording}));
    waitUntilShown(title, titleProbes, "title page");
    click(400, 320);  // start
    waitUntilShown(levelSelect, selectProbes, "level select");
    click(probe::viewX(230), probe::viewY(400));  // level 1
    waitUntilShown(level1, levelProbes, "level 1");
    pressBack();
    waitUntilShown(levelSelect, selectProbes, "level select after the back key");
    // A resized window is a new surface of the new size. The page on show keeps its layout, on the
    // same pixels counted from the bottom left, so it moves down by the 120 new rows.
    xdotool("windowmove --sync " + std::to_string(window_) + " 0 0 windowsize --sync " + std::to_string(window_) +
            " 1000 600");
    waitUntilShown(levelSelect, selectProbes, "level select, resized", 120);
    // Level 1, built now, fits its background to the new window: it reaches the new columns.
    probe::Pages widePages(PP_RESOURCES_DIR, 1000, 600);
    probe::Page wideLevel1 = widePages.page("Level1_bg.png"), wideTitle = widePages.title();
    ASSERT_EQ(widePages.error(), "");
    click(probe::viewX(230), probe::viewY(400) + 120);
    waitUntilShown(wideLevel1, {{980, 300}, {980, 580}, {960, 20}}, "level 1, resized");
    pressBack();
    // The level select read the new size, so the title page built from it fills the window.
    pressBack();
    waitUntilShown(wideTitle, {{500, 400}, {750, 412}, {20, 20}, {980, 580}}, "title page, resized");
    pressBack();  // on the title page the back key ends the game
    EXPECT_EQ(program_->wait(10), 0) << probe::readFile(dir_ + "/log.txt");

    // The recording holds the real clicks and keys; replayed offscreen it reaches level 1 again.
    engine::InputScript script;
    ASSERT_TRUE(engine::loadInputScript(recording, script)) << probe::readFile(recording);
    std::vector<long> downs, backs;
    for (const auto& e : script.events) {
        if (e.event.type == engine::InputEvent::Type::TouchDown) downs.push_back(e.frame);
        if (e.event.type == engine::InputEvent::Type::BackKey) backs.push_back(e.frame);
    }
    ASSERT_EQ(downs.size(), 3u) << probe::readFile(recording);
    ASSERT_EQ(backs.size(), 4u) << probe::readFile(recording);
    double inLevel1 = (downs[1] + backs[0]) / 2.0 / 60.0;
    std::string shot = dir_ + "/replayed_level1.png";
    probe::Process replay({PP_DESKTOP_PROGRAM, "--offscreen", "--resources", PP_RESOURCES_DIR, "--settings",
                           dir_ + "/replay_settings.txt", "--replay", recording, "--screenshot", shot, "--after",
                           std::to_string(inLevel1)},
                          {}, dir_ + "/replay_log.txt");
    EXPECT_EQ(replay.wait(60), 0) << probe::readFile(dir_ + "/replay_log.txt");
    probe::Picture picture;
    ASSERT_TRUE(picture.load(shot)) << picture.error();
    probe::PictureFrame frame(picture);
    for (const Probe& p : levelProbes) {
        std::string detail;
        EXPECT_TRUE(probe::shows(frame, level1, p.x, p.y, detail)) << "replayed: " << detail;
    }
}

// Real keys in a kiosk: Escape on the title page leaves the game running; Tab and Enter start it
// as a tap on the start button would; holding Ctrl+Shift+Q for two seconds ends it (through the X
// server's own key repeat). Xvfb has no window manager to make a window fullscreen, so the window
// is asked for at the screen's size, which is the size the game is given either way.
TEST_F(DesktopWindow, AKioskKeepsRunningOnTheBackKeyAndEndsOnlyWhenCtrlShiftQIsHeld) {
    probe::Pages pages(PP_RESOURCES_DIR, 1280, 1024);
    probe::Page title = pages.title(), levelSelect = pages.levelSelect();
    ASSERT_EQ(pages.error(), "");
    const std::vector<Probe> selectProbes = {{probe::viewX(80, 1280), probe::viewY(400, 1024)},
                                             {probe::viewX(230, 1280), probe::viewY(400, 1024)}};
    ASSERT_NO_FATAL_FAILURE(start({"--kiosk", "--size", "1280x1024"}));
    waitUntilShown(title, {{640, 683}, {20, 20}, {1260, 1000}}, "title page");
    const std::string window = std::to_string(window_);
    xdotool("windowfocus --sync " + window + " key Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(program_->running()) << "the back key on the title page ended a kiosk";
    // The ring starts on the first stop of the page, the start button.
    xdotool("windowfocus --sync " + window + " key Tab key Return");
    waitUntilShown(levelSelect, selectProbes, "level select, opened by keys");
    xdotool("windowfocus --sync " + window + " keydown ctrl+shift+q sleep 0.3 keyup ctrl+shift+q");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(program_->running()) << "a short press ended it";
    xdotool("windowfocus --sync " + window + " keydown ctrl+shift+q sleep 2.5 keyup ctrl+shift+q");
    EXPECT_EQ(program_->wait(10), 0) << probe::readFile(dir_ + "/log.txt");
    EXPECT_NE(probe::readFile(dir_ + "/log.txt").find("ended with Ctrl+Shift+Q"), std::string::npos);
}

// The GLES2 renderer in the window (--renderer gles2): its screenshots, read back from the GL
// framebuffer, match the SDL renderer's of the same moment; the window shows them and the focus
// ring, takes clicks, and a resize is a new surface as with the SDL renderer.
TEST_F(DesktopWindow, TheGles2RendererDrawsWhatTheSdlRendererDrawsAndTakesClicks) {
    probe::Pages pages(PP_RESOURCES_DIR);
    probe::Page title = pages.title(), levelSelect = pages.levelSelect();
    ASSERT_EQ(pages.error(), "");
    const std::vector<Probe> titleProbes = {{400, 320}, {600, 330}, {20, 20}, {780, 460}};
    const std::vector<Probe> selectProbes = {{probe::viewX(80), probe::viewY(400)},
                                             {probe::viewX(230), probe::viewY(400)},
                                             {probe::viewX(230) - 35, probe::viewY(400) - 30}};

    // A level's opening moments (several moving pictures) drawn by both, then closed by --frames.
    const std::string sdlLevel = dir_ + "/sdl_level.png", glLevel = dir_ + "/gles2_level.png";
    ASSERT_NO_FATAL_FAILURE(sdlScreenshot(sdlLevel, 2, {"--level", "42"}));
    ASSERT_NO_FATAL_FAILURE(start({"--renderer", "gles2", "--level", "42", "--screenshot", glLevel, "--after", "2",
                                   "--frames", "150"}));
    EXPECT_EQ(program_->wait(30), 0) << probe::readFile(dir_ + "/log.txt");
    expectAlike(sdlLevel, glLevel, "level 42 at 2 s");

    const std::string sdlTitle = dir_ + "/sdl_title.png", glTitle = dir_ + "/gles2_title.png";
    ASSERT_NO_FATAL_FAILURE(sdlScreenshot(sdlTitle, 1.5));
    ASSERT_NO_FATAL_FAILURE(start({"--renderer", "gles2", "--screenshot", glTitle, "--after", "1.5"}));
    waitUntilShown(title, titleProbes, "title page (GLES2)");
    for (int i = 0; i < 100 && !std::filesystem::exists(glTitle); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    expectAlike(sdlTitle, glTitle, "title page at 1.5 s");

    // Tab puts the keyboard focus ring, drawn over the frame, on the start button.
    auto ringPixels = [&] {
        WindowFrame window(display_, window_);
        int count = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) {
                probe::Rgb c = window.at(x, y);
                count += std::abs(c.r - 255) <= 2 && std::abs(c.g - 214) <= 2 && c.b <= 2;
            }
        return count;
    };
    EXPECT_LT(ringPixels(), 50) << "the ring's yellow before any key";
    xdotool("windowfocus --sync " + std::to_string(window_) + " key Tab");
    int ring = 0;
    for (int i = 0; i < 50 && ring < 1000; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100)))
        ring = ringPixels();
    EXPECT_GE(ring, 1000) << "no focus ring after Tab";

    click(400, 320);  // start
    waitUntilShown(levelSelect, selectProbes, "level select (GLES2)");
    xdotool("windowmove --sync " + std::to_string(window_) + " 0 0 windowsize --sync " + std::to_string(window_) +
            " 1000 600");
    waitUntilShown(levelSelect, selectProbes, "level select, resized (GLES2)", 120);
    probe::Pages widePages(PP_RESOURCES_DIR, 1000, 600);
    probe::Page wideLevel1 = widePages.page("Level1_bg.png");
    ASSERT_EQ(widePages.error(), "");
    click(probe::viewX(230), probe::viewY(400) + 120);
    waitUntilShown(wideLevel1, {{980, 300}, {980, 580}, {960, 20}}, "level 1, resized (GLES2)");
    pressBack();
    pressBack();
    pressBack();  // on the title page the back key ends the game
    EXPECT_EQ(program_->wait(10), 0) << probe::readFile(dir_ + "/log.txt");
}

// Fullscreen needs a window manager to grant it, as on a real desktop: under a small one the
// window takes the whole screen with --fullscreen, the title page is fitted to it, and F11 gives
// the window its own size back.
TEST_F(DesktopWindow, FullscreenFillsTheScreenAndF11GoesBackToTheWindow) {
    probe::Process manager({"openbox"}, {}, dir_ + "/wm-log.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(manager.running()) << "openbox did not start (scripts/setup installs it)\n"
                                   << probe::readFile(dir_ + "/wm-log.txt");
    const int screenW = DisplayWidth(display_, DefaultScreen(display_));
    const int screenH = DisplayHeight(display_, DefaultScreen(display_));
    probe::Pages pages(PP_RESOURCES_DIR, screenW, screenH);
    probe::Page title = pages.title();
    ASSERT_EQ(pages.error(), "");
    ASSERT_NO_FATAL_FAILURE(start({"--fullscreen"}));
    auto size = [&] {
        XWindowAttributes a{};
        XGetWindowAttributes(display_, window_, &a);
        return std::make_pair(a.width, a.height);
    };
    for (int i = 0; i < 50 && size() != std::make_pair(screenW, screenH); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(size(), std::make_pair(screenW, screenH));
    waitUntilShown(title, {{screenW / 2, screenH * 340 / 480}, {20, 20}, {screenW - 20, screenH - 20}},
                   "title page at the screen's size");
    xdotool("windowfocus --sync " + std::to_string(window_) + " key F11");
    for (int i = 0; i < 50 && size() != std::make_pair(800, 480); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(size(), std::make_pair(800, 480));
    program_.reset();
}

}  // namespace
