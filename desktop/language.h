#pragma once
// The language the game speaks and writes in: --lang, else the system's locale, else English.
// English is the base set of resources/; another language's speech and worded pictures lie in
// resources/lang/CODE/ under the same names and stand in for the English ones.

#include <cstdlib>
#include <functional>
#include <string>

namespace desktop {

/// The language of a locale or language name: "es_ES.UTF-8" and "es-419" give "es"; "" for "C",
/// "POSIX" or anything that is not a language code.
std::string languageOf(const std::string& locale);

/// The language asked for: the --lang code when given, else the locale's (LANGUAGE, LC_ALL,
/// LC_MESSAGES, LANG, the first that names a language), else "en".
std::string wantedLanguage(const std::string& flag,
                           const std::function<const char*(const char*)>& env = [](const char* name) {
                               return static_cast<const char*>(std::getenv(name));
                           });

/// Lays the language's files over the resources (the resource root must be set); returns the
/// language the game is in. A language without files leaves the game in English, and `message`
/// says so in one line.
std::string useLanguage(const std::string& code, std::string& message);

}  // namespace desktop
