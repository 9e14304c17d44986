// The desktop program's command line and where it keeps the settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "language.h"
#include "options.h"

namespace {

// Command lines go through parse() to desktop::parseOptions in the form main() would receive them,
// and the tests read the Options or the error that comes back. The settings test changes the real
// process environment and puts it back afterwards. The language test instead hands
// wantedLanguage() a lookup of its own, so it neither depends on nor disturbs the locale of the
// machine.
bool parse(std::vector<const char*> args, desktop::Options& options, std::string& error) {
    // The first argument is by convention the program's name, so one is put in front; without it
    // the first flag of a case would stand in that place.
    args.insert(args.begin(), "picture-puzzles");
    return desktop::parseOptions(int(args.size()), args.data(), options, error);
}

TEST(DesktopOptions, DefaultsAreAnOrdinaryWindowOfEightHundredByFourEighty) {
    desktop::Options o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error)) << error;
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_FALSE(o.offscreen);
    EXPECT_FALSE(o.stats);
    EXPECT_FALSE(o.gles2);
    EXPECT_EQ(o.resources, "resources");
    EXPECT_TRUE(o.settings.empty());
}

TEST(DesktopOptions, EveryFlagIsRead) {
    desktop::Options o;
    std::string error;
    ASSERT_TRUE(parse({"--size", "1280x720", "--resources", "res", "--settings", "/tmp/s.txt", "--offscreen",
                       "--screenshot", "a.png", "--screenshot", "b.png", "--after", "2.5", "--replay", "in.txt",
                       "--stay", "--stats", "--frames", "90", "--level", "42", "--stats-file", "frames.txt"},
                      o, error))
        << error;
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.resources, "res");
    EXPECT_EQ(o.settings, "/tmp/s.txt");
    EXPECT_TRUE(o.offscreen);
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].path, "a.png");
    // An --after belongs to the screenshot named just before it: b.png gets 2.5, while a.png,
    // which has none, keeps the default of one second.
    EXPECT_DOUBLE_EQ(o.screenshots[0].afterSeconds, 1.0);
    EXPECT_EQ(o.screenshots[1].path, "b.png");
    EXPECT_DOUBLE_EQ(o.screenshots[1].afterSeconds, 2.5);
    EXPECT_EQ(o.replay, "in.txt");
    EXPECT_TRUE(o.stay);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.level, 42);
    EXPECT_EQ(o.statsFile, "frames.txt");
    EXPECT_FALSE(o.autoplay);
    EXPECT_FALSE(o.accelerated);
    ASSERT_TRUE(parse({"--renderer", "accelerated"}, o, error)) << error;
    EXPECT_TRUE(o.accelerated);
    ASSERT_TRUE(parse({"--offscreen", "--autoplay"}, o, error)) << error;
    EXPECT_TRUE(o.autoplay);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.kiosk);
    ASSERT_TRUE(parse({"--fullscreen"}, o, error)) << error;
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.kiosk);
    ASSERT_TRUE(parse({"--kiosk"}, o, error)) << error;
    EXPECT_TRUE(o.kiosk);
    EXPECT_TRUE(o.fullscreen) << "a kiosk is fullscreen";
    // One Options object takes several command lines in turn, and an earlier one had --offscreen,
    // which is refused together with gles2. This parse succeeds only if that flag does not linger.
    // The accelerated renderer chosen earlier must be gone as well.
    ASSERT_TRUE(parse({"--renderer", "gles2"}, o, error)) << error;
    EXPECT_TRUE(o.gles2);
    EXPECT_FALSE(o.accelerated);
    // When a renderer is named twice, the last one counts.
    ASSERT_TRUE(parse({"--renderer", "gles2", "--renderer", "software"}, o, error)) << error;
    EXPECT_FALSE(o.gles2);
}

TEST(DesktopOptions, ABadCommandLineIsRefusedWithOneLineSayingWhy) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Values such as "12B", "1.5" and "800x480x2" begin like good ones, so they are refused only
    // if the whole text is checked. The levels 0 and 61 lie just outside the range. The gles2 case
    // also passes --frames, which satisfies what --offscreen asks for and leaves the renderer as
    // the fault to report.
    const std::vector<Case> cases = {
        {{"--size", "1280"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x480"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "800x480x2"}, "--size wants WIDTHxHEIGHT"},
        {{"--size"}, "--size needs a value"},
        {{"--after", "2"}, "--after belongs to a --screenshot"},
        {{"--screenshot", "a.png", "--after", "soon"}, "--after wants a number"},
        {{"--screenshot", "a.png", "--after", "-1"}, "--after wants a number"},
        {{"--frames", "0"}, "--frames wants a whole number"},
        {{"--frames", "1.5"}, "--frames wants a whole number"},
        {{"--level", "0"}, "--level wants a level number from 1 to 60"},
        {{"--level", "61"}, "--level wants a level number from 1 to 60"},
        {{"--level", "12B"}, "--level wants a level number from 1 to 60"},
        {{"--offscreen"}, "--offscreen needs --screenshot, --replay, --frames or --autoplay"},
        {{"--stats-file"}, "--stats-file needs a value"},
        {{"--renderer", "fast"}, "--renderer wants software, accelerated or gles2"},
        {{"--renderer", "gles2", "--offscreen", "--frames", "5"}, "--renderer gles2 draws into a window"},
        {{"--autoplay", "--replay", "b.txt"}, "--autoplay and --replay cannot be used together"},
        {{"--record", "a.txt", "--replay", "b.txt"}, "--record and --replay cannot be used together"},
        {{"--full-screen"}, "unknown option '--full-screen'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        desktop::Options o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(DesktopOptions, SettingsLiveInTheUsersDataFolder) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data", "/home/kid", "/data/picture-puzzles/settings.txt"},
        {nullptr, "/home/kid", "/home/kid/.local/share/picture-puzzles/settings.txt"},
        {"", "/home/kid", "/home/kid/.local/share/picture-puzzles/settings.txt"},
        {"relative/dir", "/home/kid", "/home/kid/.local/share/picture-puzzles/settings.txt"},
    };
    // The values are copied into strings before the loop, because a pointer from getenv may no
    // longer be valid after setenv. hadXdg is kept apart since the copy alone can't tell an unset
    // variable from an empty one.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        // A failed EXPECT lets the loop go on, so the code after it that restores the environment
        // is still reached.
        EXPECT_EQ(desktop::defaultSettingsPath(), c.expected);
    }
    if (hadXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace

namespace {

TEST(DesktopLanguage, TheFlagThenTheLocaleThenEnglishChooseTheLanguage) {
    struct Case {
        const char* flag;
        std::map<std::string, std::string> env;
        const char* wanted;
    };
    // The flag beats every variable, and LANGUAGE, LC_ALL and LC_MESSAGES each beat LANG. The
    // result is the bare language: "fr_CA.UTF-8" becomes "fr" and "sr_RS@latin" becomes "sr", and
    // of the list "es:en" the first entry is taken. A plain "C" or "POSIX" means English and ends
    // the search, so LC_ALL=POSIX gives "en" although LANG says German.
    const Case cases[] = {
        {"es", {{"LANG", "de_DE.UTF-8"}}, "es"},
        {"pt_BR", {}, "pt"},
        {"", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_CA.UTF-8"}}, "fr"},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES"}}, "es"},
        {"", {{"LANGUAGE", "es:en"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {"", {{"LANG", "C.UTF-8"}}, "en"},
        {"", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {"", {{"LANG", "sr_RS@latin"}}, "sr"},
        {"", {}, "en"},
    };
    for (const Case& c : cases) {
        // Behaves like getenv, with null for a variable that isn't set. The pointer it returns
        // refers to a string inside the case's own map, which outlives the call.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(desktop::wantedLanguage(c.flag, env), c.wanted) << "--lang '" << c.flag << "'";
    }
}

TEST(DesktopLanguage, OnlyALanguageCodeIsTakenByTheFlag) {
    desktop::Options o;
    std::string error;
    ASSERT_TRUE(parse({"--lang", "fr"}, o, error)) << error;
    EXPECT_EQ(o.lang, "fr");
    // An empty value is refused here, although wantedLanguage() takes an empty flag to mean that
    // none was given. The others are too short or hold something other than letters.
    for (const char* bad : {"", "x", "../../etc", "C", "1234", "e5"}) {
        EXPECT_FALSE(parse({"--lang", bad}, o, error)) << bad;
        EXPECT_NE(error.find("--lang"), std::string::npos) << error;
    }
}

}  // namespace
