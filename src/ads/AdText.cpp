#include "ads/AdText.h"

#include <cstdint>
#include <cstdio>

namespace {
// Bytes of the UTF-8 character at text[at] when it is one to leave out, else 0.
size_t unshownLength(const std::string& text, size_t at) {
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<uint8_t>(text[at + i]) : 0; };
    uint8_t lead = byte(0);
    if (lead < 0x20 || lead == 0x7F) return 1;
    // C1 controls, U+0080 to U+009F.
    if (lead == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;
    // The Arabic letter mark, U+061C.
    if (lead == 0xD8 && byte(1) == 0x9C) return 2;
    if (lead != 0xE2) return 0;
    // U+200E, U+200F, U+202A to U+202E (E2 80 ..), U+2066 to U+2069 (E2 81 ..).
    uint8_t second = byte(1), third = byte(2);
    if (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) return 3;
    if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return 3;
    return 0;
}

bool isSpacing(char c) {
    return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}
} // namespace

std::string AdText::shown(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t skip = unshownLength(text, at);
        if (skip == 0) {
            result += text[at++];
            continue;
        }
        // "Line one\nline two" stays two words.
        if (isSpacing(text[at]) && !result.empty() && result.back() != ' ') result += ' ';
        at += skip;
    }
    return result;
}

bool AdText::isPlainName(const std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || (c == '.' && (i == 0 || name[i - 1] != '.'));
        if (!plain) return false;
    }
    return true;
}

std::string AdText::printable(const std::string& text) {
    std::string result;
    for (char c : text) {
        auto byte = static_cast<uint8_t>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            result += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        result += escaped;
    }
    return result;
}
