#include "platform/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {
bool isControl(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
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
    if (std::any_of(url.begin(), url.end(), isControl)) return {false, "holds a control character"};
    size_t scheme = webSchemeLength(url);
    if (scheme == 0) return {false, "not an http or https address"};
    if (hostOf(url.substr(scheme)).empty()) return {false, "no host"};
    return {true, ""};
}

std::string printableAddress(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        if (!isControl(c)) {
            out += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
        out += escaped;
    }
    return out;
}

} // namespace engine
