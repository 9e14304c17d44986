#pragma once
// The desktop program's command line.

#include <string>
#include <vector>

namespace desktop {

struct Screenshot {
    std::string path;
    double afterSeconds = 1.0;  // of game time since the first frame
};

struct Options {
    std::string resources = "resources";
    std::string lang;  // --lang: a language code; empty: the system's language
    int width = 800;
    int height = 480;
    bool sizeGiven = false;
    std::string settings;  // empty: the default place in the user's data folder
    bool offscreen = false;
    bool gles2 = false;  // draw with the GLES2 renderer (in the window) instead of SDL's
    std::vector<Screenshot> screenshots;
    std::string record;
    std::string replay;
    bool stay = false;
    bool stats = false;
    bool accelerated = false;  // --renderer accelerated
    std::string statsFile;  // one line per frame, when set
    bool autoplay = false;
    bool demo = false;  // autoplay at a child's pace
    long frames = 0;  // stop after this many frames (0: no limit)
    int level = 0;    // open this level at start, as its level-select button does (0: the title page)
    bool fullscreen = false;
    bool kiosk = false;  // fullscreen, and only the parent's gesture ends the program
    char stage = 0;   // and, for a level played in stages, go on to stage 'B' or 'C' as its play would
    bool help = false;
};

/// Parses argv; on a bad command line returns false with `error` set (one line).
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);
/// The usage text (--help).
const char* usage();
/// $XDG_DATA_HOME/picture-puzzles/settings.txt, else ~/.local/share/picture-puzzles/settings.txt.
std::string defaultSettingsPath();

}  // namespace desktop
