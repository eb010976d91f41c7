#pragma once

namespace engine {

// Whether the environment names a display a browser engine could start on (X11, Wayland, Broadway, or a
// backend chosen by hand). Asked before the browser engine's module is opened: without a display its
// libraries would be mapped for nothing.
namespace DisplayPresence {
bool named();
} // namespace DisplayPresence

} // namespace engine
