#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The desktop program's command line.
struct HostOptions {
    enum class Reading { Unset, Auto, Alone };
    // Where the outside services are: at their settings' addresses, or the host's own stand-ins.
    enum class Services { None, StandIn };

    bool headless = false;
    std::optional<double> seconds;
    int windowWidth = 1024, windowHeight = 768;
    std::string assetDir;
    std::string writableDir;
    std::string openScreen;
    Reading reading = Reading::Unset;
    std::string scriptFile;
    std::string logFile;
    std::string screenshotFile;
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<unsigned> seed;
    Services services = Services::None;

    // Not on the command line: a test that runs the host inside its own process has no Java VM to spare.
    bool startJavaVm = true;
};

struct HostOptionsResult {
    std::optional<HostOptions> options;
    std::string error; // set when options is empty
    bool helpAsked = false;
};

HostOptionsResult parseHostOptions(int argc, const char* const* argv, const std::string& defaultAssets);
std::string hostUsage();
