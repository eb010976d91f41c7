/*
 * Turns a URL into a file on disk in two stages. The transfer's sink appends to a TemporaryFile,
 * and its finished callback closes that file, runs the optional check and posts a completion. The
 * completion, on the main thread, renames the file over the target, emits the end event and calls
 * the matching handler. The callbacks share ownership of the temporary file and of the abandoned
 * flag, so both can outlive the Downloader.
 */
#include "platform/Downloader.h"

#include "base/EngineEvents.h"
#include "base/Log.h"
#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/TransferThread.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
// The temporary file of one task, beside its target, written on the transfer thread; removed unless it was
// moved into place, also when the task is dropped or the main thread's queue drops the completion unrun. Its
// name is unpredictable and it is made exclusively, so a link planted in the folder is never written through.
struct TemporaryFile {
    std::string target;
    std::string path;
    std::FILE* file = nullptr;
    // Once false it stays false: a later write that would succeed cannot hide an earlier gap in
    // the file.
    bool written = true;
    bool kept = false;
    explicit TemporaryFile(std::string t) : target(std::move(t)) {}
    ~TemporaryFile() {
        close();
        if (kept || path.empty()) return;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    bool open() {
        std::string name = target + ".partXXXXXX";
        // mkostemp replaces the six X characters inside name itself, so path may be set only after
        // this call.
        int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return false;
        path = name;
        file = fdopen(fd, "wb");
        // Here path is already set although file is null, so the destructor still removes the
        // empty file and write does not try to open another.
        if (!file) ::close(fd);
        return file != nullptr;
    }
    bool write(const char* data, size_t size) {
        // The file is made at the first write, so a task that never gets that far leaves nothing
        // on disk. A write of size 0 opens it too.
        if (!file && path.empty() && !open()) written = false;
        written = written && file && std::fwrite(data, 1, size, file) == size;
        return written;
    }
    // False when anything could not be written.
    bool close() {
        // fclose flushes what stdio still buffers, so a full disk may show up only here. A second
        // call finds no file and just repeats the result.
        if (file && std::fclose(file) != 0) written = false;
        file = nullptr;
        return written;
    }
};

// The result follows from the error text alone, so a failure must come with a non-empty error.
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
    // The flag is set before the wake-up, so that the woken thread can already see it.
    _abandoned->store(true);
    TransferThread::instance().wake();
}

void Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier, SuccessHandler onSuccess,
                                        ErrorHandler onError, DownloadLimit limit, BodyCheck check) {
    DownloadTask task{identifier, url, storagePath};
    events::emit("download", {{"phase", "start"}, {"url", url}, {"path", storagePath}});
    auto temporary = std::make_shared<TemporaryFile>(storagePath);
    auto abandoned = _abandoned;
    Transfer transfer;
    transfer.url = url;
    // The limits are copied now; a later setLimits does not touch this task.
    transfer.limits = HttpClient::limits();
    if (limit == DownloadLimit::WhileMoving)
        transfer.limits.totalTimeoutMs = transfer.limits.longestTransferMs;
    transfer.sink = [temporary](const char* data, size_t size) { return temporary->write(data, size); };
    transfer.abandoned = [abandoned] { return abandoned->load(); };
    transfer.finished = [task, temporary, abandoned, onSuccess = std::move(onSuccess),
                         onError = std::move(onError), check = std::move(check)](TransferResult result) {
        // An empty body still makes a file.
        bool written = temporary->write("", 0) && temporary->close();
        if (!written) {
            result.ok = false;
            result.error = "cannot write a temporary file beside " + task.storagePath;
        }
        // The file is closed by now, so the check sees the whole body and not just the flushed
        // part.
        if (result.ok && check) {
            result.error = check(temporary->path);
            result.ok = result.error.empty();
        }
        MainThreadQueue::instance().post([task, temporary, result, abandoned, onSuccess, onError] {
            // Checked here, on the main thread, where the downloader is destroyed: no race with it.
            if (abandoned->load()) return;
            std::string error = result.error;
            if (result.ok) {
                std::error_code renameError;
                // Both names are in the same folder, so this is a rename within one file system
                // and replaces an old target in one step.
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
