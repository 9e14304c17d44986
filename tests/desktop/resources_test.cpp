// The desktop program with resources missing: no folder or an empty one is one line and a
// non-zero exit (there is nothing to show); some files missing, cut short or garbled are one
// summary line at the end, and the game plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "program.h"

namespace fs = std::filesystem;

namespace {

class MissingResources : public ::testing::Test {
protected:
    void SetUp() override { dir_ = probe::makeTempDir("resources"); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
        else std::printf("kept %s\n", dir_.c_str());
    }
    // Runs the program offscreen through the title page into the level select; the exit status.
    int runWith(const std::string& resources) {
        std::ofstream(dir_ + "/tour.txt") << "window 800 480\n60 1 down 0 400 320\n62 1.033 up 0 400 320\n150 2.5 end\n";
        probe::Process program({PP_DESKTOP_PROGRAM, "--offscreen", "--resources", resources, "--settings",
                                dir_ + "/settings.txt", "--replay", dir_ + "/tour.txt"},
                               {}, dir_ + "/log.txt");
        const int status = program.wait(120);
        log_ = probe::readFile(dir_ + "/log.txt");
        return status;
    }
    // The log without the lines every offscreen run prints (the audio driver it fell back to).
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (start < log_.size()) {
            const std::size_t nl = std::min(log_.find('\n', start), log_.size());
            const std::string line = log_.substr(start, nl - start);
            start = nl + 1;
            if (!line.empty() && line.rfind("audio: offscreen run", 0) != 0) out.push_back(line);
        }
        return out;
    }
    std::string dir_;
    std::string log_;
};

TEST_F(MissingResources, NoFolderOrAnEmptyOneIsOneLineAndAFailedExit) {
    fs::create_directory(dir_ + "/empty");
    for (const std::string& folder : {dir_ + "/nowhere", dir_ + "/empty"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(runWith(folder), 4) << log_;
        ASSERT_EQ(messages().size(), 1u) << log_;
        EXPECT_NE(log_.find(folder), std::string::npos) << log_;
    }
}

TEST_F(MissingResources, SomeFilesMissingOrBrokenAreSummedUpInOneLineAndTheGamePlaysOn) {
    // A copy of the resources made of links, with the title page's background and the frame list
    // of a celebration gone, the button click cut short and a start button that is not a picture.
    const std::string copy = dir_ + "/res";
    fs::create_directory(copy);
    const std::vector<std::string> gone = {"First_Page_bg.png", "cross.plist"};
    for (const auto& e : fs::directory_iterator(PP_RESOURCES_DIR)) {
        const std::string name = e.path().filename().string();
        if (std::find(gone.begin(), gone.end(), name) == gone.end()) fs::create_symlink(e.path(), copy + "/" + name);
    }
    fs::remove(copy + "/Button_Effect_1.mp3");
    fs::remove(copy + "/First_Page_Start.png");
    std::ofstream(copy + "/Button_Effect_1.mp3", std::ios::binary) << "ID3\x03\0\0\0\0";
    std::ofstream(copy + "/First_Page_Start.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbled";

    EXPECT_EQ(runWith(copy), 0) << log_;
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 1u) << log_;
    EXPECT_NE(said[0].find("missing or unreadable"), std::string::npos) << log_;
    for (const char* name : {"First_Page_bg.png", "First_Page_Start.png", "Button_Effect_1.mp3"})
        EXPECT_NE(said[0].find(name), std::string::npos) << name << " in " << log_;
    // The game went on into the level select and stored it.
    EXPECT_NE(probe::readFile(dir_ + "/settings.txt").find("Page_status"), std::string::npos) << log_;
}

}  // namespace
