#pragma once

#include "EventLog.h"
#include "HostInput.h"
#include "HostOptions.h"
#include "MessageBoxDialog.h"
#include "Script.h"
#include "StandInServices.h"

#include <cstdio>
#include <memory>
#include <string>

namespace engine {
class SdlInput;
class SdlRenderer;
class SdlWindow;
class SoftwareCanvas;
} // namespace engine

// One run of the app on the desktop: checks the input, starts the engine and the app as a phone would, plays
// the script at its times, steps 1/60 s frames (paced to the clock in a window, as fast as possible headless)
// and ends with the screenshot and the exit event. Message boxes show as a dialog over the scene in every
// frame it draws; addresses go to the desktop's opener in a window run, headless they are only recorded.
class HostSession {
  public:
    explicit HostSession(HostOptions options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The program's exit code: 0 after a run, 2 for bad input (nothing ran), 1 when no window could be
    // opened or a window run found no writable folder of this user's own.
    int run();

  private:
    bool prepare();
    bool start();
    void startStandIns();
    void openScreen();
    void loop();
    static bool backgroundWorkRuns();
    // Spends up to the given time as idle time of the web view's loop, less once no background work runs.
    static void idleWhileBackgroundWorkRuns(double seconds);
    void playDue(double now);
    void play(const ScriptEvent& event);
    bool screenshot(const std::string& path);
    // The running scene with the message box over it, left in the renderer.
    void drawFrame(engine::SdlRenderer& renderer);
    void finish(const char* reason);
    double timeLimit() const;
    // The renderer that screenshots read: the window's, or a software canvas made on first use.
    engine::SdlRenderer* frameRenderer();

    HostOptions _options;
    ScriptParse _script;
    size_t _nextEvent = 0;
    std::FILE* _logOut = nullptr;
    std::unique_ptr<EventLog> _log;
    std::unique_ptr<engine::SdlWindow> _window;
    std::unique_ptr<engine::SoftwareCanvas> _canvas;
    std::unique_ptr<engine::SdlRenderer> _renderer;
    std::unique_ptr<engine::SdlInput> _input;
    MessageBoxDialog _dialog;
    std::unique_ptr<HostInput> _hostInput;
    std::unique_ptr<StandInServices> _standIns;
    std::string _temporaryFolder; // the headless run's own writable folder, removed at its end
    const char* _endReason = "app";
    bool _exitWritten = false;
    bool _started = false;
};

// The whole program after its command line: runs a session and returns its exit code.
int runHost(const HostOptions& options);
