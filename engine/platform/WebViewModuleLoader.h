#pragma once

#include "platform/WebViewModule.h"

#include <string>
#include <vector>

namespace engine {
namespace WebViewModuleLoader {

// Where the browser engine's module is looked for: beside the object that holds the engine (the app's
// library, or a program that links the engine), then where the build made it.
std::vector<std::string> candidates();
// Opens the first candidate that is a module of this version and keeps it open for the process's life (GTK
// cannot be unloaded). Null when none is, with each candidate's reason in `whyNot`.
const WebViewModuleTable* openFirst(const std::vector<std::string>& paths, std::string& whyNot);

} // namespace WebViewModuleLoader
} // namespace engine
