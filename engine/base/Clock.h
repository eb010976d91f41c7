#pragma once

namespace engine {

// App time: the sum of the frame steps the director has run. It stands still while the frame loop is
// stopped, so everything timed by it (actions, schedules, the silent mixer) pauses with the app.
namespace AppClock {
double now();
void advance(double seconds);
void reset(double seconds = 0);
} // namespace AppClock

} // namespace engine
