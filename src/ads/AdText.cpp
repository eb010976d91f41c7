#include "ads/AdText.h"

#include "base/Utf8.h"

#include <cstdint>
#include <cstdio>

namespace {
// Characters the fonts draw as boxes: C0 and C1 controls, DEL, and the marks that turn the writing
// direction (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069).
bool isUnshown(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x61C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isSpacing(char32_t c) {
    return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f';
}
} // namespace

std::string AdText::shown(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t start = at;
        char32_t c = 0;
        // A byte that is no UTF-8 would be a box too: it is left out with the rest.
        bool decoded = engine::utf8::decode(text, at, c);
        if (decoded && !isUnshown(c)) {
            result.append(text, start, at - start);
            continue;
        }
        // "Line one\nline two" stays two words.
        if (decoded && isSpacing(c) && !result.empty() && result.back() != ' ') result += ' ';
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
