#pragma once

namespace engine {

// The tag of a node or action that was given none.
inline constexpr int INVALID_TAG = -1;

} // namespace engine
