#include "platform/TransferThread.h"

#include "platform/WorkerThreads.h"

#include <SDL2/SDL_thread.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {
struct Running {
    Transfer transfer;
    CURL* easy = nullptr;
    size_t received = 0;
    bool tooLarge = false;
    ~Running() {
        if (easy) curl_easy_cleanup(easy);
    }
};
using RunningList = std::vector<std::unique_ptr<Running>>;

// Curl wakes the loop at least this often, so that an abandoned transfer that moves nothing is let go.
constexpr int LONGEST_WAIT_MS = 250;

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* running = static_cast<Running*>(user);
    size_t bytes = size * count;
    if (running->received + bytes > running->transfer.limits.maxBytes) {
        running->tooLarge = true;
        return 0; // aborts the transfer
    }
    running->received += bytes;
    return running->transfer.sink(data, bytes) ? bytes : 0;
}

bool isAbandoned(const Transfer& transfer) {
    return transfer.abandoned && transfer.abandoned();
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return isAbandoned(static_cast<Running*>(user)->transfer) ? 1 : 0;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL* makeEasy(Running& running) {
    CURL* curl = curl_easy_init();
    if (!curl) return nullptr;
    const TransferLimits& limits = running.transfer.limits;
    curl_easy_setopt(curl, CURLOPT_URL, running.transfer.url.c_str());
    // Only web addresses: a service's answer must not make us read local files.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A connection is closed when its transfer ends, as a lone transfer would: an idle one kept for reuse
    // would hold one of the server's workers until its keep-alive runs out.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    if (limits.totalTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    if (limits.lowSpeedSeconds > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &running);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &running);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    return curl;
}

TransferResult failedToStart() {
    TransferResult failed;
    failed.error = "cannot start a transfer";
    return failed;
}

bool carriesABody(long status) {
    return status >= 200 && status < 300 && status != 204 && status != 205;
}

TransferResult resultOf(const Running& running, CURLcode code) {
    TransferResult result;
    result.bytes = running.received;
    curl_easy_getinfo(running.easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_OK) {
        // Anything else that curl takes for done (a 304, a 204) would leave nothing where a file or an
        // answer was wanted, in place of what was there.
        result.ok = carriesABody(result.status);
        if (!result.ok) result.error = "HTTP " + std::to_string(result.status) + " carries no body";
    } else if (running.tooLarge) {
        result.error = "body larger than " + std::to_string(running.transfer.limits.maxBytes) + " bytes";
    } else if (code == CURLE_HTTP_RETURNED_ERROR) {
        result.error = "HTTP " + std::to_string(result.status);
    } else {
        result.error = curl_easy_strerror(code);
    }
    return result;
}
// Hands the result of every transfer that ended to its owner; returns how many ended.
size_t finishEnded(CURLM* multi, RunningList& running) {
    size_t ended = 0;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(running.begin(), running.end(),
                               [message](const auto& r) { return r->easy == message->easy_handle; });
        if (it == running.end()) continue;
        std::unique_ptr<Running> done = std::move(*it);
        running.erase(it);
        curl_multi_remove_handle(multi, done->easy);
        if (!isAbandoned(done->transfer) && done->transfer.finished)
            done->transfer.finished(resultOf(*done, message->data.result));
        ++ended;
    }
    return ended;
}

// Lets go of abandoned transfers that are still running; returns how many.
size_t dropAbandoned(CURLM* multi, RunningList& running) {
    return std::erase_if(running, [multi](const std::unique_ptr<Running>& r) {
        if (!isAbandoned(r->transfer)) return false;
        curl_multi_remove_handle(multi, r->easy);
        return true;
    });
}
} // namespace

TransferThread& TransferThread::instance() {
    // Never destroyed: a downloader destroyed late in the program's exit may still wake it. The engine's
    // threads, made first, stop and join it at exit, before the main-thread queue it posts to goes.
    WorkerThreads::instance();
    static auto* thread = new TransferThread;
    return *thread;
}

void TransferThread::start(Transfer transfer) {
    initCurlOnce();
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    if (!_thread.joinable()) {
        _multi = curl_multi_init();
        if (!_multi) {
            if (transfer.finished) transfer.finished(failedToStart());
            return;
        }
        _thread = std::thread([this] { loop(); });
    }
    _incoming.push_back(std::move(transfer));
    ++_pending;
    curl_multi_wakeup(_multi);
}

void TransferThread::wake() {
    std::lock_guard lock(_mutex);
    if (_multi) curl_multi_wakeup(_multi);
}

size_t TransferThread::pending() const {
    std::lock_guard lock(_mutex);
    return _pending;
}

bool TransferThread::threadRunning() const {
    std::lock_guard lock(_mutex);
    return _thread.joinable();
}

void TransferThread::loop() {
    CURLM* multi = _multi; // set before the thread starts, freed after it ends
    RunningList running;
    for (;;) {
        std::vector<Transfer> incoming;
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
            incoming.swap(_incoming);
        }
        for (Transfer& transfer : incoming) {
            auto next = std::make_unique<Running>();
            next->transfer = std::move(transfer);
            next->easy = makeEasy(*next);
            if (!next->easy) {
                if (next->transfer.finished) next->transfer.finished(failedToStart());
                std::lock_guard lock(_mutex);
                --_pending;
                continue;
            }
            curl_multi_add_handle(multi, next->easy);
            running.push_back(std::move(next));
        }
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        size_t ended = finishEnded(multi, running) + dropAbandoned(multi, running);
        if (ended > 0) {
            std::lock_guard lock(_mutex);
            _pending -= ended;
        }
        curl_multi_poll(multi, nullptr, 0, LONGEST_WAIT_MS, nullptr);
    }
    for (auto& r : running)
        curl_multi_remove_handle(multi, r->easy);
    running.clear();
    // A download's check may decode a picture here, and SDL keeps its error text per thread: only SDL's own
    // threads free it at their end.
    SDL_TLSCleanup();
}

void TransferThread::shutdown() {
    {
        std::lock_guard lock(_mutex);
        if (!_thread.joinable()) return;
        _stopping = true;
        curl_multi_wakeup(_multi);
    }
    _thread.join();
    std::vector<Transfer> dropped;
    {
        std::lock_guard lock(_mutex);
        curl_multi_cleanup(_multi);
        _multi = nullptr;
        _thread = std::thread();
        dropped.swap(_incoming);
        _pending = 0;
        _stopping = false;
    }
    // Dropped outside the lock: what a transfer holds may clean up after itself.
}

} // namespace engine
