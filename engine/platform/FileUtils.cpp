/*
 * Works out which real path a name stands for, then acts on it through std::filesystem or POSIX
 * calls. Queries go through resolve, which tries a predicate along the search paths; changes go
 * through changeTarget, which prefixes the writable folder. Both give an empty string for an empty
 * name, and callers treat that as failure. The search paths and the writable folder have no lock,
 * so they must not be changed while another thread uses the object.
 */
#include "platform/FileUtils.h"

#include "base/Log.h"
#include "platform/AppRegistration.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string withTrailingSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// An unset and an empty TMPDIR both mean /tmp. Trailing slashes are dropped, but a lone "/" stays:
// "/var/tmp//" becomes "/var/tmp" before the app's folder is added.
std::string defaultWritablePath() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && *tmp) ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/" + AppRegistration::name() + "-writable/";
}

// The error_code overload keeps a failed look-up from throwing; it counts as "no", as in the two
// helpers below.
bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// Folders are turned away before opening, since a stream may open one and fail only on reading. An
// empty file is a success with empty output.
template <class Container> bool readWhole(const std::string& path, Container& out) {
    if (path.empty() || !isRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logWarn("cannot open %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        logWarn("cannot read %s", path.c_str());
        out.clear();
        return false;
    }
    return true;
}

// write may take fewer bytes than asked: if it takes 4 of 10, the loop goes on with the remaining
// 6. An interrupted call is repeated. On failure errno is left for the caller to report.
bool writeAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// For "a.json" in process 42, the third write of the process uses "a.json.tmp.42.3".
std::string temporaryNameFor(const std::string& target) {
    // Unique per process and per write, so two writers of the same target never share a temporary.
    static std::atomic<unsigned> counter{0};
    return target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    _searchPaths = std::move(paths);
}

// The new folder is searched last, so it cannot hide a file that an earlier folder has.
void FileUtils::addSearchPath(const std::string& dir) {
    _searchPaths.push_back(dir);
}

// The predicate is part of the search, not a test on its result. With paths "a" and "b", where a/x
// is a folder and b/x a file, isFileExist finds b/x while fullPathForFilename returns a/x. A
// relative name is not tried as it stands, so without search paths it is never found.
template <class Predicate>
std::string FileUtils::resolve(const std::string& name, Predicate&& matches) const {
    if (name.empty()) return {};
    fs::path path(name);
    if (path.is_absolute()) return matches(path) ? name : std::string();
    for (const std::string& dir : _searchPaths) {
        fs::path candidate = fs::path(dir) / path;
        if (matches(candidate)) return candidate.string();
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return resolve(name, [](const fs::path& p) { return pathExists(p); });
}

bool FileUtils::isFileExist(const std::string& path) const {
    return !resolve(path, [](const fs::path& p) { return isRegularFile(p); }).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    return !resolve(path, [](const fs::path& p) { return isDirectory(p); }).empty();
}

int64_t FileUtils::getFileSize(const std::string& path) const {
    std::string full = resolve(path, [](const fs::path& p) { return isRegularFile(p); });
    if (full.empty()) return -1;
    std::error_code ec;
    auto size = fs::file_size(full, ec);
    // The size query can still fail after the match, for instance when the file has just been
    // removed.
    return ec ? -1 : static_cast<int64_t>(size);
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::string out;
    readWhole(resolve(path, [](const fs::path& p) { return isRegularFile(p); }), out);
    return out;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& path) const {
    std::vector<uint8_t> out;
    readWhole(resolve(path, [](const fs::path& p) { return isRegularFile(p); }), out);
    return out;
}

// An empty path stays empty; prefixed, it would name the writable folder itself.
std::string FileUtils::changeTarget(const std::string& path) const {
    if (path.empty() || fs::path(path).is_absolute()) return path;
    return getWritablePath() + path;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::string target = changeTarget(path);
    if (target.empty()) return false;
    std::error_code ec;
    fs::create_directories(target, ec);
    // create_directories returns false for a folder that already exists, so the outcome is read
    // from the disk instead.
    return isDirectory(target);
}

bool FileUtils::removeFile(const std::string& path) {
    std::string target = changeTarget(path);
    // fs::remove would also delete an empty folder, so folders are refused first. A missing file
    // gives false as well.
    if (target.empty() || isDirectory(target)) return false;
    std::error_code ec;
    return fs::remove(target, ec) && !ec;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    std::string source = changeTarget(from), target = changeTarget(to);
    // A missing source is an ordinary false without a log line; only a failed rename is logged.
    if (source.empty() || target.empty() || !pathExists(source)) return false;
    std::error_code ec;
    fs::rename(source, target, ec);
    if (ec) logWarn("cannot rename %s to %s: %s", source.c_str(), target.c_str(), ec.message().c_str());
    return !ec;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    return writeBytes(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
    return writeBytes(data.data(), data.size(), fullPath);
}

// Does not create the parent folder: if it is missing, open fails and so does the write. With size
// 0 the pointer is never read, so the null data of an empty vector is fine.
bool FileUtils::writeBytes(const void* bytes, size_t size, const std::string& fullPath) {
    std::string target = changeTarget(fullPath);
    if (target.empty() || target.back() == '/' || isDirectory(target)) {
        logWarn("cannot write %s: not a file path", target.c_str());
        return false;
    }
    std::string temporary = temporaryNameFor(target);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        logWarn("cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    // fsync before the rename, so that a crash leaves either the old file or the whole new one.
    bool written = writeAll(fd, static_cast<const char*>(bytes), size) && ::fsync(fd) == 0;
    // Saved at once, because the close below may overwrite errno. A close error is taken only when
    // nothing failed before it, so the first cause is the one logged.
    int savedErrno = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    std::error_code ec;
    if (written) fs::rename(temporary, target, ec);
    if (!written || ec) {
        logWarn("cannot write %s: %s", target.c_str(), ec ? ec.message().c_str() : std::strerror(savedErrno));
        // This reuses ec, so it has to come after the log line that reads it.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::string FileUtils::getWritablePath() const {
    // The default is worked out at first use and then kept, so later changes to TMPDIR have no
    // effect. The field is mutable because this getter fills it.
    if (_writablePath.empty()) {
        _writablePath = defaultWritablePath();
        std::error_code ec;
        fs::create_directories(_writablePath, ec);
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        logWarn("empty writable path ignored; keeping %s", getWritablePath().c_str());
        return;
    }
    std::error_code ec;
    // Made absolute now, so that a later change of the working directory does not move it: "save"
    // set from /home/app becomes "/home/app/save/".
    fs::path absolute = fs::absolute(dir, ec);
    std::string path = withTrailingSlash(ec ? dir : absolute.string());
    fs::create_directories(path, ec);
    if (!isDirectory(path)) logWarn("cannot create the writable folder %s", path.c_str());
    // Kept even when the folder could not be created; later writes then fail one by one.
    _writablePath = path;
}

} // namespace engine
