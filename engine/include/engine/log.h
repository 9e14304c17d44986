#pragma once
// Engine messages go to stderr with a module tag; the engine never aborts on bad input.

#include <string>

namespace engine {

/// Writes "tag: message" to stderr.
void logError(const char* tag, const std::string& message);

/// Writes the message only the first time this exact (tag, message) pair is seen in the process.
void logErrorOnce(const char* tag, const std::string& message);

/// A picture, atlas or sound that is missing or cannot be used: `message` once per file on
/// stderr, or, while problems are collected, only counted for resourceProblemSummary().
void logResourceProblem(const char* tag, const std::string& file, const std::string& message);
/// A frame that no loaded atlas has (its atlas is missing or damaged, mostly): like a resource
/// problem, counted apart so that a missing atlas is not counted once per frame.
void logMissingFrame(const std::string& frame, const std::string& message);
/// From now on count resource problems instead of printing a line for each (a front end then sums
/// them up in one line).
void collectResourceProblems(bool on);
/// "3 pictures, atlases or sounds are missing or unreadable: a.png, b.plist, c.mp3" naming the
/// first `names` files (and how many more, and how many frames were missing); empty when there
/// were none.
std::string resourceProblemSummary(int names = 5);

}  // namespace engine
