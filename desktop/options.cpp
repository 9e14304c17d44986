/*
 * Turns the command line into an Options value in one pass, then checks the combinations. Each
 * branch tests its own value and stops at the first bad one with a one-line error, while rules
 * between options wait until the loop is over, so the order of the flags doesn't matter to them.
 * The main program prints the error or the usage text, and runSession reads the finished Options
 * and asks for the default settings path when none was given.
 */
#include "options.h"

#include "language.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace desktop {

namespace {

// Reads two numbers around an x: for "1280x720" the first strtol stops at the x and the second
// must stop at the end of the text. w and h are written only on success.
bool parseSize(const std::string& text, int& w, int& h) {
    char* end = nullptr;
    // strtol sets errno on overflow but doesn't clear it, so an old error would otherwise fail a
    // good size. One check after the second call covers both numbers.
    errno = 0;
    long width = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    long height = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || errno != 0) return false;
    // Checked while still long, so the narrowing to int below can't lose anything.
    if (width < 16 || height < 16 || width > 16384 || height > 16384) return false;
    w = int(width);
    h = int(height);
    return true;
}

// Takes the whole text or nothing: "2.5" passes, "2s" and "" don't. strtod also reads "inf" and
// "nan", which isfinite turns away. value is overwritten even on failure, so callers pass a local
// and copy it once it has passed.
bool parseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value) && value >= 0;
}

}  // namespace

// Nothing ties this text to parseOptions: an option or default changed there must be changed here
// by hand.
const char* usage() {
    return "usage: picture-puzzles [options]\n"
           "  --resources DIR       where the game's pictures and sounds are (default: resources)\n"
           "  --lang CODE           the language the game speaks and writes in: en, es, fr or de (default:\n"
           "                        the system's language, else English)\n"
           "  --size WxH            window size in pixels (default: 800x480, or the size a replayed\n"
           "                        recording was made in)\n"
           "  --settings PATH       the settings file (default: $XDG_DATA_HOME/picture-puzzles/settings.txt,\n"
           "                        or ~/.local/share/picture-puzzles/settings.txt)\n"
           "  --offscreen           draw into memory instead of a window (no display needed)\n"
           "  --screenshot PATH     write what the window shows as PNG ...\n"
           "  --after SECONDS       ... once this much game time has passed (default 1); repeat the pair\n"
           "                        for several screenshots\n"
           "  --record FILE         write every input event to FILE\n"
           "  --replay FILE         play FILE's input back frame by frame, then exit\n"
           "  --stay                after a replay, keep running\n"
           "  --frames N            exit after N frames\n"
           "  --stats               show the frame rate and frame time, and say when the first frame was\n"
           "                        on screen\n"
           "  --renderer NAME       software (the default: the window is up soonest and frames are\n"
           "                        cheapest at this size), accelerated (SDL's OpenGL renderer) or\n"
           "                        gles2 (the browser version's GLES2 renderer in an OpenGL ES 2\n"
           "                        context; window only)\n"
           "  --stats-file PATH     write one line per frame to PATH: frame, game time, frame time (ms),\n"
           "                        pictures drawn, what is on show, resident and peak memory (KiB)\n"
           "  --autoplay            let the solver play every level it knows, from the title page (it\n"
           "                        passes levels, so the progress in the settings file moves on)\n"
           "  --demo                the whole game played at a child's pace, from the title page to the\n"
           "                        end, with sound; on a fresh settings file of its own unless\n"
           "                        --settings is given, so nobody's progress changes\n"
           "  --level N             open level N (1-60) at start, as its level-select button does;\n"
           "                        it unlocks nothing and leaves the stored progress as it is; 42B,\n"
           "                        42C, 46B and 46C go on to that stage\n"
           "  --fullscreen          start fullscreen (F11 switches between fullscreen and a window)\n"
           "  --kiosk               fullscreen, and a child cannot leave: the back key on the title page,\n"
           "                        the window's close button and the quit keys do nothing; hold\n"
           "                        Ctrl+Shift+Q for two seconds to end the game\n"
           "  --help                this text\n";
}

bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    // Starts from the defaults whatever the caller passed in. After a failure the fields set so
    // far remain, so options is meaningful only when the result is true.
    options = Options{};
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Moves i on to the value, so the loop doesn't take it for an option. The next argument is
        // taken as it is, even one with dashes: "--record --stats" records to a file named
        // "--stats".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a mistake later in the line gives its error instead of the usage
            // text.
            options.help = true;
        } else if (flag == "--resources") {
            if (!value(options.resources)) return false;
        } else if (flag == "--lang") {
            if (!value(options.lang)) return false;
            // Tests the form only; whether the language has files shows later, in useLanguage. The
            // text is kept as typed, so "es_ES" passes here and wantedLanguage cuts it to "es".
            if (languageOf(options.lang).empty()) {
                error = "--lang wants a language code such as es, fr or de, not '" + options.lang + "'";
                return false;
            }
        } else if (flag == "--size") {
            if (!value(text)) return false;
            if (!parseSize(text, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT, 16 to 16384 pixels each (like 1280x720), not '" + text + "'";
                return false;
            }
            // Tells an explicit 800x480 from the default, which a replay replaces with the size of
            // its recording.
            options.sizeGiven = true;
        } else if (flag == "--settings") {
            if (!value(options.settings)) return false;
        } else if (flag == "--offscreen") {
            options.offscreen = true;
        } else if (flag == "--screenshot") {
            if (!value(text)) return false;
            options.screenshots.push_back({text, 1.0});
        } else if (flag == "--after") {
            if (!value(text)) return false;
            double seconds = 0;
            if (!parseNumber(text, seconds)) {
                error = "--after wants a number of seconds, not '" + text + "'";
                return false;
            }
            if (options.screenshots.empty()) {
                error = "--after belongs to a --screenshot given before it";
                return false;
            }
            // Changes the latest screenshot only: "--screenshot a.png --after 5 --screenshot
            // b.png" takes a.png at 5 seconds and b.png at the default 1.
            options.screenshots.back().afterSeconds = seconds;
        } else if (flag == "--record") {
            if (!value(options.record)) return false;
        } else if (flag == "--replay") {
            if (!value(options.replay)) return false;
        } else if (flag == "--stay") {
            options.stay = true;
        } else if (flag == "--frames") {
            if (!value(text)) return false;
            double n = 0;
            // Zero is refused because frames == 0 means no limit.
            if (!parseNumber(text, n) || n < 1 || n != std::floor(n)) {
                error = "--frames wants a whole number of frames from 1, not '" + text + "'";
                return false;
            }
            options.frames = long(n);
        } else if (flag == "--stats") {
            options.stats = true;
        } else if (flag == "--level") {
            if (!value(text)) return false;
            // A level number, or 42 and 46 with the stage: 42B, 46C.
            std::string number = text;
            char stage = 0;
            // Splits "42B" into "42" and 'B'. Only capitals count: "42b" keeps its letter and
            // fails as a number.
            if (!number.empty() && (number.back() == 'A' || number.back() == 'B' || number.back() == 'C')) {
                stage = number.back();
                number.pop_back();
            }
            double n = 0;
            // The stage test makes "7B" an error, while "7" and "46C" pass.
            if (!parseNumber(number, n) || n < 1 || n > 60 || n != std::floor(n) ||
                (stage && n != 42 && n != 46)) {
                error = "--level wants a level number from 1 to 60 (or 42A-42C, 46A-46C), not '" + text + "'";
                return false;
            }
            options.level = int(n);
            // Stage A is what the level button opens anyway, so it is stored as 0, the same as no
            // letter.
            options.stage = stage == 'A' ? 0 : stage;
        } else if (flag == "--renderer") {
            if (!value(text)) return false;
            if (text != "software" && text != "accelerated" && text != "gles2") {
                error = "--renderer wants software, accelerated or gles2, not '" + text + "'";
                return false;
            }
            // Both flags are set each time, so the last --renderer wins and "software" leaves both
            // false.
            options.accelerated = text == "accelerated";
            options.gles2 = text == "gles2";
        } else if (flag == "--stats-file") {
            if (!value(options.statsFile)) return false;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--kiosk") {
            options.kiosk = true;
            options.fullscreen = true;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--demo") {
            // The demo is autoplay at another pace: FrameLoop looks at autoplay first and at demo
            // only to choose the speed.
            options.autoplay = true;
            options.demo = true;
        } else {
            error = "unknown option '" + flag + "' (see --help)";
            return false;
        }
    }
    // Offscreen there is no window to close, so something else has to end the run.
    if (options.offscreen && options.screenshots.empty() && options.replay.empty() && options.frames == 0 &&
        !options.autoplay) {
        error = "--offscreen needs --screenshot, --replay, --frames or --autoplay to know when to stop";
        return false;
    }
    if (options.offscreen && options.gles2) {
        error = "--renderer gles2 draws into a window; offscreen pictures come from the SDL renderer";
        return false;
    }
    if (options.autoplay && !options.replay.empty()) {
        error = "--autoplay and --replay cannot be used together";
        return false;
    }
    // During a replay pollEvents passes no live input on and writes none, so the recording would
    // hold no events.
    if (!options.record.empty() && !options.replay.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    return true;
}

// Only builds the path; prepareSettingsPath makes the folder. An empty HOME counts as unset, and
// the settings then go under the current folder, in ./.local/share.
std::string defaultSettingsPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (data && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] ? home : ".") + "/.local/share";
    }
    return base + "/picture-puzzles/settings.txt";
}

}  // namespace desktop
