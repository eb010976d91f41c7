/*
 * Finds the browser engine's shared library and accepts it only if its table has the version this
 * code was built with. candidates() gives the places in order, and openFirst() tries them one by
 * one through open(), gathering the reasons until one passes. The accepted library's handle is
 * never closed, which keeps the returned table valid.
 */
#include "platform/WebViewModuleLoader.h"

#include <dlfcn.h>

namespace engine {
namespace WebViewModuleLoader {
namespace {
// Both given by the build.
constexpr const char* MODULE_FILE = ENGINE_WEBVIEW_MODULE_FILE;
constexpr const char* MODULE_BUILT = ENGINE_WEBVIEW_MODULE_BUILT;

// Asks the dynamic linker which file holds this very function and swaps the file name for the
// module's: /opt/app/libgame.so gives /opt/app/ plus MODULE_FILE. A name without a slash gives an
// empty string, which candidates() leaves out.
std::string besideEngine() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&besideEngine), &info) || !info.dli_fname) return {};
    const std::string holder = info.dli_fname;
    const size_t slash = holder.rfind('/');
    return slash == std::string::npos ? std::string() : holder.substr(0, slash + 1) + MODULE_FILE;
}

const WebViewModuleTable* open(const std::string& path, std::string& whyNot) {
    // RTLD_NOW makes an unresolved function fail here, with a reason, instead of at its first
    // call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading the error also clears it, so it is fetched once and kept.
        const char* error = dlerror();
        whyNot = error ? error : path + ": cannot be opened";
        return nullptr;
    }
    auto entry = reinterpret_cast<const WebViewModuleTable* (*)()>(dlsym(handle, WEBVIEW_MODULE_ENTRY));
    if (!entry) {
        whyNot = path + " has no " + WEBVIEW_MODULE_ENTRY;
        dlclose(handle);
        return nullptr;
    }
    const WebViewModuleTable* table = entry();
    if (!table || table->version != WEBVIEW_MODULE_VERSION) {
        // The text is put together before dlclose, since the table lies in the module's own
        // memory.
        whyNot = path + " is of version " + (table ? std::to_string(table->version) : std::string("none")) +
                 ", not " + std::to_string(WEBVIEW_MODULE_VERSION);
        // A module that will not be used is not kept mapped.
        dlclose(handle);
        return nullptr;
    }
    return table;
}
} // namespace

std::vector<std::string> candidates() {
    std::vector<std::string> paths;
    if (std::string beside = besideEngine(); !beside.empty()) paths.push_back(beside);
    // When both places are the same path it is listed once, so a failure is not tried and reported
    // twice.
    if (paths.empty() || paths.front() != MODULE_BUILT) paths.emplace_back(MODULE_BUILT);
    return paths;
}

const WebViewModuleTable* openFirst(const std::vector<std::string>& paths, std::string& whyNot) {
    whyNot.clear();
    for (const std::string& path : paths) {
        std::string reason;
        if (const WebViewModuleTable* table = open(path, reason)) {
            whyNot.clear();
            return table;
        }
        whyNot += (whyNot.empty() ? "" : "; ") + reason;
    }
    if (paths.empty()) whyNot = "no place to look for it";
    return nullptr;
}

} // namespace WebViewModuleLoader
} // namespace engine
