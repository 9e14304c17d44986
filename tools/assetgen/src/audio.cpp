/*
 * Turns a speech or sound entry into an encoded file by running outside programs one after
 * another. speakerFor picks the voice first; writeSound then makes one WAV per part in the scratch
 * folder, joins the parts with sox, encodes the result and renames it into place. The stages pass
 * data as files, and each program goes through runTool, whose log file is overwritten on every
 * run. A failed step ends writeSound with the reason in error. Speaker::key and soundToolVersions
 * give the text that shows when a voice or tool has changed.
 */
#include "audio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

// Handed to posix_spawnp so the tools inherit this process's environment.
extern char** environ;

namespace assetgen {

namespace {

// Debian installs festival's voices here, one folder per dialect: voices/us/cmu_us_slt_arctic_hts.
const char* kFestivalVoices = "/usr/share/festival/voices";

// Looks two levels down, since the dialect folder is not known: voice x is found as
// voices/<any>/x. Names starting with a dot are passed over, which covers "." and "..". A missing
// voices folder counts as not installed.
bool festivalVoiceInstalled(const std::string& voice) {
    DIR* d = opendir(kFestivalVoices);
    if (!d) return false;
    bool found = false;
    while (dirent* e = readdir(d)) {
        struct stat st;
        const std::string path = std::string(kFestivalVoices) + "/" + e->d_name + "/" + voice;
        if (e->d_name[0] != '.' && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) found = true;
    }
    closedir(d);
    return found;
}

// A file that cannot be opened reads as an empty string, so callers get no separate failure
// signal.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Without a newline find gives npos, and substr then returns the whole string.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

// "C5:1" -> note and beats; "r:2" is a rest.
bool noteToken(const std::string& token, std::string& note, double& beats) {
    auto colon = token.find(':');
    note = token.substr(0, colon);
    // "C5" alone lasts one beat. "C5:0" and "C5:x" both parse to 0 beats and are refused, as is
    // ":2", whose note is empty.
    beats = colon == std::string::npos ? 1.0 : std::atof(token.c_str() + colon + 1);
    return !note.empty() && beats > 0;
}

// Base arguments for a sox run that writes 16-bit mono 44.1 kHz without dither, so runs repeat exactly.
std::vector<std::string> soxNull(const std::string& out) {
    return {"sox", "-D", "-R", "-n", "-r", "44100", "-c", "1", "-b", "16", out};
}

}  // namespace

// The language is part of the key, so two languages that share a voice still get different keys,
// for example "en|festival cmu_us_slt_arctic_hts".
std::string Speaker::key() const {
    return lang + "|" + (festivalVoice.empty() ? "espeak-ng " + espeakVoice : "festival " + festivalVoice);
}

Speaker speakerFor(const Language& language, std::string& note) {
    Speaker s{language.code, "", language.espeak};
    note.clear();
    if (language.festival.empty()) return s;
    std::string err;
    // Running the help text is the probe: a program that cannot start or exits with an error
    // counts as not installed. The espeak voice set above then stays in charge, because
    // festivalVoice is still empty.
    if (!runTool({"text2wave", "-h"}, "/dev/null", err)) {
        note = "festival is not installed: " + language.name + " is spoken by espeak-ng (scripts/setup installs festival)";
    } else if (!festivalVoiceInstalled(language.festival)) {
        note = "festival has no voice " + language.festival + ": " + language.name +
               " is spoken by espeak-ng (scripts/setup installs it)";
    } else {
        s.festivalVoice = language.festival;
    }
    return s;
}

// Succeeds only when the program starts, exits normally and returns 0; death by a signal is a
// failure. argv must hold at least the program name, which is looked up in PATH. Input comes from
// /dev/null, so a tool that reads it sees end of file instead of waiting.
bool runTool(const std::vector<std::string>& argv, const std::string& logPath, std::string& error,
             const std::string& stdoutPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.empty() ? "/dev/null" : stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The pointers refer to the strings in argv, which outlive the call; the list has to end in a
    // null pointer.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = argv[0] + ": cannot run it (is it installed? scripts/setup installs it)";
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string cmd;
        for (const auto& a : argv) cmd += (cmd.empty() ? "" : " ") + a;
        error = cmd + " failed: " + readFile(logPath);
        return false;
    }
    return true;
}

std::string soundToolVersions() {
    std::string out;
    const std::string tmp = "/tmp/assetgen-version-" + std::to_string(getpid());
    for (const auto& argv : std::vector<std::vector<std::string>>{
             {"espeak-ng", "--version"}, {"festival", "--version"}, {"sox", "--version"}, {"lame", "--version"},
             {"oggenc", "--version"}}) {
        std::string err;
        // The result is ignored so that one absent tool does not stop the rest. The "|" after each
        // line keeps every tool at its own place in the string.
        runTool(argv, tmp + ".err", err, tmp + ".out");
        out += firstLine(readFile(tmp + ".out")) + "|";
    }
    std::remove((tmp + ".err").c_str());
    std::remove((tmp + ".out").c_str());
    // espeak-ng names its data folder in its version line; keep only the version words.
    return out;
}

bool writeSound(const Entry& e, const Manifest& m, const Speaker& speaker, const std::string& out,
                const std::string& tmpDir, std::string& error) {
    // One log serves all the runs below; since each run empties it, an error quotes only the tool
    // that failed.
    const std::string log = tmpDir + "/log.txt";
    std::vector<std::string> parts;
    std::vector<std::string> post;
    bool concat = false;
    // Speed in words a minute as espeak-ng counts them (135 for the prompts: unhurried, for small
    // children); festival's voices speak at about 150 of those at their own rate.
    auto speak = [&](const std::string& text, const Op* op, const std::string& part) {
        // The voice writes a raw file first, and the sox run at the end brings either engine's
        // output to the same format as the other parts.
        const std::string raw = part + ".raw.wav";
        const std::string speed = op ? op->opt("speed", "135") : "135";
        if (!speaker.festivalVoice.empty()) {
            const std::string words = part + ".txt";
            // The temporary stream is closed at the end of this statement, so the words are on
            // disk before text2wave reads them.
            std::ofstream(words) << text << "\n";
            // The default speed of 135 gives 135 / 150 = 0.9. The HTS engine takes that as its
            // rate, while Duration_Stretch is a length and so gets the inverse, about 1.11.
            const std::string rate = std::to_string(std::atof(speed.c_str()) / 150.0);
            if (!runTool({"text2wave", "-o", raw, "-eval", "(voice_" + speaker.festivalVoice + ")", "-eval",
                          "(begin (set! hts_engine_params (append hts_engine_params (list (list \"-r\" " + rate +
                              ")))) (Parameter.set 'Duration_Stretch (/ 1.0 " + rate + ")))",
                          words},
                         log, error))
                return false;
        } else {
            std::vector<std::string> argv = {"espeak-ng", "-v", speaker.espeakVoice, "-s", speed,
                                             "-p", op ? op->opt("pitch", "58") : "58", "-g", "3", "-w", raw, text};
            if (!runTool(argv, log, error)) return false;
        }
        // Cuts rumble below 80 Hz, sets the peak to -2 dB so both engines come out equally loud,
        // then adds silence: the delay in front and 0.15 s behind. When parts are mixed, the delay
        // decides when these words start.
        return runTool({"sox", "-D", "-R", raw, "-r", "44100", "-c", "1", "-b", "16", part, "highpass", "80",
                        "gain", "-n", "-2", "pad", op ? op->opt("delay", "0.05") : "0.05", "0.15"},
                       log, error);
    };
    // A speech entry's own words become the first part; any steps it lists are added to them
    // below.
    if (e.type == EntryType::Speech) {
        const std::string part = tmpDir + "/speech.wav";
        if (!speak(m.spoken(e, speaker.lang), nullptr, part)) return false;
        parts.push_back(part);
    }
    int index = 0;
    for (const Op& op : e.ops) {
        // The index also advances for post and concat, so part numbers may have gaps but stay
        // unique.
        const std::string part = tmpDir + "/part" + std::to_string(index++) + ".wav";
        if (op.name == "speak") {
            if (op.args.empty()) {
                error = e.source + ": speak needs words";
                return false;
            }
            if (!speak(m.inLanguage(e.unit, op.args[0], speaker.lang), &op, part)) return false;
            parts.push_back(part);
        } else if (op.name == "sox") {
            // Raw sox effects on silence: "sox synth 0.1 sine 880 fade 0 0.1 0.05".
            auto argv = soxNull(part);
            argv.insert(argv.end(), op.args.begin(), op.args.end());
            if (!runTool(argv, log, error)) return false;
            parts.push_back(part);
        } else if (op.name == "notes") {
            // A melody line: "notes C5:1 E5:1 r:1 G5:2 wave=pluck beat=0.25 vol=0.5 delay=0".
            const double beat = std::atof(op.opt("beat", "0.25").c_str());
            const std::string wave = op.opt("wave", "pluck"), vol = op.opt("vol", "0.5");
            auto argv = soxNull(part);
            bool first = true;
            if (op.has("delay")) {
                // The delay is a silent stretch ahead of the melody. Clearing first makes the
                // first note open a new effects chain instead of adding to this one.
                argv.insert(argv.end(), {"synth", op.opt("delay"), "sine", "0", "vol", "0"});
                first = false;
            }
            for (const auto& token : op.args) {
                std::string note;
                double beats = 1;
                if (!noteToken(token, note, beats)) {
                    error = e.source + ": bad note " + token;
                    return false;
                }
                // A lone ":" starts a new sox effects chain, whose sound follows the previous one
                // in the same file. That is how the notes play in sequence.
                if (!first) argv.push_back(":");
                first = false;
                // With beat=0.25, "G5:2" lasts 0.5 s and fades out over its last 0.075 s; the fade
                // depends on the beat, not on the note's length.
                const std::string dur = std::to_string(beats * beat);
                if (note == "r") argv.insert(argv.end(), {"synth", dur, "sine", "0", "vol", "0"});
                else argv.insert(argv.end(), {"synth", dur, wave, note, "fade", "0", dur, std::to_string(beat * 0.3), "vol", vol});
            }
            if (!runTool(argv, log, error)) return false;
            parts.push_back(part);
        } else if (op.name == "post") {
            // Kept until the parts are joined, so the step may stand anywhere in the list; a later
            // post replaces an earlier one.
            post = op.args;
        } else if (op.name == "concat") {
            concat = true;
        } else {
            error = e.source + ": unknown sound step " + op.name;
            return false;
        }
    }
    if (parts.empty()) {
        error = e.source + ": a sound needs at least one part";
        return false;
    }
    const std::string final = tmpDir + "/final.wav";
    std::vector<std::string> argv = {"sox", "-D", "-R"};
    // Parts sound together unless concat asks for one after the other. Mixing needs at least two
    // inputs, so a single part goes through without -m.
    if (parts.size() > 1 && !concat) argv.push_back("-m");
    argv.insert(argv.end(), parts.begin(), parts.end());
    argv.insert(argv.end(), {"-r", "44100", "-c", "1", "-b", "16", final});
    argv.insert(argv.end(), post.begin(), post.end());
    if (!runTool(argv, log, error)) return false;

    const std::string tmp = out + ".tmp";
    const bool ogg = e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".ogg") == 0;
    if (ogg) {
        // A fixed stream serial number keeps the file the same from run to run.
        unsigned serial = 0;
        // The unsigned sum wraps on long names, which is harmless for a hash; the remainder keeps
        // the serial within a signed 32-bit number.
        for (char c : e.name) serial = serial * 31 + static_cast<unsigned char>(c);
        if (!runTool({"oggenc", "-Q", "-q", "5", "-s", std::to_string(serial % 2147483647), "-o", tmp, final}, log,
                     error))
            return false;
    } else {
        if (!runTool({"lame", "--quiet", "--noreplaygain", "-b", e.kind == "music" ? "128" : "96", "-m", "m", final,
                      tmp},
                     log, error))
            return false;
    }
    // The encoders write beside the target and the rename swaps the finished file in, so a failed
    // encode leaves an earlier sound untouched.
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        error = "cannot move " + tmp + " to " + out;
        return false;
    }
    return true;
}

}  // namespace assetgen
