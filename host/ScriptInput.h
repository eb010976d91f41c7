#pragma once

#include "Script.h"

class HostInput;

#include <string>

// Plays a script's input event as the phone delivers it: touches and keys through the host's input road, the Java
// part's reports through the library's exported callbacks, the application object's steps. False for the
// events that only look (screenshot, dump), which the caller handles.
bool playScriptInput(const ScriptEvent& event, HostInput& input);

// The event as the script line that reads back as it ("12.516667 tap 300 200").
std::string scriptLine(const ScriptEvent& event);
