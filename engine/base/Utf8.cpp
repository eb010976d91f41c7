/*
 * Converts between UTF-8 bytes and code points. decode() checks one sequence at a time, and
 * valid() uses it to copy good sequences unchanged and replace bad bytes.
 */
#include "base/Utf8.h"

namespace engine::utf8 {

// Needs i < text.size(), as the first byte is read unchecked. On false, c may hold a partial
// value.
bool decode(std::string_view text, size_t& i, char32_t& c) {
    auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    int extra = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong form.
    // C0 80 decodes to 0, under 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, minimum = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, minimum = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, minimum = 0x10000, c = lead & 0x07;
    } else {
        return false;
    }
    size_t start = i;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            i = start;
            return false;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        i = start;
        return false;
    }
    return true;
}

// Picks the shortest form: U+20AC is below 0x10000 and becomes E2 82 AC.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string valid(std::string_view text) {
    std::string out;
    // Only a first estimate, since a replaced byte grows to three.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t c = 0;
        // Each call moves i by at least one byte, so the loop ends.
        if (decode(text, i, c))
            out.append(text, start, i - start);
        else
            out += "\xEF\xBF\xBD";
    }
    return out;
}

} // namespace engine::utf8
