// The settings reader on any bytes: it never crashes, and what it reads is written and read back
// unchanged and clean, so a damaged file's values survive the next save.
#include <cstdint>
#include <string_view>

#include "check.h"
#include "settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ParsedSettings parsed = engine::parseSettingsText(text);
    FUZZ_CHECK(parsed.unreadable >= 0 && parsed.mended >= 0 && parsed.unverified >= 0);
    for (const auto& [key, value] : parsed.values) {
        FUZZ_CHECK(value.type == 'b' || value.type == 'i');
        FUZZ_CHECK(value.type == 'i' || value.value == 0 || value.value == 1);
        (void)key;
    }
    const engine::ParsedSettings again = engine::parseSettingsText(engine::formatSettingsText(parsed.values));
    FUZZ_CHECK(again.clean);
    FUZZ_CHECK(again.values == parsed.values);
    return 0;
}
