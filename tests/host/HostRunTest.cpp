#include "HostSession.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/FadeActions.h"
#include "actions/Sequence.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "director/SceneRegistry.h"
#include "director/TransitionScene.h"
#include "platform/Application.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/MessageBox.h"
#include "platform/UserDefault.h"
#include "scene/Layer.h"
#include "support/EnvironmentOverride.h"
#include "support/TestHttpServer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A screen with a white square button in the middle: a tap on it plays a sound, writes a setting and opens
// an address; the back key goes on to a blue screen with a half-second fade.
class HostTestScreen : public Layer {
  public:
    static RefPtr<Scene> scene() {
        auto s = Scene::create();
        auto layer = makeRef<HostTestScreen>();
        layer->init();
        s->addChild(layer, 0, Scene::SCREEN_TAG);
        return s;
    }
    bool init() override {
        Layer::init();
        auto button = LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
        button->setPosition(462, 334);
        button->setName("button");
        addChild(button);
        auto touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [](Touch* t, Event*) {
            return Rect(462, 334, 100, 100).containsPoint(t->getLocation());
        };
        touches->onTouchEnded = [](Touch*, Event*) {
            AudioEngine::getInstance()->playEffect("sfx/touch.ogg");
            UserDefault::getInstance()->setBoolForKey("EFFECT", true);
            if (auto* app = Application::getInstance()) app->openURL("http://127.0.0.1:1/page");
        };
        auto keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [](KeyCode code, Event*) {
            if (code == KeyCode::KEY_BACK)
                Director::getInstance()->replaceScene(
                    TransitionFade::create(0.5f, SceneRegistry::create("HostTestOther")));
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
        return true;
    }
};

// The test screen with the message box of a page that could not load raised over it at 0.5 s.
class HostBoxScreen : public HostTestScreen {
  public:
    static RefPtr<Scene> scene() {
        auto s = Scene::create();
        auto layer = makeRef<HostBoxScreen>();
        layer->init();
        s->addChild(layer, 0, Scene::SCREEN_TAG);
        return s;
    }
    bool init() override {
        HostTestScreen::init();
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                       MessageBox::show(
                                           "Connection Failed",
                                           "Could not connect to server.\nCheck your internet connection");
                                   })));
        return true;
    }
};

class HostTestOther : public LayerColor {
  public:
    static RefPtr<Scene> scene() {
        auto s = Scene::create();
        auto layer = makeRef<HostTestOther>();
        layer->initWithColor(Color4B(0, 0, 255, 255), 1024, 768);
        s->addChild(layer, 0, Scene::SCREEN_TAG);
        return s;
    }
};

// The writable folder in use when the screen was made.
std::string writableSeen;
RefPtr<Scene> writableProbe() {
    writableSeen = FileUtils::getInstance()->getWritablePath();
    return HostTestOther::scene();
}

const bool registered = SceneRegistry::add("HostTestScreen", HostTestScreen::scene) &&
                        SceneRegistry::add("HostBoxScreen", HostBoxScreen::scene) &&
                        SceneRegistry::add("HostTestOther", HostTestOther::scene) &&
                        SceneRegistry::add("HostWritableProbe", writableProbe);

struct TestApp : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

std::vector<rapidjson::Document> readLog(const fs::path& file) {
    std::vector<rapidjson::Document> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        out.emplace_back();
        out.back().Parse(line.c_str());
        EXPECT_TRUE(out.back().IsObject()) << line;
    }
    return out;
}

// The first event of that kind whose text fields hold the values.
const rapidjson::Document* find(const std::vector<rapidjson::Document>& log, const char* ev,
                                std::initializer_list<std::pair<const char*, const char*>> fields = {}) {
    for (const auto& line : log) {
        if (!line.IsObject() || std::string(line["ev"].GetString()) != ev) continue;
        bool all = true;
        for (auto [key, value] : fields)
            all = all && line.HasMember(key) && line[key].IsString() &&
                  std::string(line[key].GetString()) == value;
        if (all) return &line;
    }
    return nullptr;
}

SDL_Color pixelOf(const fs::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return {0, 0, 0, 0};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

// One row of a PNG's pixels.
std::vector<SDL_Color> rowOf(const fs::path& png, int y) {
    std::vector<SDL_Color> row;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return row;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, p += 4)
        row.push_back({p[0], p[1], p[2], p[3]});
    SDL_FreeSurface(rgba);
    return row;
}

class HostRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(registered);
        std::string pattern = (fs::temp_directory_path() / "pupiland-host-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    HostOptions headless() {
        HostOptions o;
        o.headless = true;
        o.assetDir = PUPILAND_TEST_ASSETS;
        o.writableDir = (dir / "writable").string();
        o.startJavaVm = false;
        return o;
    }
    // A headless run without --writable, with TMPDIR set to the folder; TMPDIR is as it was after.
    int runWithTemporaryFolder(const fs::path& temporary) {
        const char* before = std::getenv("TMPDIR");
        std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("TMPDIR", temporary.c_str(), 1);
        HostOptions o = headless();
        o.writableDir.clear();
        o.openScreen = "HostWritableProbe";
        o.seconds = 0.5;
        writableSeen.clear();
        int code = runHost(o);
        if (saved)
            setenv("TMPDIR", saved->c_str(), 1);
        else
            unsetenv("TMPDIR");
        return code;
    }
    // The real program, with its output; leaks of the Java VM are its own, not the program's.
    int program(const std::string& arguments, std::string& output, const std::string& wrapper = "") {
        std::string command = wrapper +
                              "env ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1 " +
                              std::string(PUPILAND_HOST_PROGRAM) + " " + arguments + " > " +
                              (dir / "output.txt").string() + " 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(dir / "output.txt");
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
};
} // namespace

TEST_F(HostRunTest, ScriptedHeadlessRunLogsWhatHappenedAndWritesItsFiles) {
    TestApp app;
    HostOptions o = headless();
    o.openScreen = "HostTestScreen";
    o.seconds = 4;
    o.seed = 7;
    o.logFile = (dir / "log.jsonl").string();
    o.screenshotFile = (dir / "last.png").string();
    o.scriptFile = write("script.txt", "0.5 tap 512 384\n"
                                       "1 dump " +
                                           (dir / "out/tree.json").string() +
                                           "\n"
                                           "1 screenshot " +
                                           (dir / "out/one.png").string() +
                                           "\n"
                                           "2 back\n"
                                           "3 background\n"
                                           "3.5 foreground\n")
                       .string();
    ASSERT_EQ(runHost(o), 0);

    auto log = readLog(o.logFile);
    const auto* created = find(log, "scene", {{"name", "HostTestScreen"}, {"phase", "created"}});
    const auto* running = find(log, "scene", {{"name", "HostTestScreen"}, {"phase", "running"}});
    ASSERT_TRUE(created && running);
    EXPECT_STREQ((*running)["transition"].GetString(), "none");
    const auto* effect = find(log, "effect", {{"name", "sfx/touch.ogg"}});
    ASSERT_TRUE(effect);
    EXPECT_NEAR((*effect)["t"].GetDouble(), 0.5, 1.0 / 60);
    EXPECT_FALSE((*effect)["loop"].GetBool());
    const auto* setting = find(log, "setting", {{"key", "EFFECT"}});
    ASSERT_TRUE(setting);
    EXPECT_TRUE((*setting)["value"].GetBool());
    ASSERT_TRUE(find(log, "open-url", {{"url", "http://127.0.0.1:1/page"}}));

    const auto* asked = find(log, "scene", {{"name", "HostTestOther"}, {"phase", "created"}});
    const auto* shown = find(log, "scene", {{"name", "HostTestOther"}, {"phase", "running"}});
    const auto* released = find(log, "scene", {{"name", "HostTestScreen"}, {"phase", "released"}});
    ASSERT_TRUE(asked && shown && released);
    EXPECT_STREQ((*asked)["transition"].GetString(), "TransitionFade");
    EXPECT_DOUBLE_EQ((*asked)["duration"].GetDouble(), 0.5);
    EXPECT_NEAR((*asked)["t"].GetDouble(), 2, 1.0 / 60);
    EXPECT_NEAR((*shown)["t"].GetDouble(), 2.5, 1.0 / 30);
    EXPECT_NEAR((*released)["t"].GetDouble(), 2.5, 1.0 / 30);

    // Half a second in the background: the app's clock stood still while the host's went on to 4 s.
    const auto* exit = find(log, "exit");
    ASSERT_TRUE(exit);
    EXPECT_STREQ((*exit)["reason"].GetString(), "time");
    EXPECT_NEAR((*exit)["t"].GetDouble(), 3.5, 1e-6);
    EXPECT_EQ(&log.back(), exit);

    rapidjson::Document tree;
    std::ifstream treeFile(dir / "out/tree.json");
    std::stringstream treeText;
    treeText << treeFile.rdbuf();
    tree.Parse(treeText.str().c_str());
    ASSERT_TRUE(tree.IsObject());
    EXPECT_STREQ(tree["class"].GetString(), "Scene");
    const auto& screen = tree["children"][0];
    EXPECT_STREQ(screen["class"].GetString(), "HostTestScreen");
    EXPECT_EQ(screen["tag"].GetInt(), 1);
    EXPECT_STREQ(screen["children"][0]["name"].GetString(), "button");
    EXPECT_EQ(screen["children"][0]["position"][0].GetDouble(), 462);

    EXPECT_EQ(pixelOf(dir / "out/one.png", 512, 384).r, 255);
    SDL_Color last = pixelOf(dir / "last.png", 512, 384);
    EXPECT_EQ(last.b, 255);
    EXPECT_EQ(last.r, 0);
}

// The box shows in the screenshots over the scene, the script's tap on it reaches nothing in the app, and
// the back key closes it and goes on to the screen, which leaves.
TEST_F(HostRunTest, AMessageBoxShowsOverTheSceneAndTakesTheScriptsInput) {
    HostOptions o = headless();
    o.openScreen = "HostBoxScreen";
    o.seconds = 2;
    o.logFile = (dir / "log.jsonl").string();
    o.scriptFile = write("script.txt", "0.6 screenshot " + (dir / "box.png").string() +
                                           "\n0.7 tap 512 384\n1 back\n1.9 screenshot " +
                                           (dir / "after.png").string() + "\n")
                       .string();
    ASSERT_EQ(runHost(o), 0);

    auto log = readLog(o.logFile);
    const auto* box = find(log, "message-box", {{"message", "Connection Failed"}});
    ASSERT_TRUE(box);
    EXPECT_NEAR((*box)["t"].GetDouble(), 0.5, 1e-6);
    EXPECT_FALSE(find(log, "effect")) << "the tap on the box reached the app's button";
    EXPECT_FALSE(find(log, "open-url"));
    const auto* left = find(log, "scene", {{"name", "HostTestOther"}, {"phase", "created"}});
    ASSERT_TRUE(left) << "the back key did not reach the screen";
    EXPECT_NEAR((*left)["t"].GetDouble(), 1, 1.0 / 60);

    int panel = 0;
    for (SDL_Color c : rowOf(dir / "box.png", 384))
        panel += c.r == 250 && c.g == 250 && c.b == 250;
    EXPECT_GT(panel, 100) << "no dialog across the middle of the frame";
    SDL_Color after = pixelOf(dir / "after.png", 512, 384);
    EXPECT_EQ(after.b, 255);
    EXPECT_EQ(after.r, 0) << "the box stayed after the back key";
}

TEST_F(HostRunTest, BadInputStopsTheRunBeforeAnythingRuns) {
    HostOptions badScript = headless();
    badScript.scriptFile = write("bad.txt", "0 tap 1 2\n1 wiggle\n").string();
    badScript.logFile = (dir / "log.jsonl").string();
    HostOptions missingScript = headless();
    missingScript.scriptFile = (dir / "none.txt").string();
    HostOptions badScreen = headless();
    badScreen.openScreen = "SceneNobodyWrote";
    HostOptions badSetting = headless();
    badSetting.settings = {{"noSuchSetting", "x"}};
    for (const HostOptions& o : {badScript, missingScript, badScreen, badSetting})
        EXPECT_EQ(runHost(o), 2);
    EXPECT_FALSE(fs::exists(dir / "log.jsonl"));
    EXPECT_FALSE(Director::hasInstance() && Director::getInstance()->getRunningScene());
}

TEST_F(HostRunTest, AHeadlessRunWithoutAWritableFolderRemovesTheOneItMade) {
    fs::path temporary = dir / "tmp";
    fs::create_directories(temporary);
    ASSERT_EQ(runWithTemporaryFolder(temporary), 0);
    EXPECT_EQ(writableSeen.rfind(temporary.string(), 0), 0u) << writableSeen;
    EXPECT_TRUE(fs::is_empty(temporary)) << "left behind: " << fs::directory_iterator(temporary)->path();
}

// Where neither XDG_DATA_HOME nor HOME says where a window run's files go, they go to a folder of this
// user's alone in the temporary folder: one that another user made, or could have filled, is not taken.
TEST_F(HostRunTest, AWindowRunWithoutAHomeTakesOnlyAFolderOfItsOwn) {
    const fs::path temporary = dir / "tmp";
    const fs::path own = temporary / ("pupiland-" + std::to_string(geteuid()));
    struct Case {
        const char* name;
        std::function<void()> before; // what is there already
        int code;
    };
    std::vector<Case> cases = {
        {"nothing there", [] {}, 0},
        {"its own from an earlier run",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::owner_all);
         },
         0},
        {"one open to everybody",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::all);
         },
         1},
        {"a link to a folder of its own",
         [&] {
             fs::create_directory(temporary / "elsewhere");
             fs::permissions(temporary / "elsewhere", fs::perms::owner_all);
             fs::create_directory_symlink(temporary / "elsewhere", own);
         },
         1},
        {"a file", [&] { std::ofstream(own) << "not a folder"; }, 1},
    };
    // Only root can give a folder to another user.
    if (geteuid() == 0)
        cases.push_back({"another user's",
                         [&] {
                             fs::create_directory(own);
                             fs::permissions(own, fs::perms::owner_all);
                             ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
                         },
                         1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temporary);
        fs::create_directories(temporary);
        c.before();
        test::EnvironmentOverride environment;
        environment.unset("HOME");
        environment.unset("XDG_DATA_HOME");
        environment.set("TMPDIR", temporary.string());
        environment.set("SDL_VIDEODRIVER", "dummy");
        environment.set("SDL_AUDIODRIVER", "dummy");
        HostOptions o = headless();
        o.headless = false;
        o.writableDir.clear();
        o.openScreen = "HostWritableProbe";
        o.seconds = 0.1;
        writableSeen.clear();
        EXPECT_EQ(runHost(o), c.code);
        if (c.code != 0) {
            EXPECT_EQ(writableSeen, "") << "the app ran";
            continue;
        }
        EXPECT_EQ(writableSeen, own.string() + "/");
        EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    }
}

// No folder can be made inside a temporary folder whose path leaves no room for one more name (as inside
// an unwritable one, which root may write): the run falls back to that folder itself and leaves it, and
// what others keep there, as it found them.
TEST_F(HostRunTest, AHeadlessRunThatFellBackOnTheTemporaryFolderItselfLeavesIt) {
    // Room left for "/others.txt", none for "/pupiland-XXXXXX".
    const size_t length = PATH_MAX - 14;
    fs::path temporary = dir;
    while (temporary.string().size() < length)
        temporary /= std::string(std::min<size_t>(200, length - temporary.string().size() - 1), 't');
    fs::create_directories(temporary);
    std::ofstream(temporary / "others.txt") << "not the run's";
    ASSERT_EQ(runWithTemporaryFolder(temporary), 0);
    EXPECT_EQ(writableSeen, temporary.string() + "/") << "the run made a folder after all";
    EXPECT_TRUE(fs::exists(temporary / "others.txt"));
}

TEST_F(HostRunTest, ProgramNamesTheBadScriptLineAndExitsWithTwo) {
    write("bad.txt", "# warm up\n0 tap 1 2\n1 wiggle\n");
    std::string output;
    EXPECT_EQ(program("--headless --script " + (dir / "bad.txt").string(), output), 2);
    EXPECT_NE(output.find("bad.txt:3: unknown event \"wiggle\""), std::string::npos) << output;
    EXPECT_EQ(program("--headless --frobnicate", output), 2);
    EXPECT_NE(output.find("usage"), std::string::npos) << output;
}

TEST_F(HostRunTest, ProgramRunsHeadlessWithItsJavaVmAndWritesTheScreenshot) {
    std::string output;
    fs::path shot = dir / "shot.png", log = dir / "log.jsonl";
    ASSERT_EQ(program("--headless --seconds 1 --window 640x480 --writable " + (dir / "w").string() +
                          " --log " + log.string() + " --screenshot " + shot.string(),
                      output),
              0)
        << output;
    EXPECT_NE(output.find("screenshot of the last frame written to " + shot.string()), std::string::npos)
        << output;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 480);
    SDL_FreeSurface(picture);
    auto lines = readLog(log);
    EXPECT_TRUE(find(lines, "java", {{"class", "com/lumostudio/desktop/DesktopActivity"}}))
        << "no VM loaded the library";
    ASSERT_TRUE(find(lines, "exit", {{"reason", "time"}}));
}

// The services' timelines in a headless run follow app time, as they would on a phone: 56 app seconds with
// every service unreachable show the geolocation and list requests at start, the native-ad fetch through
// the Java part when the tick counter reaches 7, and the list asked for again every 25 s.
TEST_F(HostRunTest, AHeadlessRunReplaysTheServicesTimelinesInAppTime) {
    const std::string nowhere = "http://127.0.0.1:1";
    std::string output;
    fs::path log = dir / "log.jsonl";
    ASSERT_EQ(program("--headless --seconds 56 --seed 3 --writable " + (dir / "w").string() + " --log " +
                          log.string() + " --set crossPromotionUrl=" + nowhere +
                          " --set nativeAdUrl=" + nowhere + " --set geolocationUrl=" + nowhere,
                      output),
              0)
        << output;
    auto lines = readLog(log);
    auto startsOf = [&](const std::string& prefix) {
        std::vector<double> times;
        for (const auto& line : lines)
            if (std::string(line["ev"].GetString()) == "download" &&
                std::string(line["phase"].GetString()) == "start" &&
                std::string(line["url"].GetString()).rfind(prefix, 0) == 0)
                times.push_back(line["t"].GetDouble());
        return times;
    };
    const double FRAME = 1.0 / 60;
    auto geolocation = startsOf(nowhere + "/json/");
    ASSERT_FALSE(geolocation.empty());
    EXPECT_NEAR(geolocation[0], 0, FRAME);

    auto lists = startsOf(nowhere + "/cross/v2/ads_request/com.lumostudio.pupiland/android");
    ASSERT_EQ(lists.size(), 3u) << "at start, then every 25 s while it fails";
    for (size_t i = 0; i < lists.size(); ++i)
        EXPECT_NEAR(lists[i], 25.0 * static_cast<double>(i), FRAME);

    const std::string adAddress = nowhere + "/ad?adspot_id=";
    const rapidjson::Document* fetch = nullptr;
    for (const auto& line : lines)
        if (!fetch && std::string(line["ev"].GetString()) == "java" && line.HasMember("arg0") &&
            line["arg0"].IsString() && std::string(line["arg0"].GetString()).rfind(adAddress, 0) == 0)
            fetch = &line;
    ASSERT_TRUE(fetch) << "no native-ad fetch through the Java part";
    EXPECT_STREQ((*fetch)["method"].GetString(), "getStringFromURL");
    EXPECT_NEAR((*fetch)["t"].GetDouble(), 6, FRAME);
    auto files = startsOf(adAddress);
    ASSERT_FALSE(files.empty()) << "the ad file follows the Java text";
    EXPECT_GE(files[0], 6 - 1e-9);
    // A refused transfer ends at once, but its handler runs in a later frame, as it would on a phone.
    std::map<std::string, double> started;
    for (const auto& line : lines) {
        if (std::string(line["ev"].GetString()) != "download") continue;
        std::string url = line["url"].GetString();
        if (std::string(line["phase"].GetString()) == "start") {
            started[url] = line["t"].GetDouble();
            continue;
        }
        EXPECT_STREQ(line["result"].GetString(), "error") << url;
        ASSERT_TRUE(started.contains(url)) << url;
        EXPECT_GE(line["t"].GetDouble(), started[url] + FRAME - 1e-6) << url;
    }
}

// The native-ad fetch through the Java part starts at 6 s and its body trickles on past the run's end: the
// run still ends at its time, letting the fetch go. (The time-out only turns a hang into a failure.)
TEST_F(HostRunTest, AHeadlessRunEndsOnTimeWhileTheJavaFetchIsStillRunning) {
    test::TestHttpServer server;
    server.fail("/ad", test::TestHttpServer::Fault::EndlessBody);
    const std::string nowhere = "http://127.0.0.1:1";
    std::string output;
    fs::path log = dir / "log.jsonl";
    ASSERT_EQ(program("--headless --seconds 8 --writable " + (dir / "w").string() + " --log " + log.string() +
                          " --set nativeAdUrl=" + server.base() + " --set crossPromotionUrl=" + nowhere +
                          " --set geolocationUrl=" + nowhere,
                      output, "timeout -s KILL 120 "),
              0)
        << output;
    EXPECT_EQ(server.countPrefix("/ad?"), 1) << "the Java part asked for the ad";
    auto lines = readLog(log);
    EXPECT_TRUE(find(lines, "exit", {{"reason", "time"}}));
}

// Against a local service that answers the list: it is not asked for again, and its pictures come.
TEST_F(HostRunTest, AHeadlessRunWithTheListAnsweredDownloadsThePicturesAndDoesNotRetry) {
    test::TestHttpServer server;
    const std::string listPath = "/cross/v2/ads_request/com.lumostudio.pupiland/android";
    std::string units;
    for (const char* name : {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4", "exit_ads_id"}) {
        server.serve(std::string("/pic/") + name + ".png", test::tinyPng(), "image/png");
        units += std::string(units.empty() ? "" : ",") + R"({"id_unit": 1, "name_unit": ")" + name +
                 R"(", "url_image": ")" + server.base() + "/pic/" + name + R"(.png"})";
    }
    server.serve(listPath, R"({"ads": [)" + units + "]}");
    std::string output;
    fs::path log = dir / "log.jsonl";
    ASSERT_EQ(program("--headless --seconds 56 --seed 3 --writable " + (dir / "w").string() + " --log " +
                          log.string() + " --set crossPromotionUrl=" + server.base() +
                          " --set nativeAdUrl=http://127.0.0.1:1 --set geolocationUrl=http://127.0.0.1:1",
                      output),
              0)
        << output;
    EXPECT_EQ(server.count(listPath), 1);
    auto lines = readLog(log);
    int pictures = 0, listStarts = 0;
    for (const auto& line : lines) {
        if (std::string(line["ev"].GetString()) != "download") continue;
        std::string url = line["url"].GetString();
        std::string phase = line["phase"].GetString();
        if (phase == "start" && url == server.base() + listPath) ++listStarts;
        if (phase == "end" && url.rfind(server.base() + "/pic/", 0) == 0) {
            EXPECT_STREQ(line["result"].GetString(), "ok") << url;
            EXPECT_EQ(line["bytes"].GetInt(), static_cast<int>(test::tinyPng().size()));
            ++pictures;
        }
    }
    EXPECT_EQ(listStarts, 1);
    EXPECT_EQ(pictures, 5);
    for (const char* name : {"icon_ads1", "exit_ads_id"})
        EXPECT_TRUE(fs::exists(dir / "w" / "internal" / (std::string("unit_") + name + "_ads.png"))) << name;
}

// The same script with the same seed gives the same screens, sounds and Java calls at the same app times, and
// another seed does not. The native-ad client's loads are the exception: it counts its next load in whole
// ticks from the end of the last one, and that end (the Java text fetch, the ad file) lands when the transfer
// does, so after the first load its Java calls may move by whole seconds and the last may fall past the end.
// Those are compared without their times, as far as both runs go.
TEST_F(HostRunTest, TheSameScriptAndSeedGiveTheSameRunTwice) {
    fs::path script = write("script.txt", "14 tap 512 384\n15 tap 300 300\n16 back\n17 tap 700 500\n");
    struct Run {
        std::vector<std::string> timed, adLoads;
    };
    // By app time: a worker thread's Java call may reach the log after the next frame's events.
    auto byTime = [](std::vector<std::pair<double, std::string>> lines) {
        std::stable_sort(lines.begin(), lines.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> texts;
        for (auto& line : lines)
            texts.push_back(std::move(line.second));
        return texts;
    };
    auto text = [](const rapidjson::Value& line) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        line.Accept(writer);
        return std::string(buffer.GetString());
    };
    auto run = [&](const std::string& name, int seed) {
        std::string output;
        fs::path log = dir / (name + ".jsonl");
        EXPECT_EQ(
            program("--headless --seconds 20 --seed " + std::to_string(seed) + " --writable " +
                        (dir / name).string() + " --script " + script.string() + " --log " + log.string() +
                        " --set crossPromotionUrl=http://127.0.0.1:1 --set nativeAdUrl=http://127.0.0.1:1"
                        " --set geolocationUrl=http://127.0.0.1:1",
                    output),
            0)
            << output;
        Run kept;
        std::vector<std::pair<double, std::string>> timed;
        bool firstLoadAsked = false;
        for (auto& line : readLog(log)) {
            std::string ev = line["ev"].GetString();
            if (ev != "scene" && ev != "java" && ev.rfind("effect", 0) != 0 && ev.rfind("music", 0) != 0)
                continue;
            std::string method = ev == "java" ? line["method"].GetString() : "";
            if (method != "hasInternetAccess" && method != "getStringFromURL") {
                timed.emplace_back(line["t"].GetDouble(), text(line));
            } else if (!firstLoadAsked) {
                // The first load is asked on a tick, before any answer has come.
                timed.emplace_back(line["t"].GetDouble(), text(line));
                firstLoadAsked = method == "getStringFromURL";
            } else {
                line.RemoveMember("t");
                kept.adLoads.push_back(text(line));
            }
        }
        kept.timed = byTime(std::move(timed));
        return kept;
    };
    auto first = run("first", 11);
    auto second = run("second", 11);
    ASSERT_GT(first.timed.size(), 10u);
    for (size_t i = 0; i < std::min(first.timed.size(), second.timed.size()); ++i)
        ASSERT_EQ(first.timed[i], second.timed[i]) << "event " << i;
    EXPECT_EQ(first.timed.size(), second.timed.size());
    for (size_t i = 0; i < std::min(first.adLoads.size(), second.adLoads.size()); ++i)
        EXPECT_EQ(first.adLoads[i], second.adLoads[i]) << "ad load call " << i;
    EXPECT_NE(run("other", 12).timed, first.timed) << "another seed should change the run";
}

// A real window under a virtual display: the renderer, the pacing and the window's screenshot.
TEST_F(HostRunTest, ProgramOpensAWindowWhereThereIsADisplay) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    std::string output;
    fs::path shot = dir / "window.png", log = dir / "log.jsonl";
    ASSERT_EQ(
        program("--seconds 1 --window 800x600 --writable " + (dir / "w").string() + " --log " + log.string() +
                    " --screenshot " + shot.string(),
                output,
                "xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "),
        0)
        << output;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << output;
    EXPECT_EQ(picture->w, 800);
    EXPECT_EQ(picture->h, 600);
    SDL_FreeSurface(picture);
    auto lines = readLog(log);
    const auto* window = find(lines, "log", {{"tag", "host"}});
    bool named = false;
    for (const auto& line : lines)
        if (std::string(line["ev"].GetString()) == "log" &&
            std::string(line["text"].GetString()).rfind("window 800 x 600", 0) == 0)
            named = true;
    EXPECT_TRUE(window && named) << output;
    ASSERT_TRUE(find(lines, "exit", {{"reason", "time"}}));
}

// Without a display and without --headless there is nothing to show: the run ends at once, saying so, rather
// than drawing for ever into one of SDL's off-screen drivers.
TEST_F(HostRunTest, AWindowRunWithoutADisplayEndsWithOne) {
    std::string output;
    fs::path log = dir / "log.jsonl";
    EXPECT_EQ(program("--seconds 5 --writable " + (dir / "w").string() + " --log " + log.string(), output,
                      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "),
              1)
        << output;
    EXPECT_NE(output.find("pupiland: cannot open a window (no display"), std::string::npos) << output;
    auto lines = readLog(log);
    EXPECT_TRUE(find(lines, "exit", {{"reason", "error"}})) << output;
}

// Under a virtual display there is no session bus: a window (SDL) and a web view (GTK) would each fork a
// launcher for one, and a fork taken while the VM's threads allocate can hang the child before it runs.
// A stand-in launcher on the path tells whether anything tried.
TEST_F(HostRunTest, AWindowRunWithoutASessionBusStartsNoBusLauncher) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::create_directories(dir / "bin");
    std::ofstream(dir / "bin/dbus-launch") << "#!/bin/sh\ntouch " << (dir / "launched") << "\nexit 1\n";
    fs::permissions(dir / "bin/dbus-launch", fs::perms::owner_all);
    std::string output;
    ASSERT_EQ(program("--open SceneMore --seconds 2 --writable " + (dir / "w").string(), output,
                      "env -u DBUS_SESSION_BUS_ADDRESS PATH=" + (dir / "bin").string() +
                          ":\"$PATH\" xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_VIDEODRIVER=x11 "
                          "SDL_AUDIODRIVER=dummy "),
              0)
        << output;
    EXPECT_FALSE(fs::exists(dir / "launched")) << "a session-bus launcher was started";
}

// A window run hands a tapped link (the menu's announcement on a first start) to the desktop's opener as its
// one argument and leaves it running: the stand-in sleeps 5 s and then looks whether the frames went on
// meanwhile (a screenshot due 0.1 s after the tap). Its exit is collected while the app still runs.
TEST_F(HostRunTest, AWindowRunStartsTheOpenerAndNeitherWaitsForItNorLeavesAZombie) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::create_directories(dir / "bin");
    std::ofstream(dir / "bin/xdg-open")
        << "#!/bin/sh\n"
           "echo $# > "
        << (dir / "count")
        << "\n"
           "printf '%s' \"$1\" > "
        << (dir / "argument")
        << "\n"
           "echo $$ > "
        << (dir / "pid.tmp") << "; mv " << (dir / "pid.tmp") << " " << (dir / "pid")
        << "\n"
           "sleep 5\n"
           "if [ -e "
        << (dir / "shot.png") << " ]; then echo went-on; else echo held; fi > " << (dir / "frames.tmp")
        << "\n"
           "mv "
        << (dir / "frames.tmp") << " " << (dir / "frames") << "\n";
    fs::permissions(dir / "bin/xdg-open", fs::perms::owner_all);
    fs::path script =
        write("script.txt", "1 tap 684 128\n1.1 screenshot " + (dir / "shot.png").string() + "\n");
    fs::path log = dir / "log.jsonl";
    const std::string url = "https://store.example/store/apps/details?id=com.lumostudio.kivoworld";

    std::atomic<bool> finished = false;
    int code = -1;
    std::string output;
    std::thread run([&] {
        code = program("--open SceneMenu --seconds 12 --writable " + (dir / "w").string() +
                           " --set appStoreUrl=https://store.example --script " + script.string() +
                           " --log " + log.string(),
                       output,
                       "env PATH=" + (dir / "bin").string() +
                           ":\"$PATH\" xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_VIDEODRIVER=x11 "
                           "SDL_AUDIODRIVER=dummy ");
        finished = true;
    });
    auto waitFor = [&](auto done) {
        while (!finished && !done())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return done();
    };
    bool openerEnded = waitFor([&] { return fs::exists(dir / "frames"); });
    pid_t pid = 0;
    std::ifstream(dir / "pid") >> pid;
    bool collected = pid > 0 && waitFor([&] { return !fs::exists("/proc/" + std::to_string(pid)); });
    bool collectedBeforeTheEnd = collected && !finished;
    run.join();

    ASSERT_EQ(code, 0) << output;
    ASSERT_TRUE(openerEnded) << "the opener was not started or did not end: " << output;
    auto text = [&](const char* name) {
        std::ifstream in(dir / name);
        std::string line;
        std::getline(in, line);
        return line;
    };
    EXPECT_EQ(text("count"), "1");
    EXPECT_EQ(text("argument"), url);
    EXPECT_EQ(text("frames"), "went-on") << "the frames waited for the opener";
    EXPECT_TRUE(collectedBeforeTheEnd) << "the opener stayed a zombie until the app ended";
    auto lines = readLog(log);
    EXPECT_TRUE(find(lines, "open-url", {{"url", url.c_str()}, {"result", "opened"}})) << output;
}

namespace {
// Every picture a dumped node tree shows, visible or not.
void picturesOf(const rapidjson::Value& node, std::vector<std::string>& out) {
    if (!node.IsObject()) return;
    if (node.HasMember("picture")) out.push_back(node["picture"].GetString());
    for (const auto& child : node["children"].GetArray())
        picturesOf(child, out);
}

// Whether the dumped tree holds a node of that class, and it is shown.
bool showsNodeOfClass(const rapidjson::Value& node, const char* name) {
    if (!node.IsObject() || !node["visible"].GetBool()) return false;
    if (std::string(node["class"].GetString()) == name) return true;
    for (const auto& child : node["children"].GetArray())
        if (showsNodeOfClass(child, name)) return true;
    return false;
}

rapidjson::Document readDump(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document tree;
    tree.Parse(text.str().c_str());
    return tree;
}
} // namespace

// With the stand-in services the list, its pictures, the native ad with its icon and the location arrive,
// and the menu's side panel shows the list's pictures (without them it has no icons at all).
TEST_F(HostRunTest, AHeadlessRunWithTheStandInServicesShowsWhatTheyServe) {
    fs::path script = write("script.txt", "16.5 dump " + (dir / "menu.json").string() + "\n");
    fs::path log = dir / "log.jsonl";
    std::string output;
    ASSERT_EQ(program("--headless --services stand-in --seconds 17 --seed 3 --writable " +
                          (dir / "w").string() + " --script " + script.string() + " --log " + log.string(),
                      output),
              0)
        << output;
    std::map<std::string, int> arrived;
    for (const auto& line : readLog(log)) {
        if (std::string(line["ev"].GetString()) != "download" ||
            std::string(line["phase"].GetString()) != "end")
            continue;
        const std::string url = line["url"].GetString();
        EXPECT_STREQ(line["result"].GetString(), "ok") << url;
        for (const char* part :
             {"/cross/v2/ads_request/", "/pictures/", "/ad?adspot_id=", "/native/icon.png", "/json/"})
            if (url.find(part) != std::string::npos) ++arrived[part];
    }
    EXPECT_EQ(arrived["/cross/v2/ads_request/"], 1);
    EXPECT_EQ(arrived["/pictures/"], 6);
    EXPECT_GE(arrived["/ad?adspot_id="], 1);
    EXPECT_GE(arrived["/native/icon.png"], 1);
    EXPECT_GE(arrived["/json/"], 1);

    rapidjson::Document menu = readDump(dir / "menu.json");
    ASSERT_TRUE(menu.IsObject());
    std::vector<std::string> pictures;
    picturesOf(menu, pictures);
    for (const char* unit : {"icon_ads1", "icon_ads2", "icon_ads3", "icon_ads4"}) {
        const std::string file =
            (dir / "w" / "internal" / (std::string("unit_") + unit + "_ads.png")).string();
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), file), pictures.end()) << unit;
    }
}

// Both web pages show the stand-ins' pages in a window: the page's view is shown once its load has finished,
// and no "Connection Failed" box came.
TEST_F(HostRunTest, AWindowRunWithTheStandInServicesShowsBothWebPages) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    for (const char* screen : {"SceneMore", "SceneTokoLumo"}) {
        const fs::path dump = dir / (std::string(screen) + ".json"),
                       log = dir / (std::string(screen) + ".jsonl");
        fs::path script = write("script.txt", "7 dump " + dump.string() + "\n");
        std::string output;
        ASSERT_EQ(
            program(std::string("--services stand-in --open ") + screen + " --seconds 7.5 --writable " +
                        (dir / screen).string() + " --script " + script.string() + " --log " + log.string(),
                    output,
                    "xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "),
            0)
            << output;
        auto lines = readLog(log);
        EXPECT_FALSE(find(lines, "message-box")) << screen;
        EXPECT_TRUE(find(lines, "log", {{"tag", "stand-in"}})) << screen;
        rapidjson::Document tree = readDump(dump);
        ASSERT_TRUE(tree.IsObject()) << screen;
        EXPECT_TRUE(showsNodeOfClass(tree, "WebView")) << screen << " did not finish loading its page";
    }
}
