#pragma once

namespace engine {

// App time: the sum of the frame steps the director has run. It stands still while the frame loop is
// stopped, so everything timed by it (actions, schedules, the silent mixer) pauses with the app.
namespace AppClock {
double now();
void advance(double seconds);
void reset(double seconds = 0);
// For a worker thread: now() gives this time on the calling thread from here on (the app time its job was
// handed over), so what the job records does not hang on how soon the thread ran.
void holdOnThisThread(double seconds);
} // namespace AppClock

} // namespace engine
