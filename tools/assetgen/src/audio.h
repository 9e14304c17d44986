#pragma once
// Sounds: speech with festival (where it has the language's voice) or espeak-ng, effects and music
// with sox, encoded with lame (.mp3) and oggenc (.ogg).

#include <string>

#include "manifest.h"

namespace assetgen {

/// Who speaks a language's words.
struct Speaker {
    std::string lang;
    std::string festivalVoice;  // empty: espeak-ng speaks
    std::string espeakVoice;
    /// What decides how the words sound, for the change key.
    std::string key() const;
};

/// The language's festival voice when festival and that voice are installed, else espeak-ng with
/// the language's espeak voice; `note` says why festival does not speak when the language has a
/// festival voice.
Speaker speakerFor(const Language& language, std::string& note);

/// Versions of the sound tools, part of every sound's change key; empty members when missing.
std::string soundToolVersions();

/// Makes the sound of a speech or sound entry, its words in the speaker's language, into the file
/// `out`; scratch files go under tmpDir.
bool writeSound(const Entry& entry, const Manifest& manifest, const Speaker& speaker, const std::string& out,
                const std::string& tmpDir, std::string& error);

/// Runs a program with arguments (no shell); its error output is returned in error on failure.
bool runTool(const std::vector<std::string>& argv, const std::string& logPath, std::string& error,
             const std::string& stdoutPath = "");

}  // namespace assetgen
