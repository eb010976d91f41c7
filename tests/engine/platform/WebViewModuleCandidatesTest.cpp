#include "platform/WebViewModuleLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

// This program holds the engine itself: the module is looked for beside it first, then where the build
// made it.
TEST(WebViewModuleCandidatesTest, BesideTheObjectHoldingTheEngineFirstThenTheBuiltOne) {
    namespace fs = std::filesystem;
    const std::vector<std::string> paths = WebViewModuleLoader::candidates();
    ASSERT_EQ(paths.size(), 2u);
    const fs::path built = PUPILAND_WEBVIEW_MODULE;
    EXPECT_EQ(fs::weakly_canonical(fs::path(paths[0]).parent_path()),
              fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path()));
    EXPECT_EQ(fs::path(paths[0]).filename(), built.filename());
    EXPECT_EQ(paths[1], built);
}
