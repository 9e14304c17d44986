// resources/ holds every file the game names, each in the right format: pictures are PNGs of the
// manifest's pixel size, atlases list every frame their animations look up, sounds decode as MP3 or
// Ogg Vorbis. Names come from three sides: the manifest, the naming rules of the game, and the
// complete file names written in the game's own sources.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "manifest.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace assetgen;

namespace {

const std::string kResources = PP_RESOURCES_DIR;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const Manifest& manifest() {
    static const Manifest m = loadManifest(dataFiles(PP_ASSETGEN_DIR));
    return m;
}

// Width and height from a PNG header, or false when the file is not a PNG.
bool pngSize(const std::string& bytes, int& w, int& h) {
    static const std::string sig("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, 8, sig) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    w = static_cast<int>(be32(16));
    h = static_cast<int>(be32(20));
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The format problem of one sound file, or empty when it is a playable MP3 or Ogg Vorbis stream.
std::string soundProblem(const std::string& name, const std::string& bytes) {
    if (bytes.size() < 500) return "too short to be a sound (" + std::to_string(bytes.size()) + " bytes)";
    if (endsWith(name, ".ogg"))
        return bytes.compare(0, 4, "OggS") == 0 && bytes.find("\x01vorbis") != std::string::npos
                   ? ""
                   : "not an Ogg Vorbis stream";
    size_t at = 0;
    if (bytes.compare(0, 3, "ID3") == 0) {  // skip a tag: 10-byte header plus a syncsafe size
        at = 10 + ((bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f));
    }
    const auto b0 = static_cast<unsigned char>(bytes[at]), b1 = static_cast<unsigned char>(bytes[at + 1]);
    return b0 == 0xff && (b1 & 0xe0) == 0xe0 ? "" : "no MPEG audio frame at the start";
}

// Problems of one atlas: the frame list must be a plist naming every frame inside its image.
std::vector<std::string> atlasProblems(const std::string& plistPath, const std::vector<std::string>& frames,
                                       const std::string& defaultImage, const std::string& folder = kResources + "/") {
    std::vector<std::string> problems;
    pugi::xml_document doc;
    if (!doc.load_file(plistPath.c_str())) return {plistPath + ": not XML"};
    auto top = doc.child("plist").child("dict");
    pugi::xml_node framesDict, metadata;
    for (auto key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) == "frames") framesDict = key.next_sibling("dict");
        if (std::string(key.text().get()) == "metadata") metadata = key.next_sibling("dict");
    }
    if (!framesDict) return {plistPath + ": no frames dictionary"};
    std::string image = defaultImage;
    for (auto key = metadata.child("key"); key; key = key.next_sibling("key"))
        if (std::string(key.text().get()) == "textureFileName") image = key.next_sibling("string").text().get();
    int iw = 0, ih = 0;
    if (!pngSize(readFile(folder + image), iw, ih)) problems.push_back(folder + image + ": missing or not a PNG");
    std::set<std::string> listed;
    for (auto key = framesDict.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        listed.insert(name);
        std::string rect;
        auto frame = key.next_sibling("dict");
        for (auto k = frame.child("key"); k; k = k.next_sibling("key"))
            if (std::string(k.text().get()) == "frame") rect = k.next_sibling("string").text().get();
        int x, y, w, h;
        if (std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0)
            problems.push_back(name + ": bad frame rectangle \"" + rect + "\"");
        else if (iw > 0 && (x < 0 || y < 0 || x + w > iw || y + h > ih))
            problems.push_back(name + ": frame lies outside " + image);
    }
    for (const auto& f : frames)
        if (!listed.count(f)) problems.push_back(plistPath + " lacks frame " + f);
    return problems;
}

std::string range(const std::string& stem, int n, const std::string& tail) { return stem + std::to_string(n) + tail; }

// The file names the game builds from its naming rules, independent of the manifest.
std::vector<std::string> namesByRule() {
    std::vector<std::string> names = {
        "First_Page_bg.png", "First_Page_Start.png", "First_Page_Start_2.png", "First_Page_Option.png",
        "First_Page_Option_2.png", "Waiting.png", "Music_Option_1.png", "Music_Option_2.png",
        "Music_Option_Enter.png", "LS_bg.png", "LS_1.png", "LS_2.png", "LS_3.png", "LS_G_2.png", "LS_G_3.png",
        "LS_1_1.png", "LS_2_1.png", "LS_3_1.png", "Blink_1.png", "Blink_2.png", "Background_Music.mp3",
        "Button_Effect_1.mp3", "Button_Effect_2.mp3", "win_effect_1.mp3", "win_effect_2.mp3", "win_effect_3.mp3",
        "Wrong_effect_1.mp3", "pass_effect_sound.mp3", "pass_effect_sound.ogg", "Level12_Sound_1.mp3",
        "Level11_bg_2.png", "Level14_bg_2.png", "Level35_bg_2.png", "Level60_bg_2.png", "Level42_next.png",
        "Level46_next.png", "Level41_20.png",
    };
    for (int k = 1; k <= 3; ++k) {
        names.push_back(range("Right_effect_", k, ".mp3"));
        names.push_back(range("Right_effect_", k, ".ogg"));
        names.push_back(range("Level_Back_", k, ".png"));
        names.push_back(range("Level42_bg_", k, ".png"));
        names.push_back(range("Level46_bg_", k, ".png"));
        names.push_back(range("Level42_Sound_", k, ".mp3"));
        names.push_back(range("Level46_Sound_", k, ".mp3"));
        names.push_back(range("Level59_Sound_", k, ".mp3"));
    }
    for (int k = 1; k <= 6; ++k) names.push_back(range("Level14_Sound_", k, ".mp3"));
    for (int n : {11, 35, 60}) {
        names.push_back(range("Level", n, "_Sound_1.mp3"));
        names.push_back(range("Level", n, "_Sound_2.mp3"));
    }
    for (int n = 1; n <= 60; ++n) {
        names.push_back(range("LS_L", n, ".png"));
        if (n > 1) names.push_back(range("LS_G_L", n, ".png"));
        if (n == 42 || n == 46) continue;
        names.push_back(range("Level", n, "_bg.png"));
        if (n != 11 && n != 14 && n != 35 && n != 59 && n != 60) names.push_back(range("Level", n, "_Sound.mp3"));
    }
    for (int k = 1; k <= 7; ++k) names.push_back(range("Level51_arrow", k, ".png"));
    for (int k = 1; k <= 13; ++k) names.push_back(range("Level51_", k, ".png"));
    return names;
}

struct AtlasRule {
    const char* plist;
    const char* format;
    int first, last;
};
const AtlasRule kAtlases[] = {
    {"cross.plist", "cross00%02d.png", 1, 14},       {"circle2.plist", "circle300%02d.png", 1, 10},
    {"circle3.plist", "circle200%02d.png", 1, 10},   {"win1.plist", "Win00%02d.png", 1, 17},
    {"win2.plist", "Win00%02d.png", 18, 30},         {"win_rainbow.plist", "win200%02d.png", 1, 32},
    {"pass.plist", "PassLevel00%02d.png", 1, 22},    {"pass_set1.plist", "Mid_00000%01d.png", 1, 7},
    {"pass_set2.plist", "High_00000%01d.png", 1, 7},
};

void listSources(const std::string& dir, std::vector<std::string>& out) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        if (e->d_type == DT_DIR) listSources(path, out);
        else if (endsWith(name, ".cpp") || endsWith(name, ".h")) out.push_back(path);
    }
    closedir(d);
}

}  // namespace

TEST(AssetManifest, ReadsWithoutErrors) {
    for (const auto& e : manifest().errors) ADD_FAILURE() << e;
    EXPECT_GT(manifest().entries.size(), 600u);
}

namespace {

// The file at `path` is the listed entry's, in its format.
void expectFileOf(const Manifest& m, const Entry& listed, const std::string& path) {
    const std::string bytes = readFile(path);
    SCOPED_TRACE(listed.source);
    ASSERT_FALSE(bytes.empty()) << "missing " << path << " (run the build, which generates resources/)";
    const Entry* e = listed.type == EntryType::Copy ? m.find(listed.copyOf) : &listed;
    ASSERT_NE(e, nullptr);
    switch (e->type) {
        case EntryType::Image: {
            int w = 0, h = 0;
            ASSERT_TRUE(pngSize(bytes, w, h)) << path << " is not a PNG";
            EXPECT_EQ(w, e->pixelWidth()) << path;
            EXPECT_EQ(h, e->pixelHeight()) << path;
            break;
        }
        case EntryType::Atlas: {
            const std::string folder = path.substr(0, path.rfind('/') + 1);
            for (const auto& p : atlasProblems(path, e->frameNames(), e->atlasImage(), folder)) ADD_FAILURE() << p;
            break;
        }
        case EntryType::Speech:
        case EntryType::Sound: {
            const std::string problem = soundProblem(listed.name, bytes);
            EXPECT_TRUE(problem.empty()) << path << ": " << problem;
            break;
        }
        case EntryType::Copy:
            ADD_FAILURE() << listed.name << " copies a copy";
    }
}

}  // namespace

// A language is complete or the manifest does not load: every speech and every worded step of a
// picture or sound has its words in each other language.
TEST(AssetManifest, EveryOtherLanguageNeedsTheWordsOfEachSpeechAndWordedStep) {
    const std::string languages = "shell\nlanguage en espeak=en-us: English\nlanguage es espeak=es: Spanish\n";
    struct Case {
        const char* data;
        const char* error;  // empty: loads without errors
    };
    const Case cases[] = {
        {"speech A.mp3: Find the ball!\n  es: ¡Busca la pelota!\n", ""},
        {"speech A.mp3: Find the ball!\n", "A.mp3 has no words in Spanish"},
        {"speech A.mp3: Find the ball!\n  es: ¡Busca la pelota!\n  fr: Trouve le ballon !\n", "in fr, which is not"},
        {"image B.png button 10x10: a button\n  text \"Play\"\n", "\"Play\" has no words in Spanish"},
        {"words \"Play\" es=Jugar\nimage B.png button 10x10: a button\n  text \"Play\"\n  text \"42\"\n", ""},
        {"words \"Play\" fr=Jouer\n", "\"Play\" has no words in Spanish"},
        {"words \"Yay!\" es=¡Bien!\nsound C.mp3 cheer: a cheer\n  speak \"Yay!\"\n", ""},
        {"sound C.mp3 cheer: a cheer\n  speak \"Yay!\"\n", "\"Yay!\" has no words in Spanish"},
        {"group g\n  text \"$1\"\nimage B.png button 10x10: a button\n  use g Hello\n", "\"Hello\" has no words"},
        {"image B.png button 10x10: a button\n  es: Hola\n", "belongs under a speech entry"},
    };
    const std::string dir = ::testing::TempDir() + "/manifest-languages";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        std::ofstream(dir + ".txt") << languages << c.data;
        const Manifest m = loadManifest({dir + ".txt"});
        std::string errors;
        for (const auto& e : m.errors) errors += e + "\n";
        if (!*c.error) EXPECT_EQ(errors, "");
        else EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
    std::remove((dir + ".txt").c_str());
}

TEST(AssetFiles, EveryManifestFileExistsInItsFormat) {
    const Manifest& m = manifest();
    for (const Entry& listed : m.entries) expectFileOf(m, listed, kResources + "/" + listed.name);
}

// Each other language has its own file of every sound that speaks and of every picture whose words
// differ, in its format and not a copy of the base language's; its folder holds nothing else.
TEST(AssetFiles, EveryLanguageHasItsOwnSpeechAndWordedPictures) {
    const Manifest& m = manifest();
    ASSERT_GE(m.languages.size(), 4u) << "English, Spanish, French and German at least";
    for (const Language& l : m.languages) {
        if (l.code == m.base().code) continue;
        SCOPED_TRACE(l.code);
        const std::string folder = kResources + "/" + m.folder(l.code);
        std::set<std::string> expected;
        int speech = 0, pictures = 0;
        for (const Entry& e : m.entries) {
            if (!m.hasOwnFile(e, l.code)) continue;
            expected.insert(e.name);
            if (e.type == EntryType::Atlas) expected.insert(e.atlasImage());
            expectFileOf(m, e, folder + e.name);
            if (e.type == EntryType::Speech || e.type == EntryType::Sound) ++speech;
            else ++pictures;
            // An atlas's frame list is the same in every language; its image is not.
            const std::string drawn = e.type == EntryType::Atlas ? e.atlasImage() : e.name;
            EXPECT_TRUE(readFile(folder + drawn) != readFile(kResources + "/" + drawn)) << drawn << " is the base language's";
        }
        EXPECT_GT(speech, 70);
        EXPECT_GT(pictures, 3) << "the title, the start button, the sound switch and the pass banner carry words";
        EXPECT_TRUE(m.hasOwnFile(*m.find("pass.plist"), l.code));
        std::set<std::string> found;
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.' && e->d_type != DT_DIR) found.insert(e->d_name);  // not the packed pictures
            closedir(d);
        }
        for (const auto& name : found) EXPECT_TRUE(expected.count(name)) << folder << name << " is not the language's";
    }
}

TEST(AssetFiles, NamesBuiltByTheGameRulesExist) {
    for (const auto& name : namesByRule()) {
        EXPECT_NE(manifest().find(name), nullptr) << name << " is not in the manifest";
        std::ifstream in(kResources + "/" + name);
        EXPECT_TRUE(in.good()) << "missing " << name;
    }
}

TEST(AssetFiles, AtlasesHoldEveryFrameTheAnimationsLookUp) {
    for (const auto& a : kAtlases) {
        std::vector<std::string> frames;
        for (int i = a.first; i <= a.last; ++i) {
            char buf[64];
            std::snprintf(buf, sizeof buf, a.format, i);
            frames.push_back(buf);
        }
        std::string image = a.plist;
        image.replace(image.size() - 6, 6, ".png");
        for (const auto& p : atlasProblems(kResources + "/" + a.plist, frames, image)) ADD_FAILURE() << p;
    }
}

// Pictures a child taps must not lie over each other where a finger lands: the design sizes of
// any two tappable pictures on one screen may overlap by at most a tenth of the smaller one
// (the edges of round shapes in square images touch their neighbours, nothing more).
TEST(AssetLayout, TappablePicturesOfAScreenDoNotCoverEachOther) {
    static const std::set<std::string> tappable = {"right", "wrong", "piece", "decoy", "colour", "area",
                                                   "station", "token", "button", "back", "target"};
    const Manifest& m = manifest();
    struct Box {
        std::string name;
        double x0, y0, x1, y1;
    };
    for (const Unit& u : m.units)
        for (size_t stage = 0; stage < u.stages.size(); ++stage) {
            std::vector<Box> boxes;
            for (const Placement& p : u.placements) {
                if (static_cast<size_t>(p.stage) != stage || p.later || !tappable.count(p.role)) continue;
                const Entry* e = m.find(p.image);
                if (e && e->type == EntryType::Copy) e = m.find(e->copyOf);
                ASSERT_NE(e, nullptr) << p.image;
                const double w = e->width * p.scale / 2, h = e->height * p.scale / 2;
                boxes.push_back({p.image + " at " + std::to_string(static_cast<int>(p.x)) + "," +
                                     std::to_string(static_cast<int>(p.y)),
                                 p.x - w, p.y - h, p.x + w, p.y + h});
            }
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const Box& a = boxes[i];
                    const Box& b = boxes[j];
                    const double ox = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                    const double oy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                    if (ox <= 0 || oy <= 0) continue;
                    const double smaller = std::min((a.x1 - a.x0) * (a.y1 - a.y0), (b.x1 - b.x0) * (b.y1 - b.y0));
                    EXPECT_LE(ox * oy, 0.1 * smaller) << u.path << ": " << a.name << " covers " << b.name;
                }
        }
}

// Every image of a level is drawn at its background's fit scale, so all backgrounds share one size;
// and a hotspot takes the taps at its button's place, so it is at least as large as that button.
TEST(AssetLayout, BackgroundsShareOneSizeAndHotspotsCoverTheirButtons) {
    const Manifest& m = manifest();
    const Entry* first = nullptr;
    for (const Entry& e : m.entries) {
        if (e.kind != "background") continue;
        if (!first) first = &e;
        EXPECT_EQ(e.pixelWidth(), first->pixelWidth()) << e.name;
        EXPECT_EQ(e.pixelHeight(), first->pixelHeight()) << e.name;
    }
    ASSERT_NE(first, nullptr);
    int hotspots = 0;
    for (const Unit& u : m.units)
        for (const Placement& spot : u.placements) {
            if (spot.role != "hotspot") continue;
            const Entry* blink = m.find(spot.image);
            ASSERT_NE(blink, nullptr);
            for (const Placement& p : u.placements) {
                if (&p == &spot || p.stage != spot.stage || p.role == "hotspot" || p.x != spot.x || p.y != spot.y)
                    continue;
                const Entry* button = m.find(p.image);
                ASSERT_NE(button, nullptr);
                ++hotspots;
                EXPECT_GE(blink->width, button->width * p.scale) << u.path << ": " << p.image << " under " << spot.image;
                EXPECT_GE(blink->height, button->height * p.scale) << u.path << ": " << p.image << " under " << spot.image;
            }
        }
    EXPECT_GT(hotspots, 0);
}

// A background lies under everything and fills the window: a transparent pixel would show the
// window's black through it.
TEST(AssetFiles, BackgroundsAreOpaqueEverywhere) {
    int checked = 0;
    for (const Entry& e : manifest().entries) {
        if (e.kind != "background") continue;
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load((kResources + "/" + e.name).c_str(), &w, &h, &n, 4);
        ASSERT_NE(pixels, nullptr) << e.name;
        long clear = 0;
        for (long i = 0; i < static_cast<long>(w) * h; ++i) clear += pixels[i * 4 + 3] < 255;
        stbi_image_free(pixels);
        EXPECT_EQ(clear, 0) << e.name << " has see-through pixels";
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

TEST(AssetFiles, EveryFileNameInTheGameSourcesIsGenerated) {
    std::vector<std::string> sources;
    for (const char* dir : {"app", "core", "pages", "framework", "mechanics", "levels", "desktop"})
        listSources(std::string(PP_SOURCE_DIR) + "/" + dir, sources);
    // Whole names only: pieces glued together at run time are covered by the naming rules.
    const std::regex literal("\"([A-Za-z][A-Za-z0-9_]*\\.(png|mp3|ogg|plist))\"");
    std::set<std::string> known;
    for (const Entry& e : manifest().entries) {
        known.insert(e.name);
        if (e.type == EntryType::Atlas) {
            known.insert(e.atlasImage());
            for (const auto& f : e.frameNames()) known.insert(f);
        }
    }
    int seen = 0;
    for (const auto& path : sources) {
        // Comments may show example names; only code counts.
        std::string text;
        std::istringstream lines(readFile(path));
        for (std::string line; std::getline(lines, line);) text += line.substr(0, line.find("//")) + "\n";
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            ++seen;
            EXPECT_TRUE(known.count((*it)[1])) << path << " names " << (*it)[1] << ", which the generator does not make";
        }
    }
    if (seen == 0) GTEST_SKIP() << "no game sources with file names yet";
}
