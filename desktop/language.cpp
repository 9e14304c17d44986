/*
 * Boils a flag or locale value down to a bare lower-case code and lays that language's folder over
 * the resources. wantedLanguage passes its candidates through languageOf, and useLanguage then
 * takes the code it settled on. An empty code or one whose overlay finds nothing ends in English.
 */
#include "language.h"

#include <cctype>
#include <cstdlib>

#include "engine/texture_cache.h"

namespace desktop {

namespace {
constexpr const char* kBase = "en";
}

std::string languageOf(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() < 2 || code.size() > 3 || code == "c") return "";
    return code;
}

std::string wantedLanguage(const std::string& flag, const std::function<const char*(const char*)>& env) {
    if (!flag.empty()) return languageOf(flag);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = env(name);
        if (!value || !*value) continue;
        // LANGUAGE may hold a list such as "es:fr". languageOf stops at the colon, so the first
        // entry alone counts, and a useless one moves on to LC_ALL.
        const std::string code = languageOf(value);
        if (!code.empty()) return code;
        if (std::string(name) != "LANGUAGE") break;  // "C" or "POSIX": the plain default
    }
    return kBase;
}

std::string useLanguage(const std::string& code, std::string& message) {
    message.clear();
    if (code.empty() || code == kBase) {
        engine::setResourceOverlay("");
        return kBase;
    }
    const std::string folder = "lang/" + code;
    if (engine::setResourceOverlay(folder) > 0) return code;
    message = "there is no language '" + code + "' (no files in " + engine::resourcePath(folder) +
              "): the game speaks and writes in English";
    return kBase;
}

}  // namespace desktop
