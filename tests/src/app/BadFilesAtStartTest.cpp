// The app started on damaged files: it reaches the menu with the fall-back and a log line for what it read,
// loses nothing that was on disk, and a picture that does not decode stays an empty sprite.
#include "ads/LumoCrossAds.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SoftwareCanvas.h"
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "scene/Sprite.h"
#include "screens/shell/SceneMenu.h"
#include "src/ads/NativeAdsTestFixture.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <memory>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace engine;

namespace {
const std::string SETTINGS = "UserDefault.json";
// A menu seen before: no announcement over it.
const std::string SEEN_SETTINGS = R"({"FirstLumoDialogUpdate": false, "kept": 7})";
const Vec2 MUSIC{975, 495};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct BadFile {
    const char* what;
    std::string bytes;
};

// Pictures that are not one: nothing, the head of a real one (its size reads, its pixels do not), and text.
std::vector<BadFile> badPictures() {
    std::string picture = readFile(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png");
    return {
        {"empty", ""}, {"truncated", picture.substr(0, picture.size() / 3)}, {"not a picture", "<html>gone"}};
}

class BadFilesAtStartTest : public ::testing::Test {
  protected:
    std::string writable(const std::string& name) const { return h->writablePath() + name; }

    void TearDown() override { LumoCrossAds::resetState(); }

    // A fresh engine for each case: the engine is a set of singletons, one harness at a time.
    void freshHarness() {
        h.reset();
        h = std::make_unique<test::Harness>();
    }

    // The host's start with the files as they are now, then app time until the menu has come in.
    bool reachesMenu() {
        UserDefault::destroyInstance();
        if (!h->launch()) return false;
        for (int second = 0; second < 40 && h->screenClass() != "SceneMenu"; ++second)
            h->advance(1);
        h->advance(2);
        return h->screenClass() == "SceneMenu";
    }
    SceneMenu* menu() const { return dynamic_cast<SceneMenu*>(h->screen()); }

    int linesWith(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : h->logs())
            if (line.message.find(fragment) != std::string::npos) ++count;
        return count;
    }
    // Missing-asset lines are expected here, but only for the damaged file (and, for a pack, its frames).
    void expectAssetLinesOnlyFor(const std::string& fragment, bool framesToo = false) const {
        for (const auto& line : h->logs()) {
            if (line.tag != "asset") continue;
            bool frame = framesToo && line.message.rfind("missing frame: ", 0) == 0;
            EXPECT_TRUE(frame || line.message.find(fragment) != std::string::npos) << line.message;
        }
    }

    std::unique_ptr<test::Harness> h = std::make_unique<test::Harness>();
};
} // namespace

TEST_F(BadFilesAtStartTest, UnreadableSettingsAreSetAsideWithOneLineAndTheAppStartsOnDefaults) {
    const BadFile cases[] = {{"truncated", R"({"FirstLumoDialogUpdate": false, "musicEna)"},
                             {"empty", ""},
                             {"not JSON", "\x89PNG\r\n\x1a\n not settings"},
                             {"not an object", "[true, 3]"}};
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        freshHarness();
        writeFile(writable(SETTINGS), c.bytes);
        ASSERT_TRUE(reachesMenu());
        EXPECT_EQ(linesWith("is unreadable"), 1);
        EXPECT_EQ(readFile(writable(SETTINGS + ".corrupt")), c.bytes) << "the damaged file is kept as it was";
        ASSERT_NE(menu(), nullptr);
        EXPECT_TRUE(menu()->isAnnouncementShown()) << "defaults: a first start";
    }
}

TEST_F(BadFilesAtStartTest, ADamagedCrossPromotionCacheStartsTheAppAndTheExitDialogStillOpens) {
    std::vector<BadFile> cases = {
        {"truncated list", R"({"ads": [{"id": 3, "name": "exit_ads_id", "image": "http://127.0)"},
        {"list of wrong member types", R"({"ads": [{"id": "3", "name": 5, "image": []}, 7]})"}};
    for (BadFile& picture : badPictures())
        cases.push_back({picture.what, picture.bytes});
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        freshHarness();
        h->allowMissingAssets();
        writeFile(writable(SETTINGS), SEEN_SETTINGS);
        const bool list = i < 2;
        const std::string unitPicture = LumoCrossAds::imagePath("exit_ads_id");
        writeFile(list ? writable("internal/LUMAds.json") : unitPicture, cases[i].bytes);
        ASSERT_TRUE(reachesMenu());
        // The exit dialog shows the cached exit picture when there is one.
        h->pressBack();
        h->advance(2);
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_OPEN);
        h->pressBack();
        h->advance(2);
        EXPECT_EQ(menu()->exitDialogState, SceneMenu::EXIT_CLOSED);
        expectAssetLinesOnlyFor("unit_exit_ads_id_ads.png");
    }
}

TEST_F(BadFilesAtStartTest, PacksWhosePicturesDoNotDecodeGiveEmptySpritesWithALine) {
    for (const BadFile& c : badPictures()) {
        SCOPED_TRACE(c.what);
        freshHarness();
        h->allowMissingAssets();
        writeFile(writable(SETTINGS), SEEN_SETTINGS);
        // A folder ahead of the assets holds the damaged pictures of every pack.
        const std::string packs = writable("damaged-assets/");
        for (int i = 0; i < 7; ++i)
            writeFile(packs + "tpack/Pupiland-" + std::to_string(i) + ".png", c.bytes);
        FileUtils::getInstance()->setSearchPaths({packs, PUPILAND_TEST_ASSETS});
        // Drawn frames, so that pictures are decoded as in a window.
        SoftwareCanvas canvas(1024, 768);
        ASSERT_TRUE(canvas.valid());
        SdlRenderer renderer(canvas.renderer());
        Director::getInstance()->setDrawHook(
            [&](Scene* scene) { renderer.drawFrame(scene, *Director::getInstance()->getOpenGLView()); });
        const bool reached = reachesMenu();
        Director::getInstance()->setDrawHook(nullptr);
        EXPECT_TRUE(reached);
        EXPECT_GE(linesWith("tpack/Pupiland-"), 1) << "a line names the pack";
        expectAssetLinesOnlyFor("tpack/Pupiland-", true);
        h.reset(); // the engine lets go of its pictures before the renderer goes
    }
}

namespace {
// Sets or clears the flag that lets nobody, not even root, add or rename a file in a folder.
bool setImmutable(const std::string& folder, bool immutable) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

class UnwritableFolderTest : public BadFilesAtStartTest {
  protected:
    // Root writes through file modes; the immutable flag stops it too.
    bool makeUnwritable() {
        folder = h->writablePath();
        if (::geteuid() != 0) return ::chmod(folder.c_str(), 0555) == 0;
        return setImmutable(folder, true);
    }
    void TearDown() override {
        if (!folder.empty()) {
            setImmutable(folder, false);
            ::chmod(folder.c_str(), 0755);
        }
        BadFilesAtStartTest::TearDown();
    }
    std::string folder;
};
} // namespace

TEST_F(UnwritableFolderTest, SettingsLiveForTheRunAndTheFileOnDiskStaysWhole) {
    writeFile(writable(SETTINGS), SEEN_SETTINGS);
    writeFile(writable("internal/LUMAds.json"), R"({"ads": []})");
    if (!makeUnwritable()) GTEST_SKIP() << "this file system cannot make a folder unwritable";
    ASSERT_TRUE(reachesMenu());
    ASSERT_TRUE(LumoAudio::isMusicEnabled());
    h->tap(MUSIC);
    h->advance(1);
    EXPECT_FALSE(LumoAudio::isMusicEnabled()) << "the change lives for the run";
    EXPECT_GE(linesWith("settings not saved"), 1);
    EXPECT_EQ(readFile(writable(SETTINGS)), SEEN_SETTINGS) << "nothing on disk is lost";
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("kept"), 7);
}

TEST_F(NativeAdsFixture, ACachedIconThatIsNoPictureGivesASpriteNotACrash) {
    server.serve(AD_PATH, record());
    start();
    advanceTo(6.02);
    h.allowMissingAssets();
    for (const BadFile& c : badPictures()) {
        SCOPED_TRACE(c.what);
        writeFile(h.writablePath() + "adicon3.png", c.bytes);
        EXPECT_TRUE(NativeAds::getAdvertiserIcon());
    }
}
