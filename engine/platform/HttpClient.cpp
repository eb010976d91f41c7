#include "platform/HttpClient.h"

#include "base/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/WorkerThreads.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {
namespace {
std::mutex limitsMutex;
TransferLimits currentLimits;

struct TransferState {
    const TransferLimits* limits;
    const std::function<bool(const char*, size_t)>* sink;
    const std::function<bool()>* cancelled;
    size_t received = 0;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    size_t bytes = size * count;
    if (state->received + bytes > state->limits->maxBytes) {
        state->tooLarge = true;
        return 0; // aborts the transfer
    }
    state->received += bytes;
    return (*state->sink)(data, bytes) ? bytes : 0;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* state = static_cast<TransferState*>(user);
    bool stop = WorkerThreads::instance().stopping() || (*state->cancelled && (*state->cancelled)());
    return stop ? 1 : 0;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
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

TransferResult HttpClient::transfer(const std::string& url, const TransferLimits& limits,
                                    const std::function<bool(const char*, size_t)>& sink,
                                    const std::function<bool()>& cancelled) {
    initCurlOnce();
    TransferResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a transfer";
        return result;
    }
    TransferState state{&limits, &sink, &cancelled};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only web addresses: a service's answer must not make us read local files.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) {
        result.ok = true;
    } else if (state.tooLarge) {
        result.error = "body larger than " + std::to_string(limits.maxBytes) + " bytes";
    } else {
        result.error = curl_easy_strerror(code);
    }
    return result;
}

void HttpClient::get(const std::string& url, ResponseHandler handler) {
    TransferLimits transferLimits = limits();
    WorkerThreads::instance().run([url, transferLimits, handler = std::move(handler)] {
        HttpResponse response;
        TransferResult result = transfer(
            url, transferLimits,
            [&response](const char* data, size_t size) {
                response.body.append(data, size);
                return true;
            },
            nullptr);
        response.ok = result.ok;
        response.status = result.status;
        response.error = result.error;
        if (WorkerThreads::instance().stopping()) return;
        // Logged on the main thread: log sinks are not made for other threads.
        MainThreadQueue::instance().post([url, handler, response = std::move(response)] {
            if (!response.ok)
                log::printf(LogPriority::Debug, "http", "GET %s failed: %s", url.c_str(),
                            response.error.c_str());
            if (handler) handler(response);
        });
    });
}

} // namespace engine
