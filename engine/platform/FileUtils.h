#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Files: asset look-up through search paths, plain reads, atomic writes, and the writable folder.
// Queries take a relative name through the search paths and an absolute path as given; changes
// (create, remove, rename, write) take a relative path under the writable folder, never among the assets.
// Nothing here throws and nothing here logs a missing file: the caller knows what kind of asset it was.
class FileUtils {
  public:
    static FileUtils* getInstance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& dir);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The first existing match in search-path order, or an empty string.
    std::string fullPathForFilename(const std::string& name) const;

    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // -1 when the file is missing or is not a regular file.
    int64_t getFileSize(const std::string& path) const;
    // Empty on failure.
    std::string getStringFromFile(const std::string& path) const;
    std::vector<uint8_t> getDataFromFile(const std::string& path) const;

    // Creates the parents too; true when the folder exists afterwards.
    bool createDirectory(const std::string& path);
    bool removeFile(const std::string& path);
    // Replaces an existing target file.
    bool renameFile(const std::string& from, const std::string& to);

    // Written beside the target first, then renamed over it: a failed write leaves the old file as it was.
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);

    // Always ends with '/'. Until the host sets one: $TMPDIR (or /tmp) + "/<app>-writable/", the app named
    // as it registered (AppRegistration).
    std::string getWritablePath() const;
    // Creates the folder; an empty path is refused with a log line.
    void setWritablePath(const std::string& dir);

  private:
    FileUtils() = default;
    template <class Predicate> std::string resolve(const std::string& name, Predicate&& matches) const;
    std::string changeTarget(const std::string& path) const;
    bool writeBytes(const void* bytes, size_t size, const std::string& fullPath);

    std::vector<std::string> _searchPaths;
    mutable std::string _writablePath;
};

} // namespace engine
