// A browser-engine module left from an earlier build: its entry point answers with another version.
#include "platform/WebViewModule.h"

extern "C" __attribute__((visibility("default"))) const engine::WebViewModuleTable* engine_webview_module() {
    static const engine::WebViewModuleTable table{.version = engine::WEBVIEW_MODULE_VERSION + 1};
    return &table;
}
