#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

// File downloads on worker threads (libcurl); handlers run on the main thread. A task writes into a
// temporary file beside its target and renames it into place only on success, so a failed or abandoned
// transfer never leaves a half file where the app reads. Destroying the downloader abandons its transfers:
// their handlers never run and nothing they would have written appears.
class Downloader {
  public:
    using SuccessHandler = std::function<void(const DownloadTask& task)>;
    using ErrorHandler = std::function<void(const DownloadTask& task, const std::string& message)>;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // The target's folder must exist. Each task keeps its own handlers.
    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier, SuccessHandler onSuccess,
                                ErrorHandler onError);

  private:
    std::shared_ptr<std::atomic<bool>> _abandoned;
};

} // namespace engine
