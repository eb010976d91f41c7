/*
 * Feeds a parsed event into the running app, and writes an event back as a script line. Playing is
 * one switch over the kind that ends in the host input object, an exported Java callback or the
 * application's start-up code. The result tells the caller whether the event was played: a
 * screenshot or a dump returns false with nothing done.
 */
#include "ScriptInput.h"

#include "AppStartUp.h"
#include "HostInput.h"

#include "bridge/CreativeWrapperCallbacks.h"
#include "director/Director.h"
#include "platform/JniHelper.h"

#include <cstdio>

bool playScriptInput(const ScriptEvent& event, HostInput& input) {
    const engine::Vec2 point(event.x, event.y);
    switch (event.kind) {
    // A tap is a press and a release at the same point within one call, with no move between them.
    case ScriptEvent::Kind::Tap:
        input.touchBegan(point);
        input.touchEnded(point);
        return true;
    case ScriptEvent::Kind::Down:
        input.touchBegan(point);
        return true;
    case ScriptEvent::Kind::Move:
        input.touchMoved(point);
        return true;
    case ScriptEvent::Kind::Up:
        input.touchEnded(point);
        return true;
    case ScriptEvent::Kind::Key:
    // Back takes the same road as a key but with a fixed code; the event's own keyCode is not read
    // for it.
    case ScriptEvent::Kind::Back: {
        auto code = event.kind == ScriptEvent::Kind::Back ? engine::KeyCode::KEY_BACK
                                                          : static_cast<engine::KeyCode>(event.keyCode);
        input.keyPressed(code);
        input.keyReleased(code);
        return true;
    }
    case ScriptEvent::Kind::Pause:
        // Called directly with the environment the helper gives; the class or object argument that
        // Java would fill in is null.
        Java_com_lumostudio_wrapper_CreativeWrapper_onAppPaused(engine::JniHelper::getEnv(), nullptr);
        return true;
    case ScriptEvent::Kind::Resume:
        Java_com_lumostudio_wrapper_CreativeWrapper_onAppResumed(engine::JniHelper::getEnv(), nullptr);
        return true;
    case ScriptEvent::Kind::Background:
        AppStartUp::enterBackground();
        return true;
    case ScriptEvent::Kind::Foreground:
        AppStartUp::enterForeground();
        return true;
    case ScriptEvent::Kind::Screenshot:
    case ScriptEvent::Kind::Dump:
        return false;
    }
    return false;
}

std::string scriptLine(const ScriptEvent& event) {
    char buffer[64];
    // Six decimals are written, so 12.5166666 comes out as 12.516667.
    std::snprintf(buffer, sizeof buffer, "%.6f %s", event.time, scriptKindName(event.kind));
    std::string line = buffer;
    switch (event.kind) {
    case ScriptEvent::Kind::Tap:
    case ScriptEvent::Kind::Down:
    case ScriptEvent::Kind::Move:
    case ScriptEvent::Kind::Up:
        std::snprintf(buffer, sizeof buffer, " %g %g", static_cast<double>(event.x),
                      static_cast<double>(event.y));
        return line + buffer;
    case ScriptEvent::Kind::Key:
        return line + " " + std::to_string(event.keyCode);
    // The path is joined to the string and does not pass through the fixed buffer, so its length
    // is not limited by it.
    case ScriptEvent::Kind::Screenshot:
    case ScriptEvent::Kind::Dump:
        return line + " " + event.path;
    default:
        return line;
    }
}
