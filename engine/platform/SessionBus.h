#pragma once

namespace engine {

// Without a session bus in the environment (a virtual display, a bare X server), the desktop libraries that
// a window and a web view start (libdbus under SDL, GIO under GTK) fork a launcher for one. A fork taken
// while other threads allocate can leave the child stuck on an allocator lock, under the sanitizers for
// good, and the window never opens. Marks the bus as absent instead; a bus the session names is kept.
// Call first thing in main, before any thread starts: it writes the environment.
void keepOffAutolaunchedSessionBus();

} // namespace engine
