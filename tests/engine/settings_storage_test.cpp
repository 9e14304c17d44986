// The settings store over a storage that is not a file (the browser's localStorage): the same
// format and damage rules, written only on change, read back after a reload.
#include <gtest/gtest.h>

#include "engine/settings.h"
#include "engine/settings_storage.h"

using namespace engine;

namespace {

// Puts an in-memory storage behind the one shared Settings object and checks what is read from it,
// when it is written and what happens when either fails. The flags decide what the store meets: a
// text, nothing, a failed read or a full storage. The tests change values, call flush() to save
// them and reload() to make the next get read the storage again.
class MemoryStorage : public SettingsStorage {
public:
    Read read(std::string& out, std::string& why) override {
        // Checked before `held`, so a text that is there can still fail to read, which must not
        // look like a missing one.
        if (unreadable) {
            why = "storage is turned off";
            return Read::Failed;
        }
        if (!held) return Read::Missing;
        out = text;
        return Read::Ok;
    }
    bool write(const std::string& in, std::string& why) override {
        if (full) {
            why = "the quota is used up";
            return false;
        }
        text = in;
        held = true;
        ++writes;
        return true;
    }
    std::string name() const override { return "memory item"; }

    std::string text;
    // `held` tells an empty text from none: the first is damaged, the second is simply missing.
    bool held = false, unreadable = false, full = false;
    int writes = 0;
};

class StoredElsewhere : public ::testing::Test {
protected:
    StoredElsewhere() { Settings::instance().setStorage(&storage); }
    // The storage is a member and goes away after this body, while the Settings object lives on,
    // so it is detached here first.
    ~StoredElsewhere() override { Settings::instance().setStorage(nullptr); }
    static Settings& store() { return Settings::instance(); }
    MemoryStorage storage;
};

TEST_F(StoredElsewhere, ValuesAreWrittenOnlyOnChangeAndReadBackAfterAReload) {
    EXPECT_EQ(store().getInt("Level", 0), 0);
    store().setInt("Level", 3);
    store().setBool("Music", true);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(storage.writes, 1);
    store().setInt("Level", 3);  // what is there already
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(storage.writes, 1);
    store().reload();  // a page reload
    EXPECT_EQ(store().getInt("Level", 0), 3);
    EXPECT_TRUE(store().getBool("Music", false));
    store().setInt("Level", 4);
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(storage.writes, 2);
}

TEST_F(StoredElsewhere, ADamagedTextGivesWhatStillReadsAndAnUnreadableOneIsNeverWrittenOver) {
    // The second value is what "Level" reads as, with 1 as the default: the 12 is still found
    // although no closing line follows it.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"pp-settings 1\ni 12 Level\n", 12}, {"not a settings text", 1}, {"pp-settings 1\nend 3\n", 1}};
    for (const auto& [damaged, level] : cases) {
        storage.text = damaged;
        storage.held = true;
        store().reload();
        // The read, and its message, come with the getInt() below and not with reload(), so
        // capturing from here is enough.
        testing::internal::CaptureStderr();
        EXPECT_EQ(store().getInt("Level", 1), level) << damaged;
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("memory item is damaged"), std::string::npos) << said;
    }
    // The next save replaces the damaged text with a whole one.
    store().setInt("Level", 5);
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getInt("Level", 1), 5);

    storage.unreadable = true;
    store().reload();
    testing::internal::CaptureStderr();
    EXPECT_EQ(store().getInt("Level", 1), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("storage is turned off"), std::string::npos);
    const int writes = storage.writes;
    store().setInt("Level", 2);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(storage.writes, writes);
}

TEST_F(StoredElsewhere, AFailedWriteIsReportedAndTriedAgainAtTheNextFlush) {
    storage.full = true;
    store().setInt("Level", 7);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store().flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the quota is used up"), std::string::npos);
    storage.full = false;
    // No value is set again: the 7 from the failed flush is still waiting to be saved.
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(storage.writes, 1);
    store().reload();
    EXPECT_EQ(store().getInt("Level", 0), 7);
}

}  // namespace
