#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Limits of a transfer. A service that accepts and never answers ends in the error path once a limit runs
// out; a body past maxBytes is refused. A transfer ends when it moves less than lowSpeedBytesPerSecond over
// any lowSpeedSeconds, and at its whole-transfer limit (0 means none): totalTimeoutMs for most, the longer
// longestTransferMs for a download that may take long on a slow link (a picture). That one is generous for
// pictures of tens of kilobytes, yet ends a body that trickles just above the low-speed limit.
struct TransferLimits {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 8000;
    long longestTransferMs = 60000;
    long lowSpeedBytesPerSecond = 64;
    long lowSpeedSeconds = 10;
    size_t maxBytes = 8u << 20;
};

struct TransferResult {
    bool ok = false;   // a 2xx answer but 204 and 205 (which have no body), received whole
    long status = 0;   // the HTTP status, 0 when none came
    size_t bytes = 0;  // body bytes received
    std::string error; // why it failed, empty on success
};

// One HTTP GET. Every callback runs on the transfer thread.
struct Transfer {
    std::string url;
    TransferLimits limits;
    // Takes the body in pieces; false aborts the transfer.
    std::function<bool(const char* data, size_t size)> sink;
    // Polled while the transfer runs; once true the transfer is dropped and `finished` never runs.
    std::function<bool()> abandoned;
    std::function<void(const TransferResult& result)> finished;
};

// Every transfer of the engine, on one libcurl multi handle driven by one thread, started with the first
// transfer. shutdown() drops what still runs (no `finished` runs for it) and joins the thread; a later
// transfer starts it again (tests start the engine many times).
class TransferThread {
  public:
    static TransferThread& instance();

    void start(Transfer transfer);
    // Lets the thread see at once that a transfer was abandoned, instead of at its next progress report.
    void wake();
    void shutdown();
    // Transfers started and not yet ended or dropped; for tests and the benchmark.
    size_t pending() const;
    bool threadRunning() const;

  private:
    void loop();

    mutable std::mutex _mutex;
    std::vector<Transfer> _incoming;
    std::thread _thread;
    void* _multi = nullptr; // the CURLM handle, made and freed with the thread
    bool _stopping = false;
    size_t _pending = 0;
};

} // namespace engine
