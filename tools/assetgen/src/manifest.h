#pragma once
// The content manifest: every picture, atlas and sound of the game, read from the data files under
// tools/assetgen (manifest/*.txt for the shared screens, levels/levelNN.txt one per level).
// The generator draws from it and the asset test checks resources/ against it.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

/// One drawing or sound step of an entry: "emoji apple 60,40 50 rotate=10".
struct Op {
    std::string name;
    std::vector<std::string> args;             // positional arguments, quotes removed
    std::map<std::string, std::string> opts;  // key=value arguments
    int line = 0;

    std::string opt(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const { return opts.count(key) != 0; }
    std::string text() const;  // canonical form, used for change detection
};

enum class EntryType { Image, Speech, Sound, Atlas, Copy };

/// One file of resources/.
struct Entry {
    EntryType type = EntryType::Image;
    std::string name;         // file name in resources/, e.g. "Level8_1.png"
    std::string kind;         // photo, background, button, line, atlas, speech, effect, music, ...
    std::string description;  // what it shows or says (for speech: the words spoken)
    double width = 0, height = 0;  // design units (images) or frame pixels (atlases)
    double density = 1.6;          // image pixels per design unit
    std::vector<Op> ops;
    std::string copyOf;  // Copy entries: the entry whose file this one repeats
    std::string frameFormat;  // atlases: printf format of the frame names, e.g. "cross00%02d.png"
    int firstFrame = 0, lastFrame = 0;
    std::string source;  // data file and line, for messages
    int unit = -1;       // index of the data file in Manifest::units
    /// Speech entries: the words in each other language ("es" -> "¡Busca la pelota!"); the
    /// description holds the base language's.
    std::map<std::string, std::string> says;

    int pixelWidth() const;
    int pixelHeight() const;
    /// Atlas frame names in order, or empty.
    std::vector<std::string> frameNames() const;
    /// The ".png" an atlas ".plist" refers to.
    std::string atlasImage() const;
};

/// Where a picture stands in its level, for the contact sheet and the content sheet.
struct Placement {
    std::string image;
    double x = 0, y = 0;  // design point
    std::string role;     // right, wrong, piece, target, decoy, sample, picture, back, ...
    std::string note;     // why it is right or wrong, what it shows here
    double scale = 1.0;   // extra factor on the background fit scale (back buttons 0.9)
    bool later = false;   // appears only during play (filled colours, lines, highlights, arrows)
    int stage = 0;        // index into Unit::stages
    int line = 0;
};

/// One data file: the shared screens or one level.
struct Unit {
    std::string path;
    int level = 0;  // 0 for the shared screens
    std::string title;
    std::string icon;    // emoji shown on the level button
    std::vector<std::string> sheet;  // content sheet paragraphs
    /// Screens of the level (one, or the stages of a multi-stage level): a label and its background.
    std::vector<std::pair<std::string, std::string>> stages;
    std::vector<Placement> placements;
    std::map<std::string, std::vector<Op>> groups;  // named op lists used with "use NAME"
    /// Words written on pictures or spoken in sounds, in each other language: "Play" -> {"es": "Jugar"}.
    std::map<std::string, std::map<std::string, std::string>> words;
};

/// A language the game is made in, with the voices that speak it.
struct Language {
    std::string code;      // "en", "es", ...
    std::string name;      // for people: "Spanish"
    std::string festival;  // festival voice, when Debian has one for the language
    std::string espeak;    // espeak-ng voice: the fall-back, or the voice
    std::string source;
};

/// Steps of "use" groups and "include"d pictures nest at most this deep.
constexpr int kMaxNesting = 6;

struct Manifest {
    std::vector<Unit> units;
    std::vector<Entry> entries;
    std::vector<std::string> errors;

    /// The first is the base language: its files are resources/ itself; every other language has
    /// its own files, where they differ, in resources/lang/CODE/.
    std::vector<Language> languages;

    const Entry* find(const std::string& name) const;
    const std::vector<Op>* group(int unit, const std::string& name) const;
    const Language& base() const { return languages.front(); }

    /// Visits every step of the entry in drawing order, going into "use" groups (with $1, $2 ...
    /// filled in) and "include"d pictures; `visit` also sees the use and include steps themselves,
    /// with the entry whose data holds the step.
    void walk(const Entry& entry, const std::function<void(const Op&, const Entry& owner)>& visit) const;
    /// The words written or spoken by the entry's steps (text, speak, banner text=) that have
    /// letters in them, each with the unit whose data holds the step.
    std::vector<std::pair<int, std::string>> wordsOf(const Entry& entry) const;
    /// The words line's `lang` words for `text`, looked up in `unit` then the shared screens; null when none.
    const std::string* wordsFor(int unit, const std::string& text, const std::string& lang) const;
    /// `text` (words of a step of unit `unit`) in language `lang`; the text itself in the base
    /// language or when no words line gives it.
    std::string inLanguage(int unit, const std::string& text, const std::string& lang) const;
    /// What a speech entry says in `lang`.
    std::string spoken(const Entry& entry, const std::string& lang) const;
    /// Whether `lang` has a file of its own for the entry: every sound that speaks, and every
    /// picture whose words differ from the base language's.
    bool hasOwnFile(const Entry& entry, const std::string& lang) const;
    /// Where `lang`'s files go inside resources/: "" for the base language, "lang/es/" for Spanish.
    std::string folder(const std::string& lang) const;

private:
    friend Manifest loadManifest(const std::vector<std::string>&);
    std::map<std::string, size_t> index_;
};

/// Reads the data files, in the given order. Problems are collected in Manifest::errors.
Manifest loadManifest(const std::vector<std::string>& files);
/// The data files under the generator's folder: manifest/*.txt then levels/*.txt, sorted.
std::vector<std::string> dataFiles(const std::string& assetgenDir);

/// "#rrggbb", "#rrggbbaa" or a palette name; false when unknown.
bool parseColour(const std::string& text, double rgba[4]);
/// "x,y" into two numbers; false when malformed.
bool parsePoint(const std::string& text, double& x, double& y);

/// A step of a group as used by "use NAME a b c": $1, $2, $3 in it stand for a, b, c.
Op withArguments(Op inner, const std::vector<std::string>& useArgs);

}  // namespace assetgen
