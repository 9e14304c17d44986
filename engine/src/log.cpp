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
    static std::set<std::pair<std::string, std::string>> seen;
    if (seen.emplace(tag, message).second) logError(tag, message);
}

}  // namespace engine
