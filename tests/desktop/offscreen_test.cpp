// The desktop program offscreen: its screenshots show the generated pictures where the game puts
// them, and a replayed tap drives the game as a real one would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pages.h"
#include "program.h"

namespace {

// The built desktop program runs as a separate process in a temporary folder, and is judged by its
// exit status, its log and its screenshots. probe::Pages describes how a page should look, and
// expectShows() compares a screenshot with that at chosen points. runProgram() replaces log_ on
// every run, so checks on the log must come before the next run.
class Offscreen : public ::testing::Test {
protected:
    void SetUp() override { dir_ = probe::makeTempDir("offscreen"); }
    void TearDown() override {
        // A failed test keeps its folder, with the log and any screenshots, and prints where it
        // is.
        if (!HasFailure()) std::filesystem::remove_all(dir_);
        else std::printf("kept %s\n", dir_.c_str());
    }
    // Runs the program offscreen with the given extra arguments; returns its exit status.
    int runProgram(const std::vector<std::string>& extra) {
        // The settings file is placed in the test's own folder, so a run neither reads nor changes
        // the progress of whoever runs the tests.
        std::vector<std::string> argv = {PP_DESKTOP_PROGRAM, "--offscreen", "--resources", PP_RESOURCES_DIR,
                                         "--settings", dir_ + "/settings.txt"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        probe::Process program(argv, {}, dir_ + "/log.txt");
        int status = program.wait(60);
        log_ = probe::readFile(dir_ + "/log.txt");
        return status;
    }
    // The assertions here leave only this helper, not the test that called it. The size is checked
    // before any point, because the points are pixel positions in a window of the page's size.
    void expectShows(const std::string& shotPath, const probe::Page& page, const std::vector<std::pair<int, int>>& points) {
        probe::Picture shot;
        ASSERT_TRUE(shot.load(shotPath)) << shot.error() << "\n" << log_;
        ASSERT_EQ(shot.width(), page.windowWidth);
        ASSERT_EQ(shot.height(), page.windowHeight);
        probe::PictureFrame frame(shot);
        for (auto [x, y] : points) {
            std::string detail;
            EXPECT_TRUE(probe::shows(frame, page, x, y, detail)) << detail;
        }
    }

    std::string dir_;
    std::string log_;
};

TEST_F(Offscreen, TheTitlePageScreenshotShowsTheGeneratedPictures) {
    probe::Pages pages(PP_RESOURCES_DIR);
    probe::Page title = pages.title();
    ASSERT_EQ(pages.error(), "");
    std::string shot = dir_ + "/title.png";
    ASSERT_EQ(runProgram({"--screenshot", shot, "--after", "1"}), 0) << log_;
    EXPECT_NE(log_.find("wrote " + shot), std::string::npos) << log_;
    // The start and option buttons, and the background in the four corners and the middle.
    expectShows(shot, title, {{400, 320}, {600, 330}, {20, 20}, {780, 20}, {20, 460}, {780, 460}, {400, 240}});
}

TEST_F(Offscreen, AReplayedTapOnStartOpensTheLevelSelectAtItsSize) {
    // The size given here has to agree with the window line of the replay below, since
    // expectShows() requires the screenshot to be as large as the page.
    probe::Pages pages(PP_RESOURCES_DIR, 1000, 600);
    probe::Page levelSelect = pages.levelSelect();
    ASSERT_EQ(pages.error(), "");
    // Recorded at 1000 × 600: the start button's centre is at (500, 400).
    std::ofstream(dir_ + "/tap.txt") << "window 1000 600\n30 0.5 down 0 500 400\n32 0.533 up 0 500 400\n120 2 end\n";
    std::string shot = dir_ + "/level_select.png";
    // The tap ends at 0.533 s and the script at 2 s. A screenshot at 1.9 s gives the new page
    // almost 1.4 s to appear and still comes before the end.
    ASSERT_EQ(runProgram({"--replay", dir_ + "/tap.txt", "--screenshot", shot, "--after", "1.9"}), 0) << log_;
    expectShows(shot, levelSelect,
                {{probe::viewX(80, 1000), probe::viewY(400, 600)},
                 {probe::viewX(230, 1000), probe::viewY(400, 600)},
                 {probe::viewX(230, 1000) - 44, probe::viewY(400, 600) - 38}});
    // The game kept its progress in the file it was given.
    EXPECT_NE(probe::readFile(dir_ + "/settings.txt"), "");
}

// The title's letters differ between English and German; the German window shows the German ones.
TEST_F(Offscreen, TheLanguageFlagShowsThatLanguagesPicturesAndAMissingOneSaysSoOnce) {
    probe::Pages english(PP_RESOURCES_DIR), german(std::string(PP_RESOURCES_DIR) + "/lang/de");
    probe::Page englishTitle = english.page("First_Page_bg.png"), germanTitle = german.page("First_Page_bg.png");
    ASSERT_EQ(english.error() + german.error(), "");
    const std::vector<std::pair<int, int>> letters = {{260, 85}, {300, 85}, {340, 85}, {400, 85}, {460, 85},
                                                      {500, 85}, {300, 160}, {400, 160}, {500, 160}};
    const std::string shot = dir_ + "/title-de.png";
    ASSERT_EQ(runProgram({"--lang", "de", "--screenshot", shot, "--after", "1"}), 0) << log_;
    expectShows(shot, germanTitle, letters);
    probe::Picture picture;
    ASSERT_TRUE(picture.load(shot));
    probe::PictureFrame frame(picture);
    // Matching the German picture proves little if the English one would match at the same points
    // too. So the points where the English title does not fit are counted; one is enough, as the
    // two may agree at others.
    int differs = 0;
    for (auto [x, y] : letters) {
        std::string detail;
        differs += !probe::shows(frame, englishTitle, x, y, detail);
    }
    EXPECT_GT(differs, 0) << "the German title looks English where it was checked";
    EXPECT_EQ(log_.find("no language"), std::string::npos) << log_;

    // A language that isn't there is no error: the program says so, goes on in English and still
    // exits with 0.
    ASSERT_EQ(runProgram({"--lang", "it", "--frames", "3"}), 0) << log_;
    const auto first = log_.find("there is no language 'it'");
    ASSERT_NE(first, std::string::npos) << log_;
    EXPECT_NE(log_.find("in English", first), std::string::npos) << log_;
    // The search starts one character after the first hit, so finding nothing means the message
    // was not repeated.
    EXPECT_EQ(log_.find("there is no language", first + 1), std::string::npos) << "said once:\n" << log_;
}

TEST_F(Offscreen, ABrokenReplayFileStopsTheProgramWithTheLineAtFault) {
    std::ofstream(dir_ + "/bad.txt") << "window 800 480\n10 0.1 down 0 5\n";
    EXPECT_EQ(runProgram({"--replay", dir_ + "/bad.txt"}), 1);
    EXPECT_NE(log_.find("line 2"), std::string::npos) << log_;
}

}  // namespace

// The demo passes level after level: on its own it keeps that progress in a file of its own and
// leaves the child's settings file as it was, and plays a level from the title page by its button.
TEST_F(Offscreen, TheDemoPlaysOnAFileOfItsOwnAndLeavesTheChildsProgress) {
    const std::string home = dir_ + "/home";
    const std::string childs = home + "/.local/share/picture-puzzles/settings.txt";
    // The folder has to exist first, as an ofstream creates a file but not its parent folders.
    std::filesystem::create_directories(std::filesystem::path(childs).parent_path());
    { std::ofstream(childs) << "pp-settings 1\ni 7 Level\nend 1\n"; }
    const std::string before = probe::readFile(childs);
    // Started directly and not by runProgram(), which would pass --settings and so bypass the
    // default location this test is about. With XDG_DATA_HOME empty, that location follows HOME
    // and is the file written above.
    probe::Process program({PP_DESKTOP_PROGRAM, "--offscreen", "--resources", PP_RESOURCES_DIR, "--demo", "--frames",
                            "1500"},
                           {"HOME=" + home, "XDG_DATA_HOME="}, dir_ + "/log.txt");
    // log_ is not filled yet at this point, so the failure message reads the log from disk.
    ASSERT_EQ(program.wait(120), 0) << probe::readFile(dir_ + "/log.txt");
    log_ = probe::readFile(dir_ + "/log.txt");
    EXPECT_NE(log_.find("autoplay played levels 1"), std::string::npos) << log_;
    EXPECT_EQ(probe::readFile(childs), before);
}

TEST_F(Offscreen, InAKioskTheBackKeyOnTheTitlePageDoesNotEndTheProgram) {
    probe::Pages pages(PP_RESOURCES_DIR);
    probe::Page title = pages.title();
    ASSERT_EQ(pages.error(), "");
    std::ofstream(dir_ + "/back.txt") << "window 800 480\n30 0.5 back\n150 2.5 end\n";
    // The run without a kiosk comes first as a control: there the back key at 0.5 s ends the game
    // before the screenshot due at 2 s, so nothing is written. This shows that the replayed key
    // really arrives, and that the picture in the second run is owed to --kiosk.
    for (bool kiosk : {false, true}) {
        SCOPED_TRACE(kiosk ? "kiosk" : "no kiosk");
        const std::string shot = dir_ + (kiosk ? "/kiosk.png" : "/plain.png");
        std::vector<std::string> args = {"--replay", dir_ + "/back.txt", "--screenshot", shot, "--after", "2"};
        if (kiosk) args.push_back("--kiosk");
        ASSERT_EQ(runProgram(args), 0) << log_;
        if (!kiosk) {
            EXPECT_EQ(log_.find("wrote"), std::string::npos) << "the back key ended the game at 0.5 s\n" << log_;
            continue;
        }
        EXPECT_NE(log_.find("Ctrl+Shift+Q"), std::string::npos) << log_;
        EXPECT_NE(log_.find("keeps running"), std::string::npos) << log_;
        EXPECT_NE(log_.find("wrote " + shot), std::string::npos) << log_;
        expectShows(shot, title, {{400, 320}, {600, 330}, {20, 20}, {780, 460}});
    }
}
