#include "platform/Downloader.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/WorkerThreads.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

using namespace engine;

namespace {

constexpr int TRANSFERS = 25;
constexpr size_t BODY_BYTES = 256u << 10;
// A phone's link answers late; without it every transfer ends before the next starts.
constexpr auto LATENCY = std::chrono::milliseconds(100);

size_t threadsOfProcess() {
    auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<size_t>(std::distance(tasks, std::filesystem::directory_iterator{}));
}

// The packaged server listens with a queue of 5: of 25 connections at once some are dropped and retried a
// second later, which would measure the kernel rather than the transfers. Listening again on the bound
// socket widens its queue.
void widenListenQueue(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        int fd = std::stoi(entry.path().filename().string());
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int accepting = 0;
        socklen_t flagLength = sizeof accepting;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port)
            continue;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &flagLength) == 0 && accepting)
            listen(fd, 2 * TRANSFERS);
    }
}

// A local server with room for every transfer at once.
struct LocalServer {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    LocalServer() {
        server.new_task_queue = [] { return new httplib::ThreadPool(TRANSFERS + 7); };
        server.Get(".*", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(LATENCY);
            response.set_content(std::string(BODY_BYTES, 'x'), "application/octet-stream");
        });
        port = server.bind_to_any_port("127.0.0.1");
        widenListenQueue(port);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server.stop();
        thread.join();
    }
    std::string url(int i) const {
        return "http://127.0.0.1:" + std::to_string(port) + "/file" + std::to_string(i);
    }
};

// Runs the main-thread queue as the frame loop would, until `done` says so; returns the most threads the
// transfers added to the process meanwhile.
template <typename Done> size_t pumpUntil(Done done, size_t baseline) {
    size_t most = 0;
    while (!done()) {
        MainThreadQueue::instance().runPending();
        size_t now = threadsOfProcess();
        most = std::max(most, now > baseline ? now - baseline : 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return most;
}

void BM_TwentyFiveDownloadsAtOnce(benchmark::State& state) {
    LocalServer server;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pupiland-transfer-bench";
    std::filesystem::create_directories(folder);
    size_t baseline = threadsOfProcess();
    size_t threads = 0;
    int failures = 0;
    for (auto _ : state) {
        Downloader downloader;
        int finished = 0;
        for (int i = 0; i < TRANSFERS; ++i)
            downloader.createDownloadFileTask(
                server.url(i), (folder / ("file" + std::to_string(i))).string(), std::to_string(i),
                [&finished](const DownloadTask&) { ++finished; },
                [&finished, &failures](const DownloadTask&, const std::string&) {
                    ++finished;
                    ++failures;
                });
        threads = std::max(threads, pumpUntil([&] { return finished == TRANSFERS; }, baseline));
    }
    state.counters["transfer_threads"] = static_cast<double>(threads);
    state.counters["failures"] = failures;
    std::filesystem::remove_all(folder);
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
        threads = std::max(threads, pumpUntil([&] { return finished == TRANSFERS; }, baseline));
    }
    state.counters["transfer_threads"] = static_cast<double>(threads);
    WorkerThreads::instance().shutdown();
}
BENCHMARK(BM_TwentyFiveRequestsAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

BENCHMARK_MAIN();
