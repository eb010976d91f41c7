#pragma once

#include "common/BuildSettings.h"
#include "director/Director.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/TransferThread.h"
#include "platform/WorkerThreads.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace adstest {

// Runs main-thread work without moving app time until the condition holds or the wall-clock limit passes:
// transfers finish in real time while the clients' timelines follow app time.
inline bool settle(const std::function<bool()>& done, double limitSeconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Director::getInstance()->mainLoop(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine::Director::getInstance()->mainLoop(0);
    return true;
}

// Runs main-thread work until every transfer has ended or been let go of and the handlers of those that
// ended have run without starting another: from then on the server has seen every request the code made,
// so a count read afterwards is final. (A transfer posts its completion before it counts as ended.)
inline bool settleTransfers() {
    auto idle = [] { return engine::TransferThread::instance().pending() == 0; };
    for (int round = 0; round < 100; ++round) {
        if (!settle(idle)) return false; // ends with one more run of the queue
        if (idle()) return true;
    }
    return false;
}

// Files in the folder whose names hold ".part": left-over temporaries of a transfer.
inline std::vector<std::string> temporaries(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().filename().string().find(".part") != std::string::npos)
            found.push_back(it->path().string());
    return found;
}

// Short time-outs so that a silent service ends a test quickly, long enough that a real transfer in a
// sanitizer build on a busy machine still fits; set before a client starts. A stall of two seconds ends a
// file download, and six seconds a picture that keeps moving. Undone by BuildSettings::reset() and
// applyTransferLimits().
inline void useShortTimeouts() {
    BuildSettings::set(BuildSettings::Key::ConnectTimeoutMs, "1000");
    BuildSettings::set(BuildSettings::Key::TransferTimeoutMs, "2000");
    BuildSettings::applyTransferLimits();
    engine::TransferLimits limits = engine::HttpClient::limits();
    limits.lowSpeedSeconds = 2;
    limits.longestTransferMs = 6000;
    engine::HttpClient::setLimits(limits);
}

} // namespace adstest
