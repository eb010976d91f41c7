/*
 * Checks how a command line becomes a HostOptions value. Each test hands its arguments to one
 * helper, which calls parseHostOptions and returns a result holding either the options or an error
 * text. The tests cover a full command line, relative folders, the defaults of an empty one, and
 * input that must be refused with a message naming the option.
 */
#include "HostOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {
// Takes the vector by value, so putting the program name in front, where argv has it, leaves the
// caller's list unchanged.
HostOptionsResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pupiland");
    return parseHostOptions(static_cast<int>(args.size()), args.data(), "/default/assets");
}
} // namespace

TEST(HostOptionsTest, ReadsEveryOption) {
    HostOptionsResult r = parse({"--headless",
                                 "--seconds",
                                 "2.5",
                                 "--window",
                                 "1280x720",
                                 "--assets",
                                 "/a",
                                 "--writable",
                                 "/w",
                                 "--open",
                                 "SceneMenu",
                                 "--reading",
                                 "auto",
                                 "--script",
                                 "s.txt",
                                 "--log",
                                 "-",
                                 "--screenshot",
                                 "x.png",
                                 "--set",
                                 "socialPageUrl=http://x/?a=b",
                                 "--set",
                                 "packageName=p",
                                 "--seed",
                                 "42",
                                 "--services",
                                 "stand-in"});
    // Stops here with the parser's message on failure, since the lines below dereference the
    // optional.
    ASSERT_TRUE(r.options) << r.error;
    const HostOptions& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_EQ(o.assetDir, "/a");
    EXPECT_EQ(o.writableDir, "/w");
    EXPECT_EQ(o.openScreen, "SceneMenu");
    EXPECT_EQ(o.reading, HostOptions::Reading::Auto);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.logFile, "-");
    EXPECT_EQ(o.screenshotFile, "x.png");
    // The size is asserted before indexing; repeated --set options add up and keep their order.
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[0].first, "socialPageUrl");
    // The split is at the first equals sign only: the one in "?a=b" stays part of the value.
    EXPECT_EQ(o.settings[0].second, "http://x/?a=b");
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.services, HostOptions::Services::StandIn);
}

// A folder given from where the host was started is used as that folder, whatever the engine takes a
// relative path for.
TEST(HostOptionsTest, FoldersAreTakenFromWhereTheHostStarted) {
    HostOptionsResult r = parse({"--assets", "build/../assets", "--writable", "w"});
    ASSERT_TRUE(r.options) << r.error;
    const std::filesystem::path here = std::filesystem::current_path();
    // Compared as text, so "build/.." must be gone from the result, not merely lead to the same
    // folder.
    EXPECT_EQ(r.options->assetDir, (here / "assets").string());
    EXPECT_EQ(r.options->writableDir, (here / "w").string());
}

TEST(HostOptionsTest, DefaultsToAWindowOfTheDesignSizeWithTheBuiltAssets) {
    HostOptionsResult r = parse({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // Unset is distinct from zero: without --seconds the optional stays empty.
    EXPECT_FALSE(r.options->seconds);
    EXPECT_EQ(r.options->windowWidth, 1024);
    EXPECT_EQ(r.options->windowHeight, 768);
    EXPECT_EQ(r.options->assetDir, "/default/assets");
    EXPECT_FALSE(r.options->seed);
    EXPECT_EQ(r.options->services, HostOptions::Services::None);
}

TEST(HostOptionsTest, RefusesBadValuesAndUnknownOptions) {
    // Each row breaks one rule: "1024" has no height, "0x768" has a zero width, "=x" has an empty
    // key, and "--open" ends before its value.
    const std::vector<std::vector<const char*>> cases = {
        {"--seconds", "-1"},     {"--seconds", "soon"}, {"--window", "1024"}, {"--window", "0x768"},
        {"--window", "10.5x20"}, {"--reading", "fast"}, {"--set", "novalue"}, {"--set", "=x"},
        {"--seed", "-2"},        {"--seed", "1.5"},     {"--open"},           {"--fullscreen"},
        {"--services", "real"},
    };
    for (const auto& args : cases) {
        HostOptionsResult r = parse(args);
        EXPECT_FALSE(r.options) << args[0];
        // args[0] is still the option here, because the program name went into the helper's own
        // copy.
        EXPECT_NE(r.error.find(args[0]), std::string::npos) << r.error;
    }
}
