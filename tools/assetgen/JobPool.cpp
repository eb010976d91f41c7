/*
 * Worker threads share one atomic index into a list sorted by falling cost, and the calling thread
 * works alongside them until the list is spent.
 */
#include "JobPool.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace assetgen {

void runJobs(std::vector<Job> jobs, unsigned threadCount) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++)
            jobs[index].run();
    };
    // At least 1, even without jobs, so that count - 1 below cannot wrap around.
    unsigned count =
        std::clamp<unsigned>(threadCount, 1u, static_cast<unsigned>(std::max<size_t>(jobs.size(), 1)));
    std::vector<std::thread> threads;
    threads.reserve(count - 1);
    for (unsigned i = 1; i < count; ++i)
        threads.emplace_back(worker);
    worker();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace assetgen
