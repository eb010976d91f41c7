#pragma once

#include "base/Geometry.h"
#include "base/Log.h"
#include "director/Touch.h"
#include "platform/AudioEngine.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "support/LogCapture.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// Drives the app headless with the placeholder assets, as a child would: time passes in frames of 1/60 s,
// taps land in design coordinates, and what was shown, heard, opened and logged can be read back with
// its app time. One harness per test; its end fails the test if any asset the code named was missing.
class Harness {
  public:
    explicit Harness(engine::Size window = {1024, 768});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs the scene (the first frame puts it on stage).
    void run(const engine::RefPtr<engine::Scene>& scene);
    // Opens a screen by its registered class name; fails the test when none is registered.
    void open(const std::string& screenClass);
    // Starts the app as the host does: the start hook, the GL-context attributes, the launch step, then
    // one frame so the first screen is on stage. False (with a test failure) when the library has no hook.
    bool launch();
    // Loads the seven packs the splash loads at start-up, for tests that open a screen directly.
    void loadAppPacks();

    void advance(double seconds);
    void frames(int count);
    double now() const;

    void tap(engine::Vec2 point);
    void touchDown(engine::Vec2 point);
    void touchMove(engine::Vec2 point);
    void touchUp(engine::Vec2 point);
    // The platform takes the touch away (a call, a dialog, the window minimised).
    void touchCancel();
    void pressBack();
    void pressKey(engine::KeyCode code);

    engine::Scene* runningScene() const;
    // The running screen's layer (Director::screenOf) and its class name.
    engine::Node* screen() const;
    std::string screenClass() const;
    // Every node under the running scene, in drawing order.
    std::vector<engine::Node*> nodes() const;
    engine::Node* findByName(const std::string& name) const;
    // Sprites showing that picture (frame or file name).
    std::vector<engine::Node*> findByPicture(const std::string& pictureName) const;

    // The lines logged since the harness started, with their app times.
    std::vector<engine::LogRecord> logs() const { return _log.lines(); }
    bool logged(const std::string& fragment) const;
    // Effects started, in order, with their times ("sfx/touch.ogg").
    std::vector<engine::AudioEngine::Event> sounds(const std::string& op = "playEffect") const;
    const std::vector<std::string>& openedUrls() const;
    const std::string& writablePath() const { return _writable; }

    // For tests of the missing-asset behaviour itself.
    void allowMissingAssets() { _allowMissing = true; }

  private:
    LogCapture _log;
    std::string _writable;
    bool _allowMissing = false;
};

// Class name of a node without namespaces ("SceneMenu").
std::string className(const engine::Node* node);

} // namespace test
