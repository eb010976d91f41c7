#include "platform/Downloader.h"

#include "base/EngineEvents.h"
#include "base/Log.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/TransferThread.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
std::atomic<unsigned long> nextTemporary{0};

// The temporary file of one task, written on the transfer thread; removed unless it was moved into place,
// also when the task is dropped or the main thread's queue drops the completion unrun.
struct TemporaryFile {
    std::string path;
    std::FILE* file = nullptr;
    bool written = true;
    bool kept = false;
    explicit TemporaryFile(std::string p) : path(std::move(p)) {}
    ~TemporaryFile() {
        close();
        if (kept) return;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    bool write(const char* data, size_t size) {
        if (!file) file = std::fopen(path.c_str(), "wb");
        written = file && std::fwrite(data, 1, size, file) == size;
        return written;
    }
    // False when anything could not be written.
    bool close() {
        if (file && std::fclose(file) != 0) written = false;
        file = nullptr;
        return written;
    }
};

std::string temporaryPathFor(const std::string& target) {
    return target + ".part" + std::to_string(nextTemporary.fetch_add(1));
}

void emitEnd(const DownloadTask& task, const std::string& error, size_t bytes) {
    events::emit("download", {{"phase", "end"},
                              {"url", task.requestURL},
                              {"path", task.storagePath},
                              {"result", error.empty() ? "ok" : "error"},
                              {"error", error},
                              {"bytes", static_cast<double>(bytes)}});
}
} // namespace

Downloader::Downloader() : _abandoned(std::make_shared<std::atomic<bool>>(false)) {}

Downloader::~Downloader() {
    _abandoned->store(true);
    TransferThread::instance().wake();
}

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier, SuccessHandler onSuccess,
                                        ErrorHandler onError, DownloadLimit limit) {
    DownloadTask task{identifier, url, storagePath};
    events::emit("download", {{"phase", "start"}, {"url", url}, {"path", storagePath}});
    auto temporary = std::make_shared<TemporaryFile>(temporaryPathFor(storagePath));
    auto abandoned = _abandoned;
    Transfer transfer;
    transfer.url = url;
    transfer.limits = HttpClient::limits();
    if (limit == DownloadLimit::WhileMoving)
        transfer.limits.totalTimeoutMs = transfer.limits.longestTransferMs;
    transfer.sink = [temporary](const char* data, size_t size) { return temporary->write(data, size); };
    transfer.abandoned = [abandoned] { return abandoned->load(); };
    transfer.finished = [task, temporary, abandoned, onSuccess = std::move(onSuccess),
                         onError = std::move(onError)](TransferResult result) {
        // An empty body still makes a file.
        bool written = temporary->write("", 0) && temporary->close();
        if (!written) {
            result.ok = false;
            result.error = "cannot write " + temporary->path;
        }
        MainThreadQueue::instance().post([task, temporary, result, abandoned, onSuccess, onError] {
            // Checked here, on the main thread, where the downloader is destroyed: no race with it.
            if (abandoned->load()) return;
            std::string error = result.error;
            if (result.ok) {
                std::error_code renameError;
                std::filesystem::rename(temporary->path, task.storagePath, renameError);
                if (!renameError) {
                    temporary->kept = true;
                    emitEnd(task, "", result.bytes);
                    if (onSuccess) onSuccess(task);
                    return;
                }
                error = "cannot move into " + task.storagePath + ": " + renameError.message();
            }
            emitEnd(task, error, result.bytes);
            log::printf(LogPriority::Info, "downloader", "%s (%s) failed: %s", task.identifier.c_str(),
                        task.requestURL.c_str(), error.c_str());
            if (onError) onError(task, error);
        });
    };
    TransferThread::instance().start(std::move(transfer));
}

} // namespace engine
