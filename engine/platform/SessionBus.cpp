/*
 * Sets the bus address only where none exists: setenv's final 0 keeps a present value.
 */
#include "platform/SessionBus.h"

#include <cstdlib>

namespace engine {

void keepOffAutolaunchedSessionBus() {
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

} // namespace engine
