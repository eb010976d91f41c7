#include "platform/Downloader.h"
#include "platform/FileUtils.h"
#include "platform/HttpClient.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace engine;
using Fault = test::TestHttpServer::Fault;

namespace {

class DownloaderTest : public ::testing::Test {
  protected:
    void SetUp() override { adstest::useShortTimeouts(); }

    std::string target(const std::string& name) const { return h.writablePath() + name; }

    test::Harness h;
    test::TestHttpServer server;
    int successes = 0;
    std::vector<std::string> errors;

    void start(Downloader& downloader, const std::string& path, const std::string& file,
               DownloadLimit limit = DownloadLimit::WhileMoving) {
        downloader.createDownloadFileTask(
            server.base() + path, target(file), file, [this](const DownloadTask&) { ++successes; },
            [this](const DownloadTask&, const std::string& message) { errors.push_back(message); }, limit);
    }
};

TEST_F(DownloaderTest, WritesTheBodyAndRunsOnlyItsOwnSuccessHandler) {
    server.serve("/a.json", "{\"a\": 1}");
    Downloader downloader;
    std::string seenBy;
    downloader.createDownloadFileTask(
        server.base() + "/a.json", target("a.json"), "a.json",
        [&](const DownloadTask& task) { seenBy = task.identifier; },
        [&](const DownloadTask&, const std::string&) { ADD_FAILURE() << "error handler ran"; });
    start(downloader, "/missing", "b.json");
    ASSERT_TRUE(adstest::settle([&] { return !seenBy.empty() && errors.size() == 1; }));
    EXPECT_EQ(seenBy, "a.json");
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(target("a.json")), "{\"a\": 1}");
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

struct FaultCase {
    const char* name;
    Fault fault;
    DownloadLimit limit = DownloadLimit::WhileMoving;
};

class DownloaderFaultTest : public DownloaderTest, public ::testing::WithParamInterface<FaultCase> {};

// Every fault ends in the error handler, and the file that was there before stays as it was.
TEST_P(DownloaderFaultTest, EndsInTheErrorHandlerAndKeepsTheOldFile) {
    server.fail("/file", GetParam().fault);
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("old", target("file.json")));
    Downloader downloader;
    start(downloader, "/file", "file.json", GetParam().limit);
    ASSERT_TRUE(adstest::settle([&] { return errors.size() == 1; })) << GetParam().name;
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(target("file.json")), "old");
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DownloaderFaultTest,
    ::testing::Values(FaultCase{"NotFound", Fault::NotFound}, FaultCase{"ServerError", Fault::ServerError},
                      // Answers without a body replace nothing.
                      FaultCase{"NotModified", Fault::NotModified}, FaultCase{"NoContent", Fault::NoContent},
                      FaultCase{"TruncatedBody", Fault::TruncatedBody},
                      // A body that never ends is cut by the whole limit: a picture's, the longest, too,
                      // also when it trickles just above the low-speed limit.
                      FaultCase{"EndlessBody", Fault::EndlessBody, DownloadLimit::WholeTransfer},
                      FaultCase{"EndlessPicture", Fault::EndlessBody},
                      FaultCase{"TricklingPicture", Fault::TrickleBody},
                      // Nothing moving ends a download at the low-speed limit.
                      FaultCase{"NeverAnswers", Fault::NeverAnswers},
                      FaultCase{"NeverAnswersWhole", Fault::NeverAnswers, DownloadLimit::WholeTransfer},
                      FaultCase{"HugeBody", Fault::HugeBody}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture on a slow link outlasts the whole-transfer limit as long as it keeps moving; a text file and an
// HTTP request with the same limits are cut.
TEST_F(DownloaderTest, ASlowButMovingPictureIsNotCutByTheWholeTransferLimit) {
    server.fail("/slow", Fault::SlowBody);
    Downloader downloader;
    start(downloader, "/slow", "picture.png");
    start(downloader, "/slow", "list.json", DownloadLimit::WholeTransfer);
    std::vector<HttpResponse> answers;
    HttpClient::getInstance()->get(server.base() + "/slow",
                                   [&](const HttpResponse& r) { answers.push_back(r); });
    ASSERT_TRUE(adstest::settle([&] { return successes + errors.size() == 2 && answers.size() == 1; }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(FileUtils::getInstance()->getFileSize(target("picture.png")), 600);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target("list.json")));
    EXPECT_FALSE(answers[0].ok);
}

TEST_F(DownloaderTest, AnEmptyBodyIsAnEmptyFile) {
    server.fail("/empty", Fault::EmptyBody);
    Downloader downloader;
    start(downloader, "/empty", "empty.json");
    ASSERT_TRUE(adstest::settle([&] { return successes == 1; }));
    EXPECT_EQ(FileUtils::getInstance()->getFileSize(target("empty.json")), 0);
}

// Links planted in the writable folder, at the target and where a temporary file of a predictable name would
// go, point outside it: the download writes through none of them, and the target becomes a file of its own.
TEST_F(DownloaderTest, ALinkPlantedBesideTheTargetIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path outside = fs::path(h.writablePath()).parent_path().parent_path() /
                             (fs::path(h.writablePath()).parent_path().filename().string() + "-outside");
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("mine", outside.string()));
    // A temporary of a probe download shows where such names would be counted from.
    server.fail("/endless", Fault::EndlessBody);
    auto probe = std::make_unique<Downloader>();
    start(*probe, "/endless", "probe.json");
    ASSERT_TRUE(adstest::settle([&] { return adstest::temporaries(h.writablePath()).size() == 1; }));
    const std::string probePart = adstest::temporaries(h.writablePath())[0];
    unsigned long next = 0;
    std::sscanf(probePart.c_str() + probePart.rfind(".part"), ".part%lu", &next);
    probe.reset();
    ASSERT_TRUE(adstest::settleTransfers());
    for (unsigned long n = next; n < next + 64; ++n)
        fs::create_symlink(outside, target("location.json.part" + std::to_string(n)));
    fs::create_symlink(outside, target("location.json"));

    server.serve("/json/", R"({"country": "Indonesia"})");
    Downloader downloader;
    start(downloader, "/json/", "location.json");
    ASSERT_TRUE(adstest::settle([&] { return successes + errors.size() == 1; }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(outside.string()), "mine");
    EXPECT_FALSE(fs::is_symlink(target("location.json")));
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(target("location.json")),
              R"({"country": "Indonesia"})");
    for (const std::string& part : adstest::temporaries(h.writablePath()))
        EXPECT_TRUE(fs::is_symlink(part)) << part << " is left behind";
    std::error_code ignored;
    fs::remove(outside, ignored);
}

TEST_F(DownloaderTest, NothingListensEndsInTheErrorHandler) {
    Downloader downloader;
    downloader.createDownloadFileTask(
        "http://127.0.0.1:1/x", target("x"), "x", nullptr,
        [this](const DownloadTask&, const std::string& m) { errors.push_back(m); });
    ASSERT_TRUE(adstest::settle([&] { return errors.size() == 1; }));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target("x")));
}

TEST_F(DownloaderTest, OnlyWebAddressesAreFetched) {
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("secret", target("secret.txt")));
    Downloader downloader;
    downloader.createDownloadFileTask(
        "file://" + target("secret.txt"), target("copy.txt"), "copy", nullptr,
        [this](const DownloadTask&, const std::string& m) { errors.push_back(m); });
    ASSERT_TRUE(adstest::settle([&] { return errors.size() == 1; }));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target("copy.txt")));
}

TEST_F(DownloaderTest, DestroyingAbandonsTransfersInFlightAndFinished) {
    server.fail("/slow", Fault::EndlessBody);
    server.serve("/quick", "done");
    auto downloader = std::make_unique<Downloader>();
    start(*downloader, "/slow", "slow.json");
    start(*downloader, "/quick", "quick.json");
    // The quick one finishes on its thread; its completion waits for the main thread, which does not run.
    for (int i = 0; i < 500 && MainThreadQueue::instance().pendingCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(MainThreadQueue::instance().pendingCount(), 1u);
    downloader.reset();
    // The slow one is let go of on the transfer thread, the quick one's completion is dropped unrun.
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target("slow.json")));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target("quick.json")));
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

// A picture that streams for ever is cut only at the longest limit; the engine's end stops it at once.
TEST_F(DownloaderTest, TheEngineEndStopsTransfersThatNeverEnd) {
    server.fail("/never", Fault::EndlessBody);
    Downloader downloader;
    start(downloader, "/never", "never.png");
    ASSERT_TRUE(adstest::settle([&] { return server.count("/never") == 1; }));
    WorkerThreads::instance().shutdown();
    EXPECT_FALSE(TransferThread::instance().threadRunning());
    EXPECT_EQ(TransferThread::instance().pending(), 0u);
    Director::getInstance()->mainLoop(0);
    EXPECT_EQ(successes + errors.size(), 0u);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(target("never.png")));
    EXPECT_TRUE(adstest::temporaries(h.writablePath()).empty());
}

TEST_F(DownloaderTest, HttpGetHandsTheAnswerToTheMainThread) {
    server.serve("/page", "hello");
    std::vector<HttpResponse> answers;
    auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    HttpClient::getInstance()->get(server.base() + "/page", [&](const HttpResponse& r) {
        onMain = onMain && std::this_thread::get_id() == mainThread;
        answers.push_back(r);
    });
    HttpClient::getInstance()->get(server.base() + "/nothing",
                                   [&](const HttpResponse& r) { answers.push_back(r); });
    HttpClient::getInstance()->get(server.base() + "/page");
    ASSERT_TRUE(adstest::settle([&] { return answers.size() == 2 && server.count("/page") == 2; }));
    EXPECT_TRUE(onMain);
    for (const HttpResponse& r : answers) {
        if (r.ok) {
            EXPECT_EQ(r.body, "hello");
        } else {
            EXPECT_EQ(r.status, 404);
        }
    }
}

} // namespace
