/*
 * Collects a response in memory and hands it over on the main thread. A request copies the current
 * limits into a Transfer whose sink fills a shared string; when the transfer finishes, that string
 * moves into an HttpResponse, and a posted task emits the end event and then calls the handler.
 */
#include "platform/HttpClient.h"

#include "base/EngineEvents.h"
#include "base/Log.h"
#include "platform/MainThreadQueue.h"

#include <memory>
#include <mutex>

namespace engine {
namespace {
// Guards currentLimits, which is copied whole under the lock both ways, so a reader never sees
// half of an update.
std::mutex limitsMutex;
TransferLimits currentLimits;
} // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

void HttpClient::setLimits(const TransferLimits& limits) {
    std::lock_guard lock(limitsMutex);
    currentLimits = limits;
}

TransferLimits HttpClient::limits() {
    std::lock_guard lock(limitsMutex);
    return currentLimits;
}

void HttpClient::get(const std::string& url, ResponseHandler handler) {
    events::emit("http", {{"phase", "start"}, {"url", url}});
    auto body = std::make_shared<std::string>();
    Transfer transfer;
    transfer.url = url;
    transfer.limits = limits();
    transfer.sink = [body](const char* data, size_t size) {
        body->append(data, size);
        return true;
    };
    transfer.finished = [url, body, handler = std::move(handler)](const TransferResult& result) {
        // The body is moved, not copied, so the shared string is spent afterwards and this
        // callback must run at most once per transfer.
        HttpResponse response{result.ok, result.status, std::move(*body), result.error};
        // Logged on the main thread: log sinks and event subscribers are not made for other threads.
        MainThreadQueue::instance().post([url, handler, response = std::move(response)] {
            events::emit("http", {{"phase", "end"},
                                  {"url", url},
                                  {"result", response.ok ? "ok" : "error"},
                                  {"error", response.error},
                                  {"bytes", static_cast<double>(response.body.size())}});
            if (!response.ok)
                log::printf(LogPriority::Debug, "http", "GET %s failed: %s", url.c_str(),
                            response.error.c_str());
            if (handler) handler(response);
        });
    };
    TransferThread::instance().start(std::move(transfer));
}

} // namespace engine
