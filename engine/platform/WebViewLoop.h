#pragma once

namespace engine {

// The browser engine's event loop (GTK's main context), shared by every web view. GTK starts with the
// first web view, not with the app, since the browser engine costs a lot of memory while it lives. Main
// thread only.
namespace WebViewLoop {

// Starts GTK once; false when there is no display to start it on (then it is not tried again).
bool start();
bool isStarted();
// Runs what the browser engine has pending, without waiting; the frame loop calls it every frame.
void pump();
// Spends a host's idle time until the next frame in the browser engine's loop, so its processes talk at
// their own pace rather than once a frame; a plain sleep while GTK has not started.
void idle(double seconds);
// Puts the per-frame pump on the running director's scheduler, once per director.
void attachToFrameLoop();

} // namespace WebViewLoop

} // namespace engine
