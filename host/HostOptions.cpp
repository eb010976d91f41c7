/*
 * Turns the command line into a HostOptions, an error text or a request for help. parseHostOptions
 * handles the plain flags itself and looks up the other words in a table whose handlers check a
 * value and store it. The first problem ends the parse and the options gathered so far are
 * dropped. An option given twice keeps its last value, except --set, which adds to a list.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>

namespace {
// The whole text must be a finite number: "1.5s" fails because strtod stops at the s, "1e999"
// because it sets errno, and "inf" at the last test. errno is zeroed first since strtod leaves it
// alone on success. out may be written even on failure, so callers pass a local.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(out);
}

// Splits at the first x: "1024x768" gives 1024 and 768, while "800x600x2" fails because "600x2" is
// no number. Fractions are refused, and the outputs change only once both sides have passed.
bool parseWindow(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384 || w != std::floor(w) || h != std::floor(h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// One of a few words, each standing for a value.
template <typename T>
bool pickWord(const std::string& text, std::initializer_list<std::pair<std::string_view, T>> words, T& out) {
    // The match is exact, case included; without one, out keeps its value.
    for (const auto& [word, value] : words)
        if (text == word) {
            out = value;
            return true;
        }
    return false;
}

bool folder(const std::string& value, std::string& into) {
    if (value.empty()) return false;
    std::error_code failed;
    // The work is on the path's text alone, so the folder need not exist: "../data" given in
    // /work/run becomes /work/data. If the working folder cannot be found, the value is kept as
    // typed.
    std::filesystem::path absolute = std::filesystem::absolute(value, failed);
    into = failed ? value : absolute.lexically_normal().string();
    return true;
}

using ValueHandler = std::function<bool(HostOptions&, const std::string&)>;

const std::map<std::string_view, ValueHandler>& valueOptions() {
    // Built on the first call and shared afterwards. The handlers capture nothing and get the
    // options as an argument, and the string_view keys point at literals, which live as long as
    // the program.
    static const std::map<std::string_view, ValueHandler> table = {
        {"--seconds",
         [](HostOptions& o, const std::string& v) {
             double s = 0;
             // Zero is a real limit, distinct from an unset one: the session then plays the events
             // due at time 0 and ends before its first main loop step.
             if (!parseNumber(v, s) || s < 0) return false;
             o.seconds = s;
             return true;
         }},
        {"--window",
         [](HostOptions& o, const std::string& v) { return parseWindow(v, o.windowWidth, o.windowHeight); }},
        // Folders are taken from where the host was started: the engine tells a file's name from its path by
        // whether it is absolute.
        {"--assets", [](HostOptions& o, const std::string& v) { return folder(v, o.assetDir); }},
        {"--writable", [](HostOptions& o, const std::string& v) { return folder(v, o.writableDir); }},
        {"--open", [](HostOptions& o, const std::string& v) { return !(o.openScreen = v).empty(); }},
        {"--reading",
         [](HostOptions& o, const std::string& v) {
             return pickWord(v,
                             {{"auto", HostOptions::Reading::Auto}, {"alone", HostOptions::Reading::Alone}},
                             o.reading);
         }},
        {"--script", [](HostOptions& o, const std::string& v) { return !(o.scriptFile = v).empty(); }},
        {"--log", [](HostOptions& o, const std::string& v) { return !(o.logFile = v).empty(); }},
        {"--screenshot",
         [](HostOptions& o, const std::string& v) { return !(o.screenshotFile = v).empty(); }},
        {"--set",
         [](HostOptions& o, const std::string& v) {
             // Only the first = splits, so "a=b=c" sets a to "b=c" and "a=" sets it to nothing.
             // Whether the name exists is checked later, in HostSession::prepare.
             auto eq = v.find('=');
             if (eq == std::string::npos || eq == 0) return false;
             o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return true;
         }},
        {"--services",
         [](HostOptions& o, const std::string& v) {
             return pickWord(
                 v, {{"stand-in", HostOptions::Services::StandIn}, {"none", HostOptions::Services::None}},
                 o.services);
         }},
        {"--seed",
         [](HostOptions& o, const std::string& v) {
             double n = 0;
             // The range is checked before the cast, as converting a double that does not fit an
             // unsigned is undefined.
             if (!parseNumber(v, n) || n < 0 || n > 4294967295.0 || n != std::floor(n)) return false;
             o.seed = static_cast<unsigned>(n);
             return true;
         }},
    };
    return table;
}
} // namespace

std::string hostUsage() {
    return "usage: pupiland [--headless] [--seconds S] [--window WxH] [--assets DIR] [--writable DIR]\n"
           "                [--open SCREEN] [--reading auto|alone] [--script FILE] [--log FILE|-]\n"
           "                [--screenshot FILE.png] [--set KEY=VALUE]... [--seed N]\n"
           "                [--services stand-in|none]\n";
}

HostOptionsResult parseHostOptions(int argc, const char* const* argv, const std::string& defaultAssets) {
    HostOptions options;
    // The default is taken as passed in; it does not go through folder() as an --assets value
    // does.
    options.assetDir = defaultAssets;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") return {std::nullopt, "", true};
        auto handler = valueOptions().find(arg);
        if (handler == valueOptions().end())
            return {std::nullopt, "unknown option " + std::string(arg), false};
        if (i + 1 >= argc) return {std::nullopt, std::string(arg) + " needs a value", false};
        // The next word is the value even if it starts with a dash, which is what lets "--log -"
        // name the standard output.
        std::string value = argv[++i];
        if (!handler->second(options, value))
            return {std::nullopt, "bad value for " + std::string(arg) + ": \"" + value + "\"", false};
    }
    return {options, "", false};
}
