#include "settings_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kHeaderV1 = "pp-settings 1";
constexpr std::string_view kHeaderV2 = "pp-settings 2";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kSumLength = 10;  // " #" and eight hex digits
// Mending tries every bit of a line, and a line's checksum each time: only short lines, and only
// a few of them in one file, so a large garbled file still reads at once.
constexpr std::size_t kMendableLineLength = 160;
constexpr int kMendableLines = 64;

std::string_view trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool parseNumber(std::string_view text, long& out) {
    if (text.empty()) return false;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    return err == std::errc() && end == text.data() + text.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;  // as written: lower case only, so that no flipped bit goes unseen
}

struct Split {
    std::string_view content;
    bool hasSum = false;
    std::uint32_t sum = 0;
};

// A line's content and the checksum at its end, when it has one.
Split splitSum(std::string_view line) {
    Split s{line};
    if (line.size() < kSumLength || line[line.size() - kSumLength] != ' ' || line[line.size() - kSumLength + 1] != '#')
        return s;
    std::uint32_t sum = 0;
    for (std::size_t i = line.size() - 8; i < line.size(); ++i) {
        const int d = hexDigit(line[i]);
        if (d < 0) return s;
        sum = sum << 4 | static_cast<std::uint32_t>(d);
    }
    s.content = line.substr(0, line.size() - kSumLength);
    s.hasSum = true;
    s.sum = sum;
    return s;
}

// A checksum cut short with its line (" #8a9"): the key ends before it.
std::string_view withoutCutSum(std::string_view content) {
    const auto mark = content.rfind(" #");
    if (mark == std::string_view::npos || content.size() - mark > kSumLength) return content;
    for (std::size_t i = mark + 2; i < content.size(); ++i)
        if (hexDigit(content[i]) < 0) return content;
    return content.substr(0, mark);
}

struct Entry {
    std::string key;
    StoredValue value;
};

// "b 1 Key" or "i -12 Some key".
bool parseContent(std::string_view content, Entry& out) {
    const auto sp1 = content.find(' ');
    if (sp1 != 1 || (content[0] != 'b' && content[0] != 'i')) return false;
    const auto sp2 = content.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || sp2 + 1 >= content.size()) return false;
    long v = 0;
    if (!parseNumber(content.substr(sp1 + 1, sp2 - sp1 - 1), v)) return false;
    if (v < INT32_MIN || v > INT32_MAX || (content[0] == 'b' && v != 0 && v != 1)) return false;
    out.key.assign(content.substr(sp2 + 1));
    out.value = StoredValue{content[0], static_cast<int>(v)};
    return true;
}

bool readVerified(std::string_view line, Entry& out) {
    const Split s = splitSum(line);
    return s.hasSum && crc32(s.content) == s.sum && parseContent(s.content, out);
}

// A line break that a flipped bit made leaves two lines that each read as they were written.
bool readsAsWritten(std::string_view line, std::vector<Entry>& out) {
    line = trim(line);
    if (line.empty() || line == kHeaderV2 || line.substr(0, 4) == "end ") return true;
    Entry e;
    if (!readVerified(line, e)) return false;
    out.push_back(std::move(e));
    return true;
}

// The line with one bit flipped back, when that makes it read and match its checksum. The flipped
// bit may have made or unmade a line break: then the line is two lines joined, or half of one
// (which cannot be mended here). `raw` is the line as it stands, spaces at its ends included, as
// a flipped bit may have turned a digit into a space.
bool mend(std::string_view raw, std::vector<Entry>& out) {
    std::string buf(raw);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            buf[i] = static_cast<char>(buf[i] ^ (1 << bit));
            out.clear();
            const std::string_view whole(buf);
            Entry e;
            if (buf[i] == '\n' ? readsAsWritten(whole.substr(0, i), out) && readsAsWritten(whole.substr(i + 1), out)
                               : readVerified(trim(whole), e)) {
                if (buf[i] != '\n') out.push_back(std::move(e));
                if (!out.empty()) return true;
            }
            buf[i] = static_cast<char>(buf[i] ^ (1 << bit));
        }
    }
    out.clear();
    return false;
}

char hex(unsigned v) { return "0123456789abcdef"[v & 15]; }

}  // namespace

std::uint32_t crc32(std::string_view data) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : data) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool storableKey(const std::string& key) {
    return !key.empty() && key.find_first_of("\n\r") == std::string::npos && key.back() != ' ' && key.back() != '\t';
}

ParsedSettings parseSettingsText(std::string_view text) {
    ParsedSettings result;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

    bool clean = true;
    bool sawHeader = false;
    bool expectSums = true;  // a file that does not say which version it is was written by this one
    bool ended = false;
    long counted = 0;
    int mendsLeft = kMendableLines;
    auto keep = [&](Entry& e) {
        if (!result.values.emplace(std::move(e.key), e.value).second) clean = false;  // the first wins
    };

    std::size_t start = 0;
    while (start <= text.size()) {
        auto nl = text.find('\n', start);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view raw = text.substr(start, nl - start);
        const std::string_view line = trim(raw);
        start = nl + 1;
        if (line.empty()) continue;

        if (!sawHeader) {
            sawHeader = true;
            if (line == kHeaderV2) continue;
            if (line == kHeaderV1) {
                expectSums = false;
                continue;
            }
            clean = false;  // not our header: still read whatever lines read
        }
        if (ended) clean = false;  // nothing but blank lines belongs after the count
        if (line.substr(0, 4) == "end ") {
            long n = 0;
            if (ended || !parseNumber(line.substr(4), n) || n != counted) clean = false;
            ended = true;
            continue;
        }

        Entry e;
        const Split s = splitSum(line);
        if (s.hasSum ? crc32(s.content) == s.sum && parseContent(s.content, e) : !expectSums && parseContent(line, e)) {
            ++counted;
            keep(e);
            continue;
        }
        clean = false;
        std::vector<Entry> mended;
        if ((s.hasSum || expectSums) && raw.size() <= kMendableLineLength && mendsLeft-- > 0 && mend(raw, mended)) {
            ++result.mended;
            counted += static_cast<long>(mended.size());
            for (Entry& m : mended) keep(m);
        } else if (parseContent(withoutCutSum(s.content), e)) {
            ++result.unverified;  // edited by hand, or cut short: its value is the best there is
            ++counted;
            keep(e);
        } else {
            ++result.unreadable;
        }
    }
    result.clean = clean && sawHeader && ended;
    return result;
}

std::string formatSettingsText(const SettingsValues& values) {
    std::string out(kHeaderV2);
    out += '\n';
    for (const auto& [key, v] : values) {
        const std::string content = std::string(1, v.type) + " " + std::to_string(v.value) + " " + key;
        const std::uint32_t sum = crc32(content);
        out += content;
        out += " #";
        for (int shift = 28; shift >= 0; shift -= 4) out += hex(sum >> shift);
        out += '\n';
    }
    out += "end " + std::to_string(values.size()) + "\n";
    return out;
}

}  // namespace engine
