#pragma once
// Sounds: speech with espeak-ng, effects and music with sox, encoded with lame (.mp3) and oggenc (.ogg).

#include <string>

#include "manifest.h"

namespace assetgen {

/// Versions of the sound tools, part of every sound's change key; empty members when missing.
std::string soundToolVersions();

/// Makes the sound of a speech or sound entry into outDir; scratch files go under tmpDir.
bool writeSound(const Entry& entry, const std::string& outDir, const std::string& tmpDir, std::string& error);

/// Runs a program with arguments (no shell); its error output is returned in error on failure.
bool runTool(const std::vector<std::string>& argv, const std::string& logPath, std::string& error,
             const std::string& stdoutPath = "");

}  // namespace assetgen
