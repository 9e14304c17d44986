#include "engine/log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace engine {

void logError(const char* tag, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tag, message.c_str());
    std::fflush(stderr);
}

void logErrorOnce(const char* tag, const std::string& message) {
    // Never destroyed: messages may still come from statics torn down at exit.
    static auto* seen = new std::set<std::pair<std::string, std::string>>();
    if (seen->emplace(tag, message).second) logError(tag, message);
}

}  // namespace engine
