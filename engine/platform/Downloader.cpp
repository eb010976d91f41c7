#include "platform/Downloader.h"

#include "base/Log.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/WorkerThreads.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
std::atomic<unsigned long> nextTemporary{0};

// The temporary file of one task; removed unless it was moved into place, also when the main thread's queue
// drops the completion unrun.
struct TemporaryFile {
    std::string path;
    bool kept = false;
    explicit TemporaryFile(std::string p) : path(std::move(p)) {}
    ~TemporaryFile() {
        if (kept) return;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

std::string temporaryPathFor(const std::string& target) {
    return target + ".part" + std::to_string(nextTemporary.fetch_add(1));
}
} // namespace

Downloader::Downloader() : _abandoned(std::make_shared<std::atomic<bool>>(false)) {}

Downloader::~Downloader() {
    _abandoned->store(true);
}

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier, SuccessHandler onSuccess,
                                        ErrorHandler onError) {
    DownloadTask task{identifier, url, storagePath};
    auto temporary = std::make_shared<TemporaryFile>(temporaryPathFor(storagePath));
    TransferLimits limits = HttpClient::limits();
    auto abandoned = _abandoned;
    WorkerThreads::instance().run(
        [task, temporary, limits, abandoned, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
            TransferResult result;
            if (FILE* file = std::fopen(temporary->path.c_str(), "wb")) {
                bool written = true;
                result = HttpClient::transfer(
                    task.requestURL, limits,
                    [file, &written](const char* data, size_t size) {
                        written = std::fwrite(data, 1, size, file) == size;
                        return written;
                    },
                    [&abandoned] { return abandoned->load(); });
                if (std::fclose(file) != 0) written = false;
                if (result.ok && !written) {
                    result.ok = false;
                    result.error = "cannot write " + temporary->path;
                }
            } else {
                result.error = "cannot write " + temporary->path;
            }
            if (abandoned->load() || WorkerThreads::instance().stopping()) return;
            MainThreadQueue::instance().post([task, temporary, result, abandoned, onSuccess, onError] {
                // Checked here, on the main thread, where the downloader is destroyed: no race with it.
                if (abandoned->load()) return;
                std::string error = result.error;
                if (result.ok) {
                    std::error_code renameError;
                    std::filesystem::rename(temporary->path, task.storagePath, renameError);
                    if (!renameError) {
                        temporary->kept = true;
                        if (onSuccess) onSuccess(task);
                        return;
                    }
                    error = "cannot move into " + task.storagePath + ": " + renameError.message();
                }
                log::printf(LogPriority::Info, "downloader", "%s (%s) failed: %s", task.identifier.c_str(),
                            task.requestURL.c_str(), error.c_str());
                if (onError) onError(task, error);
            });
        });
}

} // namespace engine
