#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at text[i] and moves i past it. A malformed sequence (a stray byte, one cut short,
// an overlong form, a surrogate, past U+10FFFF) gives false and moves i past its first byte only, so that
// what follows is read again.
bool decode(std::string_view text, size_t& i, char32_t& c);

void append(std::string& out, char32_t c);

// The text as valid UTF-8: every byte of a malformed sequence becomes U+FFFD. Texts from outside (services,
// pages, settings) go through it before they reach a log line, a dump or a label.
std::string valid(std::string_view text);

} // namespace engine::utf8
