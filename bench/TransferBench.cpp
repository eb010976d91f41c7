/*
 * Starts twenty-five transfers at once against a local server, as file downloads in one benchmark
 * and as plain requests in the other, and reports the time until all have ended and the most
 * threads added meanwhile. Completion callbacks raise a counter, while the waiting loop runs the
 * main-thread queue until the counter reaches the target.
 */
#include "platform/Downloader.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/WorkerThreads.h"
#include "support/TestHttpServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace engine;

namespace {

constexpr int TRANSFERS = 25;
// 262144 bytes, so one iteration moves 25 times that, 6.25 MiB.
constexpr size_t BODY_BYTES = 256u << 10;
// A phone's link answers late; without it every transfer ends before the next starts.
constexpr auto LATENCY = std::chrono::milliseconds(100);

// Linux keeps one entry per thread in this folder, so the count includes the calling thread.
size_t threadsOfProcess() {
    auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<size_t>(std::distance(tasks, std::filesystem::directory_iterator{}));
}

// A local server with room for every transfer at once.
struct LocalServer {
    test::TestHttpServer server;
    LocalServer() {
        server.setLatency(LATENCY);
        for (int i = 0; i < TRANSFERS; ++i)
            server.serve(path(i), std::string(BODY_BYTES, 'x'), "application/octet-stream");
    }
    static std::string path(int i) { return "/file" + std::to_string(i); }
    std::string url(int i) const { return server.base() + path(i); }
};

// Runs the main-thread queue as the frame loop would, until `done` says so; returns the most threads the
// transfers added to the process meanwhile.
template <typename Done> size_t pumpUntil(Done done, size_t baseline) {
    size_t most = 0;
    while (!done()) {
        MainThreadQueue::instance().runPending();
        size_t now = threadsOfProcess();
        // The sizes are unsigned: with a baseline of 5 and 4 threads now, a bare subtraction would
        // wrap to a huge peak.
        most = std::max(most, now > baseline ? now - baseline : 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return most;
}

void BM_TwentyFiveDownloadsAtOnce(benchmark::State& state) {
    LocalServer server;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pupiland-transfer-bench";
    std::filesystem::create_directories(folder);
    // Taken once the server exists, so that threads it already runs are not charged to the
    // transfers.
    size_t baseline = threadsOfProcess();
    size_t threads = 0;
    int failures = 0;
    for (auto _ : state) {
        Downloader downloader;
        // A plain int that the callbacks hold by reference: they must run on this thread, and the
        // wait below must see all 25 before the iteration ends.
        int finished = 0;
        for (int i = 0; i < TRANSFERS; ++i)
            downloader.createDownloadFileTask(
                server.url(i), (folder / ("file" + std::to_string(i))).string(), std::to_string(i),
                [&finished](const DownloadTask&) { ++finished; },
                [&finished, &failures](const DownloadTask&, const std::string&) {
                    // A failed download counts as finished too, or the wait would never end.
                    ++finished;
                    ++failures;
                });
        threads = std::max(threads, pumpUntil([&] { return finished == TRANSFERS; }, baseline));
    }
    state.counters["transfer_threads"] = static_cast<double>(threads);
    state.counters["failures"] = failures;
    std::filesystem::remove_all(folder);
    // Workers left running would be part of the next benchmark's baseline and lower its result.
    WorkerThreads::instance().shutdown();
}
BENCHMARK(BM_TwentyFiveDownloadsAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_TwentyFiveRequestsAtOnce(benchmark::State& state) {
    LocalServer server;
    size_t baseline = threadsOfProcess();
    size_t threads = 0;
    for (auto _ : state) {
        int finished = 0;
        for (int i = 0; i < TRANSFERS; ++i)
            HttpClient::getInstance()->get(server.url(i), [&finished](const HttpResponse&) { ++finished; });
        // Keeps the highest peak over all iterations, not the last one.
        threads = std::max(threads, pumpUntil([&] { return finished == TRANSFERS; }, baseline));
    }
    state.counters["transfer_threads"] = static_cast<double>(threads);
    WorkerThreads::instance().shutdown();
}
BENCHMARK(BM_TwentyFiveRequestsAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

BENCHMARK_MAIN();
