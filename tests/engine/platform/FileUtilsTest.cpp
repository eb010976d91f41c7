/*
 * Runs the shared FileUtils object against real files in a temporary folder: lookup along the
 * search paths, reads, writes that replace a whole file, and changes made under the writable
 * folder. Because getInstance hands the same object to each test, the fixture saves its search
 * paths and writable path beforehand and restores them afterwards. Most test files are prepared
 * and checked through plain streams, so FileUtils does not vouch for its own results. Write tests
 * also list the folder to show that no extra file stays behind.
 */
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

// A fresh folder per test: ctest runs test cases in parallel processes.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the six X characters in the buffer it is given, so it needs a
        // modifiable string rather than a literal.
        std::string pattern = (fs::temp_directory_path() / "pupiland-files-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error_code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

void writeFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // caller's next line.
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files in a folder other than the given ones: a failed atomic write must not leave its temporary behind.
std::vector<std::string> strayFiles(const fs::path& dir, const std::vector<std::string>& expected) {
    std::vector<std::string> stray;
    for (auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
    }
    return stray;
}

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSearchPaths = files->getSearchPaths();
        savedWritable = files->getWritablePath();
    }
    void TearDown() override {
        files->setSearchPaths(savedSearchPaths);
        files->setWritablePath(savedWritable);
    }

    FileUtils* files = FileUtils::getInstance();
    // Destroyed after TearDown has run, so FileUtils no longer points into this folder when it is
    // deleted.
    TempDir temp;
    std::vector<std::string> savedSearchPaths;
    std::string savedWritable;
};

TEST_F(FileUtilsTest, RelativeNamesResolveInSearchPathOrder) {
    writeFile(temp / "first/both.txt", "first");
    writeFile(temp / "second/both.txt", "second");
    writeFile(temp / "second/sub/only-second.txt", "only");
    files->setSearchPaths({temp / "first"});
    // Adds to the end of the list: both.txt comes from "first", and only names missing there fall
    // through to "second".
    files->addSearchPath(temp / "second");

    EXPECT_EQ(files->fullPathForFilename("both.txt"), temp / "first/both.txt");
    EXPECT_EQ(files->fullPathForFilename("sub/only-second.txt"), temp / "second/sub/only-second.txt");
    EXPECT_EQ(files->getStringFromFile("both.txt"), "first");
    EXPECT_EQ(files->getFileSize("sub/only-second.txt"), 4);
    // Folders are looked up along the search paths too: "sub" exists only under "second", and it
    // does not count as a file.
    EXPECT_TRUE(files->isDirectoryExist("sub"));
    EXPECT_FALSE(files->isFileExist("sub"));

    files->setSearchPaths({temp / "second", temp / "first"});
    EXPECT_EQ(files->getStringFromFile("both.txt"), "second");
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsGiven) {
    writeFile(temp / "asset.txt", "x");
    files->setSearchPaths({temp / "elsewhere"});
    EXPECT_EQ(files->fullPathForFilename(temp / "asset.txt"), temp / "asset.txt");
    EXPECT_EQ(files->fullPathForFilename(temp / "missing.txt"), "");
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmptyAndSizeMinusOne) {
    writeFile(temp / "empty.bin", "");
    // The length of 4 is needed: without it the string would end at the zero byte and hold only
    // "a".
    writeFile(temp / "binary.bin", std::string("a\0b\xff", 4));
    files->setSearchPaths({temp.path.string()});

    EXPECT_EQ(files->getFileSize("empty.bin"), 0);
    EXPECT_EQ(files->getFileSize("binary.bin"), 4);
    EXPECT_EQ(files->getDataFromFile("binary.bin"), (std::vector<uint8_t>{'a', 0, 'b', 0xff}));
    // A relative name, an absolute path, an existing folder and an empty name must all answer
    // alike.
    for (std::string missing :
         {std::string("nope.txt"), temp / "nope.txt", temp.path.string(), std::string()}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(files->getFileSize(missing), -1);
        EXPECT_EQ(files->getStringFromFile(missing), "");
        EXPECT_TRUE(files->getDataFromFile(missing).empty());
        EXPECT_FALSE(files->isFileExist(missing));
    }
}

TEST_F(FileUtilsTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    std::string target = temp / "save.json";
    // Longer than the new text, so overwriting in place without truncating would leave old
    // characters after "new".
    writeFile(target, "a much longer old content than the new one");
    ASSERT_TRUE(files->writeStringToFile("new", target));
    EXPECT_EQ(readFile(target), "new");
    ASSERT_TRUE(files->writeDataToFile({1, 0, 2}, target));
    EXPECT_EQ(readFile(target), std::string("\x01\x00\x02", 3));
    EXPECT_TRUE(strayFiles(temp.path, {"save.json"}).empty());
}

TEST_F(FileUtilsTest, FailedWriteLeavesWhatWasThere) {
    struct Case {
        const char* name;
        std::string target;
    };
    writeFile(temp / "folder/inside.txt", "keep me");
    writeFile(temp / "plain.txt", "plain");
    const Case cases[] = {
        {"target is a folder", temp / "folder"},
        {"target's folder is missing", temp / "missing/save.json"},
        {"target's folder is a file", temp / "plain.txt/save.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(files->writeStringToFile("new", c.target));
        EXPECT_EQ(readFile(temp / "folder/inside.txt"), "keep me");
        EXPECT_EQ(readFile(temp / "plain.txt"), "plain");
        EXPECT_TRUE(strayFiles(temp.path, {"folder", "plain.txt"}).empty());
        // strayFiles looks at one level only, so the subfolder needs a check of its own.
        EXPECT_TRUE(strayFiles(temp.path / "folder", {"inside.txt"}).empty());
    }
}

// A write that fails half-way (here: the file size limit, which binds root too) must not touch the old file.
TEST_F(FileUtilsTest, WriteFailingMidwayKeepsTheOldFile) {
    std::string target = temp / "save.json";
    writeFile(target, "old");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is
    // ignored, the write call fails with an error instead.
    auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again without privileges. The 65536 bytes
    // written below pass 1024 early on.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = files->writeStringToFile(std::string(64 * 1024, 'x'), target);
    // The limit and the signal setting hold for the whole process, so both go back before the
    // expectations can print or open anything.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_TRUE(strayFiles(temp.path, {"save.json"}).empty());
}

TEST_F(FileUtilsTest, ChangesTakeRelativePathsUnderTheWritableFolder) {
    // Neither folder exists yet: setting the path creates both and adds the closing slash.
    files->setWritablePath(temp / "nested/writable");
    EXPECT_EQ(files->getWritablePath(), temp / "nested/writable/");
    EXPECT_TRUE(fs::is_directory(temp / "nested/writable"));

    EXPECT_TRUE(files->createDirectory("saves/slot1"));
    EXPECT_TRUE(files->writeStringToFile("one", "saves/slot1/a.txt"));
    EXPECT_EQ(readFile(temp / "nested/writable/saves/slot1/a.txt"), "one");
    EXPECT_TRUE(files->writeStringToFile("two", "saves/b.txt"));

    // Renaming onto an existing file replaces it, so a.txt now reads "two". The source is gone
    // afterwards, which is why the second rename fails.
    EXPECT_TRUE(files->renameFile("saves/b.txt", "saves/slot1/a.txt"));
    EXPECT_EQ(readFile(temp / "nested/writable/saves/slot1/a.txt"), "two");
    EXPECT_FALSE(files->renameFile("saves/b.txt", "saves/c.txt"));

    EXPECT_TRUE(files->removeFile(temp / "nested/writable/saves/slot1/a.txt"));
    EXPECT_FALSE(files->removeFile("saves/slot1/a.txt"));
    // The folder is empty by now, yet removeFile still refuses it because it is not a file.
    EXPECT_FALSE(files->removeFile("saves/slot1"));
    EXPECT_TRUE(fs::is_directory(temp / "nested/writable/saves/slot1"));
}

TEST_F(FileUtilsTest, EmptyWritablePathIsRefused) {
    files->setWritablePath(temp.path.string());
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath(), temp.path.string() + "/");
}

} // namespace
