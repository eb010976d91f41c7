#include "platform/WebViewModuleLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {
const std::string MISSING = "/nonexistent/libpupiland_webview.so";

struct Case {
    const char* name;
    std::vector<std::string> paths;
    // Empty when the module opens; else what the reason must name.
    std::vector<std::string> reasonNames;
};
} // namespace

// Each candidate that is not a module of this version gives its reason, and the next one is tried.
TEST(WebViewModuleLoaderTest, OpensTheFirstModuleOfThisVersionAndSaysWhyOthersAreNot) {
    const std::vector<Case> cases = {
        {"missing", {MISSING}, {MISSING}},
        {"no entry point", {PUPILAND_APP_LIBRARY}, {PUPILAND_APP_LIBRARY, "has no engine_webview_module"}},
        {"another version", {PUPILAND_OLD_WEBVIEW_MODULE}, {PUPILAND_OLD_WEBVIEW_MODULE, "is of version"}},
        {"every one fails", {MISSING, PUPILAND_APP_LIBRARY}, {MISSING, PUPILAND_APP_LIBRARY}},
        {"none to try", {}, {"no place"}},
        {"the built one", {PUPILAND_WEBVIEW_MODULE}, {}},
        {"after one that fails", {MISSING, PUPILAND_OLD_WEBVIEW_MODULE, PUPILAND_WEBVIEW_MODULE}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whyNot = "left from before";
        const WebViewModuleTable* table = WebViewModuleLoader::openFirst(c.paths, whyNot);
        if (c.reasonNames.empty()) {
            ASSERT_NE(table, nullptr) << whyNot;
            EXPECT_EQ(table->version, WEBVIEW_MODULE_VERSION);
            EXPECT_TRUE(whyNot.empty()) << whyNot;
            continue;
        }
        EXPECT_EQ(table, nullptr);
        for (const std::string& name : c.reasonNames)
            EXPECT_NE(whyNot.find(name), std::string::npos) << whyNot;
    }
}

// A module of another build's version is refused and closed again: nothing of it stays in the process.
TEST(WebViewModuleLoaderTest, AModuleItRefusesIsNotLeftMapped) {
    auto mapped = [](const std::string& file) {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);)
            if (line.find(file) != std::string::npos) return true;
        return false;
    };
    ASSERT_FALSE(mapped(PUPILAND_OLD_WEBVIEW_MODULE));
    std::string whyNot;
    EXPECT_EQ(WebViewModuleLoader::openFirst({PUPILAND_OLD_WEBVIEW_MODULE}, whyNot), nullptr);
    EXPECT_FALSE(mapped(PUPILAND_OLD_WEBVIEW_MODULE)) << whyNot;
}
