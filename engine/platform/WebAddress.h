#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether an address may leave the app for the user's browser. Addresses come from the network (ads,
// cross-promotion, web pages) and from build settings; only http and https ones with a host go out, so that
// none of them can open a local file or a program's launcher, or pass the opener an option.
struct WebAddressCheck {
    bool accepted;
    const char* reason; // why not, for the log; empty when accepted
};

WebAddressCheck checkWebAddress(std::string_view url);

// The address for a log line: the bytes of control characters (C1 among them) and bytes that are no UTF-8
// written as \xNN, so that one address stays one line and the line stays UTF-8.
std::string printableAddress(std::string_view url);

} // namespace engine
