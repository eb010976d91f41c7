#include "platform/WebAddress.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {
// C0 controls, DEL and the C1 controls U+0080 to U+009F (a terminal takes U+009B as the start of a command).
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool holdsControl(std::string_view url) {
    for (size_t i = 0; i < url.size();) {
        char32_t c = 0;
        if (utf8::decode(url, i, c) && isControl(c)) return true;
    }
    return false;
}

// The scheme's length with its "://" when it is http or https (in any case), else 0.
size_t webSchemeLength(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() < scheme.size()) continue;
        bool same = std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return scheme.size();
    }
    return 0;
}

// The host of the authority that follows the scheme: without user information and port.
std::string_view hostOf(std::string_view afterScheme) {
    std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}
} // namespace

WebAddressCheck checkWebAddress(std::string_view url) {
    if (url.empty()) return {false, "empty address"};
    if (url.front() == '-') return {false, "starts with \"-\""};
    if (holdsControl(url)) return {false, "holds a control character"};
    size_t scheme = webSchemeLength(url);
    if (scheme == 0) return {false, "not an http or https address"};
    if (hostOf(url.substr(scheme)).empty()) return {false, "no host"};
    return {true, ""};
}

std::string printableAddress(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (size_t i = 0; i < url.size();) {
        size_t start = i;
        char32_t c = 0;
        if (utf8::decode(url, i, c) && !isControl(c)) {
            out.append(url, start, i - start);
            continue;
        }
        // A control character's bytes, or a byte that is no UTF-8, never reach the line raw.
        for (size_t k = start; k < i; ++k) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(url[k]));
            out += escaped;
        }
    }
    return out;
}

} // namespace engine
