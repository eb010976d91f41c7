/*
 * Follows an address through Application::openURL: it is refused or accepted, reported as an
 * "open-url" event, recorded, and handed to an opener process that ApplicationOpener later
 * collects. The fixture replaces the desktop's opener with a shell script whose output files show
 * what was started. Event results, log lines and recorded addresses are compared separately.
 * Openers run alongside the test, so their files may be read only after waiting for them to be
 * collected.
 */
#include "base/EngineEvents.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/ApplicationOpener.h"
#include "platform/MainThreadQueue.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using engine::Application;
using engine::ApplicationOpener;

namespace {
class TestApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Application::openURL with a stand-in for the desktop's opener: a shell script that writes down how many
// arguments it got and the first, then exits with the status the test gives it.
class OpenUrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pupiland-open-XXXXXX").string();
        // A failed assertion here leaves SetUp and skips the test body.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Application::clearOpenedUrls();
        engine::MainThreadQueue::instance().clear();
        // The callback keeps a pointer to this fixture, so TearDown has to unsubscribe before the
        // fixture is destroyed.
        subscription = engine::events::subscribe([this](const engine::events::Record& r) {
            if (r.name == "open-url") results.emplace_back(r.find("url")->text(), r.find("result")->text());
        });
        logs.clear();
    }
    void TearDown() override {
        // Waits first, because a running script still writes into the folder deleted below.
        EXPECT_TRUE(ApplicationOpener::instance().waitUntilCollected(std::chrono::seconds(60)));
        ApplicationOpener::instance().shutdown();
        Application::setDesktopOpener("");
        Application::clearOpenedUrls();
        engine::MainThreadQueue::instance().clear();
        engine::events::unsubscribe(subscription);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    void useStandIn(int exitStatus = 0) {
        fs::path script = dir / "opener";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" >> '"
                              << (dir / "started").string() << "'\necho $$ > '" << (dir / "pid").string()
                              << "'\nexit " << exitStatus << "\n";
        // A newly created file has no execute permission, and without it the script could not be
        // started.
        fs::permissions(script, fs::perms::owner_all);
        Application::setDesktopOpener(script.string());
    }
    // One line per opener started: its argument count and its first argument.
    std::vector<std::string> started() {
        EXPECT_TRUE(ApplicationOpener::instance().waitUntilCollected(std::chrono::seconds(60)));
        std::vector<std::string> lines;
        std::ifstream in(dir / "started");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        // Openers run at the same time and may write in any order, so callers compare against a
        // sorted list.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    bool logged(const std::string& fragment) const { return logs.contains("", fragment); }

    TestApp app;
    fs::path dir;
    int subscription = 0;
    std::vector<std::pair<std::string, std::string>> results;
    test::LogCapture logs;
};

TEST_F(OpenUrlTest, OnlyWebAddressesWithAHostReachTheOpener) {
    useStandIn();
    const std::vector<std::string> web = {
        "http://127.0.0.1:8704/more?lang=id",
        "https://store.example/app?id=com.lumostudio.kivoworld",
        "HTTPS://Example.COM",
        "http://[::1]:8080/x",
        "https://pupi@social.example/page#top",
        "https://toko.example/buku/cerita-\xC3\xA9",
    };
    struct Refused {
        std::string url, reason;
    };
    // Two of the literals are split after the control character because a hex escape takes in
    // every hex digit that follows: "\x85file" would read the "f" as part of the number.
    const std::vector<Refused> refused = {
        {"file:///etc/passwd", "not an http or https address"},
        {"/usr/share/applications/x.desktop", "not an http or https address"},
        {"-h", "starts with \"-\""},
        {"--help https://example.com", "starts with \"-\""},
        {"javascript:alert(1)", "not an http or https address"},
        {"data:text/html,x", "not an http or https address"},
        {"ftp://example.com/file", "not an http or https address"},
        {"ftp://example.com/\xFF\xC0\xAF", "not an http or https address"},
        {"http:example.com", "not an http or https address"},
        {"https://example.com/\nfile:///etc/passwd", "control character"},
        {"https://example.com/\x7F", "control character"},
        // C1 controls: U+0085 (next line) and U+009B (a terminal's command start).
        {"https://example.com/\xC2\x85"
         "file:///etc/passwd",
         "control character"},
        {"https://example.com/\xC2\x9B"
         "2J",
         "control character"},
        {"https://example.com/\xC2\x80", "control character"},
        {"", "empty address"},
        {"http://", "no host"},
        {"http:///etc/passwd", "no host"},
        {"https://:443/path", "no host"},
        {"https://pupi@/page", "no host"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.url);
        // Counted anew for each address, so the check below demands exactly one new line.
        size_t logsBefore = logs.lines().size();
        EXPECT_FALSE(app.openURL(c.url));
        // The event must arrive before openURL returns, since nothing runs the main thread queue
        // in between.
        EXPECT_EQ(results.back(), std::make_pair(c.url, std::string("refused")));
        ASSERT_EQ(logs.lines().size(), logsBefore + 1) << "one line per refused address";
        const std::string last = logs.lines().back().message;
        EXPECT_NE(last.find(c.reason), std::string::npos) << last;
        EXPECT_EQ(last.find('\n'), std::string::npos) << "the address stays on one line";
        // Besides control characters, the list holds the bytes FF and C0, which never occur in
        // valid UTF-8; the log line must not carry them through as they are.
        for (const char* control : {"\x7F", "\xC2\x85", "\xC2\x9B", "\xC2\x80", "\xFF", "\xC0"})
            EXPECT_EQ(last.find(control), std::string::npos) << "written raw: " << c.url;
    }
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_TRUE(started().empty()) << "no opener for a refused address";

    for (const std::string& url : web) {
        EXPECT_TRUE(app.openURL(url)) << url;
        EXPECT_EQ(results.back(), std::make_pair(url, std::string("opened")));
    }
    // Unlike the openers' output, this record keeps the order of the calls, so it is compared
    // unsorted.
    EXPECT_EQ(Application::openedUrls(), web);
    std::vector<std::string> expected;
    // The number is the script's argument count: an address split into words would give another
    // count. The text must arrive unchanged, capitals included.
    for (const std::string& url : web)
        expected.push_back("1 " + url);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(started(), expected) << "each opener got the address as its one argument";
}

TEST_F(OpenUrlTest, WithoutAnOpenerAcceptedAddressesAreOnlyRecorded) {
    EXPECT_TRUE(app.openURL("https://example.com/a"));
    EXPECT_FALSE(app.openURL("file:///etc/passwd"));
    EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://example.com/a"});
    EXPECT_EQ(results, (std::vector<std::pair<std::string, std::string>>{{"https://example.com/a", "opened"},
                                                                         {"file:///etc/passwd", "refused"}}));
    // An accepted address counts as opened here although no process was started for it.
    EXPECT_EQ(ApplicationOpener::instance().running(), 0u);
}

TEST_F(OpenUrlTest, AnOpenerThatCannotStartIsAFailure) {
    Application::setDesktopOpener((dir / "no-such-opener").string());
    // The failed start is known before openURL returns, so the caller gets false, and the event
    // says "failed" rather than "refused".
    EXPECT_FALSE(app.openURL("https://example.com/a"));
    EXPECT_EQ(results.back().second, "failed");
    EXPECT_TRUE(logged("could not start"));
}

// The opener's exit is collected off the main thread: once it is, the process is gone (no zombie), and an
// opener that failed says so on the main thread's next turn.
TEST_F(OpenUrlTest, AnExitedOpenerLeavesNoZombieAndAFailingOneIsLogged) {
    useStandIn(3);
    ASSERT_TRUE(app.openURL("https://example.com/a"));
    // started() waits for collection, so the exit status is already known at the next line and
    // only the log line is still outstanding.
    EXPECT_EQ(started(), std::vector<std::string>{"1 https://example.com/a"});
    EXPECT_FALSE(logged("exited with status 3")) << "the collector leaves the log to the main thread";
    // Runs the queued work by hand, as no main loop is running here.
    engine::MainThreadQueue::instance().runPending();
    EXPECT_TRUE(logged("exited with status 3 for https://example.com/a"));

    // Its process id is free again: a zombie would still be there.
    pid_t pid = 0;
    // The script wrote its own process id here, and it has finished by now.
    std::ifstream(dir / "pid") >> pid;
    ASSERT_GT(pid, 0);
    // Linux keeps a process's /proc entry until its parent has waited for it, so a missing entry
    // proves the collection.
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid)));
}

} // namespace
