#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bridgetest {

// One exported bridge function: the Java method it must reach, the arguments the Java side must see, and
// its result with the stand-in settings of bridgeSettings() and without Java.
struct BridgeCase {
    std::string function;
    std::string className;
    std::string method;
    std::string signature;
    std::vector<std::string> javaArgs;
    std::function<std::string()> call; // calls the function, its result as text ("(void)" for none)
    std::string result;
    std::string failure;
};

// Texts outside ASCII, passed as arguments.
extern const char* const TEXT_ONE;
extern const char* const TEXT_TWO;

// All 55 functions; getStringFromURL fetches the page.
std::vector<BridgeCase> bridgeCases(const std::string& pageUrl, const std::string& pageBody);
// Stand-in settings under which every result differs from its failure value.
std::vector<std::pair<std::string, std::string>> bridgeSettings();

} // namespace bridgetest
