#pragma once

#include "HostInput.h"
#include "MessageBoxDialog.h"
#include "Script.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace engine {
class Node;
}

// Drives the whole app at random, as a child and a phone would: taps and drags anywhere (also just outside
// the design area; now and then a second finger during a drag), the Back key, pause and resume reports,
// background and foreground steps, at random intervals, starting the app again whenever it ends. Every few
// hundred events a health probe checks that Back brings the app to the menu and that the menu still opens
// page one. The first fault stops the run; the events since the last start are in the replay script, in the
// host's --script format.
class Monkey {
  public:
    struct Options {
        long long events = 10000;
        uint64_t seed = 1;
        std::string assetDir;
        std::string replayScript; // where the replay of the current app run is written
        bool startJavaVm = true;
        int probeEvery = 300;
    };

    struct Result {
        bool ok = true;
        std::string failure; // what went wrong, when !ok
        long long events = 0;
        long long probes = 0;
        long long starts = 0;
        double appSeconds = 0;
        std::map<std::string, long long> screensVisited; // screen class: times it became the running one
    };

    explicit Monkey(Options options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    Result run();

  private:
    // App runs.
    void startApp();
    void stopApp();
    void restartIfEnded();
    bool ended() const;

    // Time and input.
    void step(int frames);
    void wait(double seconds);
    void play(ScriptEvent event);
    void tapAt(float x, float y);
    void noteScreen();

    // Random input.
    void randomEvent();
    double randomInterval();
    engine::Node* randomTarget();
    void randomDrag();

    // Health probe (MonkeyProbe.cpp): false with the failure set when the app is stuck.
    bool probe();
    bool backToMenu();
    bool menuOpensPageOne();
    void tapNode(const engine::Node* node);

    void fail(const std::string& what);
    void openReplay();

    Options _options;
    Result _result;
    std::mt19937_64 _random;
    std::string _writable;
    // The host's input road: to the app, or to a message box while one shows.
    MessageBoxDialog _dialog;
    std::unique_ptr<HostInput> _input;
    std::FILE* _replay = nullptr;
    long long _frame = 0; // host frames since the app's last start
    const void* _lastScene = nullptr;
    int _logSink = 0;
};

// Class name of a node without namespaces ("SceneMenu"); empty for null.
std::string monkeyClassName(const engine::Node* node);
// The running screen's class: the scene's child with tag 1, or its only child.
std::string runningScreenClass();
// "screens visited: SceneMenu 40, SceneRead01 12, ...", then the registered screens never visited.
std::string describeScreens(const Monkey::Result& result);
