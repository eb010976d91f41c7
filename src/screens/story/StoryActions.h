#pragma once

#include "actions/Actions.h"

// The pages build their timed sequences with the engine's action builders.
namespace StoryActions {
using namespace engine::actions;
} // namespace StoryActions
