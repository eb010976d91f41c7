/*
 * Tries XDG_DATA_HOME, then HOME, then a folder in the temporary directory that is checked before
 * use. The first two paths are only put together, neither made nor tested, so `error` can be
 * filled on the last branch alone. A variable that is set but empty counts as unset.
 */
#include "WindowWritableFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string octal(mode_t mode) {
    // The mask drops the file type bits: a folder's 040755 gives "0755".
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Empty when the folder is this user's alone; else what is wrong with it.
std::string whyNotOwn(const std::string& path) {
    struct stat seen {};
    // lstat looks at the link itself; stat would follow it and report on its target.
    if (::lstat(path.c_str(), &seen) != 0) return path + ": " + std::strerror(errno);
    if (S_ISLNK(seen.st_mode)) return path + " is a link";
    if (!S_ISDIR(seen.st_mode)) return path + " is not a folder";
    if (seen.st_uid != ::geteuid()) return path + " belongs to user " + std::to_string(seen.st_uid);
    // Any group or other bit is refused: 0750 & 077 leaves 050, while 0700 leaves 0.
    if ((seen.st_mode & 077) != 0) return path + " is open to other users (mode " + octal(seen.st_mode) + ")";
    return {};
}

std::string ownTemporaryFolder(std::string& error) {
    std::error_code failed;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
    if (failed) {
        error = "no temporary folder: " + failed.message();
        return {};
    }
    const std::string path = (temporary / ("pupiland-" + std::to_string(::geteuid()))).string();
    // A folder left by an earlier run is expected, so EEXIST passes and whyNotOwn decides whether
    // it can be used.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make " + path + ": " + std::strerror(errno);
        return {};
    }
    error = whyNotOwn(path);
    return error.empty() ? path : std::string();
}
} // namespace

std::string windowWritableFolder(std::string& error) {
    error.clear();
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/pupiland";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pupiland";
    return ownTemporaryFolder(error);
}
