// The settings store: values, what editors and damage do to the file, files that cannot be read,
// failed saves, temporary files and two copies of the game on one file. Kills at random moments
// are the settings_kill tool's (tests/reliability).
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;
namespace fs = std::filesystem;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    SettingsStore() { store().setPath(dir.file("settings.txt")); }
    ~SettingsStore() override {
        store().setFaultInjector({});
        store().setPath("settings.txt");
    }
    static Settings& store() { return Settings::instance(); }
    std::string path() const { return store().path(); }

    /// A file as the game leaves it: sound on, level 7, both rewards seen.
    std::string saveTypicalFile() {
        store().setBool("MusicExist", true);
        store().setBool("Music", true);
        store().setInt("Page_status", 2);
        store().setInt("Level", 7);
        store().setBool("set1_set_2_Exist", true);
        store().setBool("Set1", true);
        store().setBool("Set2", false);
        EXPECT_TRUE(store().flush());
        store().reload();
        return readText(path());
    }
    static void expectTypicalValues() {
        EXPECT_EQ(store().getInt("Level", 0), 7);
        EXPECT_TRUE(store().getBool("Music", false));
        EXPECT_TRUE(store().getBool("MusicExist", false));
        EXPECT_EQ(store().getInt("Page_status", 0), 2);
        EXPECT_TRUE(store().getBool("Set1", false));
        EXPECT_FALSE(store().getBool("Set2", true));
    }

    /// Reads the file again, returning what the store said on stderr.
    static std::string reloadAndRead() {
        store().reload();
        testing::internal::CaptureStderr();
        store().getInt("Level", 0);
        return testing::internal::GetCapturedStderr();
    }

    /// Files beside the store whose name starts with its own and goes on with `tail`.
    std::vector<std::string> beside(const std::string& tail) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("settings.txt" + tail, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
};

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(SettingsStore, ValuesSurviveAFlushAndAReload) {
    EXPECT_EQ(store().getInt("Level", 1), 1);  // no file yet: defaults, silently
    EXPECT_EQ(store().fileState(), Settings::FileState::Missing);
    store().setInt("Level", 42);
    store().setInt("Negative", -7);
    store().setBool("Music", false);
    store().setBool("Key with spaces # and a hash", true);
    testing::internal::CaptureStderr();
    store().setInt("Line\nbreak", 1);
    store().setInt("Trailing space ", 1);
    EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 2) << "keys that would not read back are refused";
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().fileState(), Settings::FileState::Clean);
    EXPECT_EQ(store().getInt("Level", 1), 42);
    EXPECT_EQ(store().getInt("Negative", 0), -7);
    EXPECT_FALSE(store().getBool("Music", true));
    EXPECT_TRUE(store().getBool("Key with spaces # and a hash", false));
    EXPECT_EQ(store().getInt("Trailing space ", 9), 9);
    EXPECT_EQ(store().getInt("Absent", 9), 9);
}

// Writes cost a sync each, and the game stores the same values again at every page: a flush
// writes the file only when some value differs from what it holds.
TEST_F(SettingsStore, AFlushWritesOnlyWhenAValueChanged) {
    store().setInt("Level", 7);
    store().setBool("Music", true);
    ASSERT_TRUE(store().flush());
    const std::string marker = "written by someone else\n";
    writeText(path(), marker);  // a write by the store would replace this
    store().setInt("Level", 7);
    store().setBool("Music", true);
    EXPECT_TRUE(store().flush());
    store().setInt("Level", 8);
    store().setInt("Level", 7);  // changed and changed back: still what the file holds
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(readText(path()), marker);

    store().setBool("Level", true);  // the same number under another type is a change
    EXPECT_TRUE(store().flush());
    store().setInt("Absent", 0);  // a new key, even holding its default, is a change
    EXPECT_TRUE(store().flush());
    store().reload();
    EXPECT_TRUE(store().getBool("Level", false));
    EXPECT_EQ(store().getInt("Absent", 5), 0);
}

TEST_F(SettingsStore, WhatEditorsAndCopiesDoToATextFileStillReadsAsIs) {
    const std::string good = saveTypicalFile();
    std::string crlf, trailing;
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (char c : good) trailing += c == '\n' ? std::string(" \t\n") : std::string(1, c);
    const std::pair<const char*, std::string> cases[] = {
        {"CR-LF line ends", crlf},
        {"a byte-order mark", "\xEF\xBB\xBF" + good},
        {"blank lines", "\n" + std::string(good).insert(good.find('\n') + 1, "\n  \n") + "\n\n"},
        {"spaces at the ends of lines", trailing},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"the first version of the file",
         "pp-settings 1\nb 1 MusicExist\nb 1 Music\ni 2 Page_status\ni 7 Level\nb 1 set1_set_2_Exist\n"
         "b 1 Set1\nb 0 Set2\nend 7\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        writeText(path(), text);
        EXPECT_EQ(reloadAndRead(), "");
        EXPECT_EQ(store().fileState(), Settings::FileState::Clean);
        expectTypicalValues();
    }
}

// Any one bit of the file flipped: every value still reads (the line is mended from its
// checksum), the damage is reported once, and the first save keeps the damaged file beside.
TEST_F(SettingsStore, EveryValueSurvivesAnyOneFlippedBit) {
    const std::string good = saveTypicalFile();
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE("byte " + std::to_string(i) + " bit " + std::to_string(bit));
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ (1 << bit));
            writeText(path(), bad);
            const std::string err = reloadAndRead();
            ASSERT_EQ(store().fileState(), Settings::FileState::Damaged);
            ASSERT_EQ(lines(err), 1) << err;
            expectTypicalValues();
            if (HasFailure()) return;
        }
    }
}

TEST_F(SettingsStore, ADamagedFileGivesEveryLineThatReadsAndIsKeptBesideBeforeTheNextSave) {
    const std::string good = saveTypicalFile();
    const auto levelLine = good.find("i 7 Level");
    const auto lastLine = good.rfind('\n', good.find("end") - 2) + 1;
    struct Case {
        const char* name;
        std::string text;
        int level;  // what "Level" reads as
    };
    const Case cases[] = {
        {"the last line cut off", good.substr(0, lastLine + 5), 7},
        {"cut before its closing line", good.substr(0, good.find("end")), 7},
        {"the closing count wrong", std::string(good).replace(good.find("end 7"), 5, "end 8"), 7},
        {"the key of Level edited by hand", std::string(good).replace(levelLine, 9, "i 7 Lebel"), 0},
        {"the value of Level edited by hand", std::string(good).replace(levelLine, 9, "i 9 Level"), 9},
        {"a line of garbage among them", std::string(good).insert(levelLine, "\x01\x02garbage\xff\n"), 7},
        {"a value out of range", std::string(good).insert(levelLine, "i 99999999999 Big\n"), 7},
        {"a yes-no that is neither", std::string(good).insert(levelLine, "b 2 Odd\n"), 7},
        {"text after the end", good + "i 1 Level\n", 7},
        {"half of the file", good.substr(0, levelLine + 12), 7},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        writeText(path(), c.text);
        const std::string err = reloadAndRead();
        EXPECT_EQ(store().fileState(), Settings::FileState::Damaged);
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find(path() + ".damaged"), std::string::npos) << "says where it is kept: " << err;
        EXPECT_EQ(store().getInt("Level", 0), c.level);

        store().setInt("Page_status", 1);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(store().flush());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once";
        EXPECT_EQ(readText(path() + ".damaged"), c.text);
        store().reload();
        EXPECT_EQ(store().fileState(), Settings::FileState::Clean);
        EXPECT_EQ(store().getInt("Level", 0), c.level);
        EXPECT_EQ(store().getInt("Page_status", 0), 1);
    }
}

TEST_F(SettingsStore, AtMostThreeDamagedFilesAreKeptTheNewestUnderTheFirstName) {
    for (int n = 1; n <= 5; ++n) {
        writeText(path(), "damaged " + std::to_string(n));
        reloadAndRead();
        store().setInt("Level", n);
        ASSERT_TRUE(store().flush());
    }
    EXPECT_EQ(beside(".damaged"),
              (std::vector<std::string>{"settings.txt.damaged", "settings.txt.damaged.1", "settings.txt.damaged.2"}));
    EXPECT_EQ(readText(path() + ".damaged"), "damaged 5");
    EXPECT_EQ(readText(path() + ".damaged.2"), "damaged 3");
}

// Whatever stands at the path and cannot be read as a file is never written over: the game plays
// on defaults, says why once, and saves nothing in this run.
TEST_F(SettingsStore, AFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        int readError;  // injected at the read, or 0
    };
    const Case cases[] = {
        {"no permission", [](const std::string& p) { writeText(p, "pp-settings 2\nend 0\n"); }, EACCES},
        {"a read error", [](const std::string& p) { writeText(p, "pp-settings 2\nend 0\n"); }, EIO},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, 0},
        {"a FIFO, which would block the start", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, 0},
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, 0},
        {"a file far larger than settings", [](const std::string& p) { writeText(p, std::string(3 << 20, 'x')); }, 0},
        {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        c.make(path());
        const auto before = fs::symlink_status(path()).type();
        std::error_code ec;  // a link to itself has no status
        const std::string bytes = fs::is_regular_file(path(), ec) ? readText(path()) : "";
        store().setFaultInjector([&](FileStep step) { return step == FileStep::Read ? c.readError : 0; });

        const std::string err = reloadAndRead();
        EXPECT_EQ(store().fileState(), Settings::FileState::Unreadable);
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
        EXPECT_EQ(store().getInt("Level", 3), 3);
        store().setInt("Level", 5);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store().flush());
        EXPECT_FALSE(store().flush());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(store().getInt("Level", 3), 5) << "the game plays on with what it set";

        store().setFaultInjector({});
        EXPECT_EQ(fs::symlink_status(path()).type(), before);
        if (!bytes.empty()) {
            EXPECT_EQ(readText(path()), bytes);
        }
        EXPECT_EQ(beside(".").size(), 0u) << "no temporary or damaged file beside it";
    }
}

const char* stepName(FileStep step) {
    switch (step) {
        case FileStep::Read: return "read";
        case FileStep::CreateTemporary: return "create";
        case FileStep::Write: return "write";
        case FileStep::Sync: return "sync";
        case FileStep::Rename: return "rename";
        case FileStep::SyncFolder: return "folder sync";
    }
    return "?";
}

// A full disk, a failing disk, a folder made read-only or closed to us, at each step of a save:
// the file holds the old values or (once renamed) the new ones, never a mix; the game keeps the new
// values and says so once, however often it saves; the first save after the fault clears writes.
TEST_F(SettingsStore, ASaveThatFailsAtAnyStepKeepsTheOldFileSaysSoOnceAndSavesOnceItCan) {
    const FileStep steps[] = {FileStep::CreateTemporary, FileStep::Write, FileStep::Sync, FileStep::Rename,
                              FileStep::SyncFolder};
    const int errors[] = {ENOSPC, EIO, EACCES, EROFS};
    int level = 1;
    store().setInt("Level", level);
    ASSERT_TRUE(store().flush());
    for (FileStep step : steps) {
        for (int error : errors) {
            SCOPED_TRACE(std::string(stepName(step)) + ": " + std::strerror(error));
            const std::string old = readText(path());
            bool faulty = true;
            store().setFaultInjector([&](FileStep s) { return faulty && s == step ? error : 0; });
            testing::internal::CaptureStderr();
            for (int save = 0; save < 3; ++save) {
                store().setInt("Level", ++level);
                EXPECT_FALSE(store().flush());
                EXPECT_EQ(store().getInt("Level", 0), level);
            }
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(lines(err), 1) << err;
            EXPECT_NE(err.find(std::strerror(error)), std::string::npos) << err;
            if (step != FileStep::SyncFolder) {
                EXPECT_EQ(readText(path()), old);
            }
            EXPECT_TRUE(beside(".tmp").empty());

            faulty = false;
            testing::internal::CaptureStderr();
            EXPECT_TRUE(store().flush()) << "the values still to be saved are saved";
            EXPECT_NE(testing::internal::GetCapturedStderr().find("again"), std::string::npos);
            store().reload();
            EXPECT_EQ(store().getInt("Level", 0), level);
        }
    }
}

TEST_F(SettingsStore, ASaveGoesThroughAFreshTemporaryFileAndTheNextStartClearsOnesLeftBehind) {
    const std::string victim = dir.file("victim");
    writeText(victim, "not the game's");
    // Links planted where a careless save would write, and files a killed save left behind.
    fs::create_symlink(victim, path() + ".tmp");
    for (int n = 0; n < 4; ++n) fs::create_symlink(victim, path() + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(n));
    writeText(path() + ".tmp-99999-7", "half a save");
    store().setInt("Level", 3);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(readText(victim), "not the game's");
    store().reload();
    EXPECT_EQ(store().getInt("Level", 0), 3);
    EXPECT_TRUE(beside(".tmp").empty());
    EXPECT_EQ(readText(victim), "not the game's");
}

// Two copies of the game on one file, each saving its own key again and again while "Level" is
// raised by both: neither copy's last value is lost to the other's stale one, and "Level" never
// goes down.
TEST_F(SettingsStore, TwoCopiesOnOneFileKeepEachOthersChangesAndLevelNeverGoesDown) {
    store().setInt("Level", 1);
    ASSERT_TRUE(store().flush());
    constexpr int kSaves = 150;
    pid_t copies[2];
    for (int c = 0; c < 2; ++c) {
        copies[c] = fork();
        ASSERT_GE(copies[c], 0);
        if (copies[c] == 0) {
            Settings& s = Settings::instance();
            s.keepLargest("Level");
            s.reload();
            const std::string mine = c == 0 ? "first" : "second";
            int exitCode = 0;
            for (int i = 1; i <= kSaves; ++i) {
                s.setInt(mine, i);
                // Each copy raises "Level" from what it read at its start, as a copy whose level
                // select was built long ago does.
                s.setInt("Level", 1 + i * (c + 1));
                // On a busy machine the other copy may hold the folder past the wait: that save
                // is held and goes with the next one, as in the game.
                s.flush();
                if (s.getInt("Level", 0) < 1 + i * (c + 1)) exitCode = 3;
            }
            bool saved = s.flush();
            for (int retry = 0; !saved && retry < 50; ++retry) saved = s.flush();
            if (!saved) exitCode = 2;
            _exit(exitCode);
        }
    }
    for (pid_t copy : copies) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    store().reload();
    EXPECT_EQ(store().getInt("first", 0), kSaves);
    EXPECT_EQ(store().getInt("second", 0), kSaves);
    EXPECT_EQ(store().getInt("Level", 0), 1 + kSaves * 2);
}

TEST_F(SettingsStore, ACopyTakesTheOthersChangesAndNeverLowersItsLevelButAloneStoresWhatItIsTold) {
    store().keepLargest("Level");
    store().setInt("Level", 1);
    store().setBool("Music", true);
    ASSERT_TRUE(store().flush());
    // The other copy reached level 4 and turned the sound off.
    writeText(path(), "pp-settings 1\ni 4 Level\nb 0 Music\nend 2\n");
    store().setInt("Page_status", 2);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(store().getInt("Level", 0), 4);
    EXPECT_FALSE(store().getBool("Music", true));
    // This copy's level select was built before the other reached 4: passing level 2 stores 3.
    store().setInt("Level", 3);
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getInt("Level", 0), 4);
    // Alone on the file from its start, a copy stores what it is told, lower or not.
    store().setInt("Level", 2);
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getInt("Level", 0), 2);
    EXPECT_EQ(store().getInt("Page_status", 0), 2);
}

}  // namespace
