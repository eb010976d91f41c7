#pragma once

#include <string>

namespace engine {

struct WebViewModuleTable;

// The browser engine's event loop (GTK's main context), shared by every web view. The browser engine is
// a module of its own, opened with GTK's start by the first web view, not with the app, since its libraries
// cost a lot of memory once mapped. Main thread only.
namespace WebViewLoop {

// Opens the module and starts GTK once; false when no display is named (the module is then not opened),
// the module cannot be opened or GTK finds no display to start on (then none is tried again).
bool start();
bool isStarted();
// Why start() failed, as one line for the log.
const std::string& whyNotStarted();
// The started module's entry points; null before a successful start().
const WebViewModuleTable* module();
// Runs what the browser engine has pending, without waiting; the frame loop calls it every frame.
void pump();
// Spends a host's idle time until the next frame in the browser engine's loop, so its processes talk at
// their own pace rather than once a frame; a plain sleep while GTK has not started.
void idle(double seconds);
// Puts the per-frame pump on the running director's scheduler, once per director.
void attachToFrameLoop();

} // namespace WebViewLoop

} // namespace engine
