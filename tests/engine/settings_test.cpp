// The settings store: values, damaged files, and flushes that survive a kill at any moment.
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings.h"
#include "fixture.h"

using namespace engine;
using namespace enginetest;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    SettingsStore() { store().setPath(dir.file("settings.txt")); }
    ~SettingsStore() override { store().setPath("settings.txt"); }
    static Settings& store() { return Settings::instance(); }
    TempDir dir;
};

TEST_F(SettingsStore, ValuesSurviveAFlushAndAReload) {
    EXPECT_EQ(store().getInt("Level", 1), 1);  // no file yet: defaults, silently
    EXPECT_TRUE(store().getBool("Music", true));
    store().setInt("Level", 42);
    store().setInt("Negative", -7);
    store().setBool("Music", false);
    store().setBool("Key with spaces", true);
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getInt("Level", 1), 42);
    EXPECT_EQ(store().getInt("Negative", 0), -7);
    EXPECT_FALSE(store().getBool("Music", true));
    EXPECT_TRUE(store().getBool("Key with spaces", false));
    EXPECT_EQ(store().getInt("Absent", 9), 9);
}

// Writes cost a sync each, and the game stores the same values again at every page: a flush
// writes the file only when some value differs from what it holds.
TEST_F(SettingsStore, AFlushWritesOnlyWhenAValueChanged) {
    store().setInt("Level", 7);
    store().setBool("Music", true);
    ASSERT_TRUE(store().flush());
    const std::string marker = "written by someone else\n";
    writeText(store().path(), marker);  // a write by the store would replace this
    store().setInt("Level", 7);
    store().setBool("Music", true);
    EXPECT_TRUE(store().flush());
    store().setInt("Level", 8);
    store().setInt("Level", 7);  // changed and changed back: still what the file holds
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(readText(store().path()), marker);

    store().setBool("Level", true);  // the same number under another type is a change
    EXPECT_TRUE(store().flush());
    store().setInt("Absent", 0);  // a new key, even holding its default, is a change
    EXPECT_TRUE(store().flush());
    store().reload();
    EXPECT_TRUE(store().getBool("Level", false));
    EXPECT_EQ(store().getInt("Absent", 5), 0);
}

TEST_F(SettingsStore, DamagedFilesReadAsDefaultsWithOneMessageAndTheNextFlushReplacesThem) {
    store().setInt("Level", 12);
    store().setBool("Music", true);
    ASSERT_TRUE(store().flush());
    const std::string good = readText(store().path());
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut before its closing line", good.substr(0, good.find("end"))},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
        {"wrong count", std::string(good).replace(good.find("end 2"), 5, "end 3")},
        {"value out of range", "pp-settings 1\ni 99999999999 Level\nend 1\n"},
        {"bool that is not 0 or 1", "pp-settings 1\nb 2 Music\nend 1\n"},
        {"text after the end", good + "i 1 Level\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        writeText(store().path(), text);
        store().reload();
        testing::internal::CaptureStderr();
        EXPECT_EQ(store().getInt("Level", 1), 1);
        EXPECT_FALSE(store().getBool("Music", false));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("settings: "), std::string::npos);
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;

        store().setInt("Level", 5);
        ASSERT_TRUE(store().flush());
        store().reload();
        EXPECT_EQ(store().getInt("Level", 1), 5);
        EXPECT_FALSE(store().getBool("Music", false));
    }
}

TEST_F(SettingsStore, AnUnwritableFolderFailsTheFlushWithAMessageAndKeepsTheValues) {
    store().setPath(dir.file("no/such/folder/settings.txt"));
    store().setInt("Level", 3);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store().flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
    EXPECT_EQ(store().getInt("Level", 1), 3);
}

// The child writes generation after generation, every key holding the generation number, and
// flushes after each; once it is writing, the parent kills it at a random moment. Whatever the
// moment, the file must hold one whole generation, never less than the last one read back.
TEST_F(SettingsStore, AFlushKilledAtAnyMomentLeavesTheOldOrTheNewValues) {
    constexpr int kKeys = 24;
    constexpr int kTrials = 200;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterUs(0, 4000);
    int lastSeen = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Settings& s = Settings::instance();
            s.reload();
            int generation = s.getInt("generation", 0);
            for (bool first = true;; first = false) {
                ++generation;
                s.setInt("generation", generation);
                for (int k = 0; k < kKeys; ++k) s.setInt("key" + std::to_string(k), generation);
                s.setBool("odd", generation % 2 == 1);
                if (!s.flush()) _exit(2);
                if (first && write(ready[1], "w", 1) != 1) _exit(3);  // writing: the kill may come
            }
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        usleep(static_cast<useconds_t>(killAfterUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the writer never flushed";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        testing::internal::CaptureStderr();
        store().reload();
        const int generation = store().getInt("generation", 0);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(err.empty()) << err;
        ASSERT_GT(generation, lastSeen);  // the child's first flush at least is in
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store().getInt("key" + std::to_string(k), -1), generation);
        ASSERT_EQ(store().getBool("odd", generation % 2 == 0), generation % 2 == 1);
        lastSeen = generation;
    }
}

}  // namespace
