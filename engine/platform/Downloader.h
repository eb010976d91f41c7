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

// How long a task may run. A picture fetched once a run may take long on a slow link: it is cut when it
// stalls (the low-speed limit) or at the longest transfer limit; a text file that is asked for again soon
// ends at the whole-transfer limit. Both keep the connect limit and the size cap.
enum class DownloadLimit { WhileMoving, WholeTransfer };

// File downloads on the transfer thread (libcurl); handlers run on the main thread. A task writes into a
// temporary file beside its target, made exclusively under a name of its own, and renames it into place only
// on success, so a failed, refused or abandoned transfer never leaves a half file where the app reads nor
// removes the file that was there. Destroying the downloader abandons its transfers:
// their handlers never run and nothing they would have written appears.
class Downloader {
  public:
    using SuccessHandler = std::function<void(const DownloadTask& task)>;
    using ErrorHandler = std::function<void(const DownloadTask& task, const std::string& message)>;
    // Looks at a whole body before it replaces the target, on the transfer thread, never on the main one:
    // a text says why it is refused, and then the target stays as it was and the error handler runs.
    using BodyCheck = std::function<std::string(const std::string& temporaryPath)>;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // The target's folder must exist. Each task keeps its own handlers. Each task writes a `download` event
    // when it starts and one when its handler runs.
    void createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                const std::string& identifier, SuccessHandler onSuccess, ErrorHandler onError,
                                DownloadLimit limit = DownloadLimit::WhileMoving, BodyCheck check = nullptr);

  private:
    std::shared_ptr<std::atomic<bool>> _abandoned;
};

} // namespace engine
