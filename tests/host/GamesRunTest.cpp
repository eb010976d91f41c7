// The real desktop program plays the games from the menu with scripted taps, as a child would.
#include "LoggedEvents.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The crack game's forty pieces, where each sits on the cob.
const int HOMES[40][2] = {{509, 516}, {480, 520}, {491, 483}, {508, 458}, {498, 428}, {504, 393}, {509, 364},
                          {508, 342}, {443, 523}, {468, 458}, {458, 422}, {472, 392}, {473, 366}, {430, 459},
                          {483, 339}, {413, 523}, {407, 491}, {428, 428}, {436, 393}, {450, 494}, {446, 345},
                          {437, 364}, {371, 521}, {366, 486}, {388, 463}, {388, 426}, {401, 395}, {404, 355},
                          {337, 520}, {335, 489}, {347, 452}, {348, 418}, {362, 393}, {369, 363}, {305, 515},
                          {308, 482}, {313, 451}, {313, 419}, {330, 390}, {294, 410}};
constexpr double FRAME = 1.0 / 60;
const char* const MENU_BUTTON = "65 690";
const char* const REPLAY_BUTTON = "960 690";

using Event = LoggedEvent;

// Script lines in time order.
class Script {
  public:
    void at(double t, const std::string& line) {
        char time[32];
        std::snprintf(time, sizeof time, "%.4f ", t);
        lines.push_back({t, time + line});
    }
    void tap(double t, int x, int y) { at(t, "tap " + std::to_string(x) + " " + std::to_string(y)); }
    std::string text() {
        std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::string out;
        for (auto& [t, line] : lines)
            out += line + "\n";
        return out;
    }

    // The games button, then game n of the picker: the game is created 0.5 s after the second tap.
    double choose(double t, int n) {
        tap(t, 692, 260);
        tap(t + 1.5, 128 + 256 * n, 384);
        return t + 2;
    }
    // The results come 1 s after the time-out and have their buttons by 4.5 s; the next screen is
    // created 0.5 s after the tap.
    double leaveResults(double timeOut, const char* button) {
        at(timeOut + 6, std::string("tap ") + button);
        return timeOut + 6.5;
    }
    // Every piece off the cob, in index order, one a frame; then the bonus and the new deal.
    double clearCob(double t, int pieces = 40) {
        for (int i = 0; i < pieces; ++i)
            tap(t + i * FRAME, HOMES[i][0], HOMES[i][1]);
        return t + 40 * FRAME + 2.2;
    }

  private:
    std::vector<std::pair<double, std::string>> lines;
};

class GamesRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pupiland-games-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // Runs the program headless with the VM; its exit code, and the event log.
    int run(const std::string& name, const std::string& script, const std::string& arguments,
            std::vector<Event>& log, const std::string& environment = "") {
        fs::path scriptFile = dir / (name + ".script"), logFile = dir / (name + ".jsonl");
        std::ofstream(scriptFile) << script;
        std::string command = "env ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1 " +
                              environment + " " + PUPILAND_HOST_PROGRAM + " --headless --script " +
                              scriptFile.string() + " --log " + logFile.string() + " " + arguments + " > " +
                              (dir / (name + ".out")).string() + " 2>&1";
        int status = std::system(command.c_str());
        log = readLoggedEvents(logFile);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::vector<std::string> screensShown(const std::vector<Event>& log) {
        std::vector<std::string> out;
        for (auto& e : log)
            if (e.ev == "scene" && e.phase == "running") out.push_back(e.name);
        return out;
    }
    static std::vector<std::string> effects(const std::vector<Event>& log, const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& e : log)
            if (e.ev == "effect" && e.name.rfind(prefix, 0) == 0) out.push_back(e.name);
        return out;
    }

    fs::path dir;
};
} // namespace

TEST_F(GamesRunTest, EachGameIsPlayedFromTheMenuToItsResultsAndBackAndTheSeedReplaysTheRun) {
    Script s;
    s.at(15, "back"); // closes the announcement of the first start
    // The count game: the barrels in turn, every 0.7 s; then the menu button of the results.
    double game = s.choose(16.5, 0);
    const int barrelY[3] = {551, 393, 235}, pictureX[3] = {184, 512, 840};
    for (int k = 0; game + 3.3 + 0.7 * k < game + 61.5; ++k)
        s.tap(game + 3.3 + 0.7 * k, 926, barrelY[k % 3]);
    double menu = s.leaveResults(game + 62, MENU_BUTTON);
    // The quiz: the pictures in turn; its clock starts at 3.8 s and it leaves 0.5 s after 121 s.
    game = s.choose(menu + 4, 1);
    for (int k = 0; game + 3.9 + 0.7 * k < game + 124; ++k)
        s.tap(game + 3.9 + 0.7 * k, pictureX[k % 3], 459);
    menu = s.leaveResults(game + 3.8 + 121 + 0.5, MENU_BUTTON);
    // The crack game (time-out 61.5 s, the leave 1 s later): two cobs and 20 pieces, three stars; the
    // replay clears cobs for the whole minute, five stars; the second replay goes untouched, no star.
    game = s.choose(menu + 4, 2);
    double t = s.clearCob(s.clearCob(game + 2.7));
    s.clearCob(t, 20);
    game = s.leaveResults(game + 62.5, REPLAY_BUTTON);
    for (t = game + 2.7; t < game + 58; t = s.clearCob(t)) {
    }
    game = s.leaveResults(game + 62.5, REPLAY_BUTTON);
    menu = s.leaveResults(game + 62.5, MENU_BUTTON);
    // Home from the count game.
    game = s.choose(menu + 4, 0);
    s.tap(game + 5, 50, 718);
    double end = game + 8;

    std::string script = s.text();
    std::string arguments = "--seed 42 --seconds " + std::to_string(end);
    std::vector<Event> first, second;
    ASSERT_EQ(run("first", script, arguments, first), 0);
    EXPECT_EQ(screensShown(first),
              (std::vector<std::string>{"SceneSplash", "SceneSplashAnimation", "SceneMenu",
                                        "SceneGameHitungBenda", "SceneResult", "SceneMenu",
                                        "SceneGameTepatCepat", "SceneResult", "SceneMenu", "SceneGamePecahan",
                                        "SceneResult", "SceneGamePecahan", "SceneResult", "SceneGamePecahan",
                                        "SceneResult", "SceneMenu", "SceneGameHitungBenda", "SceneMenu"}));
    // The result voice of each results screen by its stars; none for no star.
    std::vector<std::string> voices = effects(first, "sfx/result");
    ASSERT_EQ(voices.size(), 4u);
    EXPECT_NE(voices[0], "sfx/result1.ogg") << "the count game was played: some right answers";
    EXPECT_NE(voices[1], "sfx/result1.ogg") << "so was the quiz";
    EXPECT_EQ(voices[2], "sfx/result3.ogg");
    EXPECT_EQ(voices[3], "sfx/result5.ogg");
    EXPECT_EQ(effects(first, "sfx/starall").size(), 1u);
    EXPECT_GE(effects(first, "sfx/true").size(), 20u);

    // The same seed plays the same questions and deals: every sound again, at the same time.
    ASSERT_EQ(run("second", script, arguments, second), 0);
    auto sounds = [](const std::vector<Event>& log) {
        std::vector<std::pair<double, std::string>> out;
        for (auto& e : log)
            if (e.ev == "effect") out.push_back({e.t, e.name});
        return out;
    };
    EXPECT_EQ(sounds(first), sounds(second));
}

TEST_F(GamesRunTest, TheResultsScreenShowsTheNetworkAdWhenOneIsReadyElseTheCachedCard) {
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "network ad ready" : "no network ad");
        fs::path writable = dir / (ready ? "ready" : "card");
        fs::create_directories(writable / "internal");
        fs::copy_file(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png",
                      writable / "internal/unit_exit_ads_id_ads.png");
        // No star: the buttons are usable after 0.5 s. The card's close button sits at the window's
        // top-right corner less (60, 40).
        std::vector<Event> log;
        ASSERT_EQ(run(ready ? "ready" : "card", "1 tap 65 690\n3 tap 964 728\n",
                      "--seed 3 --seconds 5 --open SceneResult --writable " + writable.string(), log,
                      ready
                          ? "JAVA_TOOL_OPTIONS=-Dpupiland.AdMobInterstitialAdsWrapper.interstitialReady=true"
                          : ""),
                  0);
        bool shown = false;
        double menuAt = -1;
        for (auto& e : log) {
            shown |= e.ev == "java" && e.method == "showInterstitialAds";
            if (e.ev == "scene" && e.name == "SceneMenu" && e.phase == "created") menuAt = e.t;
        }
        std::vector<std::string> screens = screensShown(log);
        bool cardShown =
            std::find(screens.begin(), screens.end(), "LumoCrossAdsInterstitial") != screens.end();
        EXPECT_EQ(shown, ready);
        EXPECT_EQ(cardShown, !ready);
        // The leave follows the press feedback at once, or the card's close.
        EXPECT_NEAR(menuAt, ready ? 1.5 : 3, 2 * FRAME);
    }
}
