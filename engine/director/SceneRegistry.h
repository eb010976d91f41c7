#pragma once

#include "base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Screen factories by class name, so a host or a test can open any screen directly.
namespace SceneRegistry {
using Factory = std::function<RefPtr<Scene>()>;
// Replaces a factory of the same name. Returns true, so that a test's own screens can register in an
// initialiser.
bool add(const std::string& name, Factory factory);
// Null when no screen of that name is registered.
RefPtr<Scene> create(const std::string& name);
bool has(const std::string& name);
std::vector<std::string> names();
} // namespace SceneRegistry

} // namespace engine
