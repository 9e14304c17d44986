#pragma once
// Engine messages go to stderr with a module tag; the engine never aborts on bad input.

#include <string>

namespace engine {

/// Writes "tag: message" to stderr.
void logError(const char* tag, const std::string& message);

/// Writes the message only the first time this exact (tag, message) pair is seen in the process.
void logErrorOnce(const char* tag, const std::string& message);

}  // namespace engine
