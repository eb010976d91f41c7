#pragma once

#include <functional>
#include <vector>

namespace assetgen {

struct Job {
    double cost = 0.0; // rough relative work, so the longest jobs start first
    std::function<void()> run;
};

// Runs every job on up to threadCount threads and returns when all are done. Jobs report their own
// failures; they must not throw.
void runJobs(std::vector<Job> jobs, unsigned threadCount);

} // namespace assetgen
