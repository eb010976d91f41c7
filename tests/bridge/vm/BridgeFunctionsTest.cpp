#include "BridgeCases.h"
#include "BridgeVmTest.h"
#include "PageServer.h"

#include "bridge/DeviceBridge.h"
#include "support/TestHttpServer.h"

#include <set>

namespace JavaStandIns = bridgetest::JavaStandIns;

namespace {
const std::string PAGE = "{\"ads\": [\"Pupi \xC3\x91"
                         "and\xC3\xBA \xF0\x9F\x90\xA3\"]}";

// A megabyte of text in which every UTF-8 length occurs.
std::string megabytePage() {
    const std::string piece = "Pupi \xC3\x91"
                              "and\xC3\xBA \xE2\x82\xAC \xF0\x9F\x90\xA3 ";
    std::string body;
    while (body.size() + piece.size() <= 1024 * 1024)
        body += piece;
    body.append(1024 * 1024 - body.size(), 'x');
    return body;
}
} // namespace

class BridgeFunctionsTest : public BridgeVmTest {
  protected:
    bridgetest::PageServer server{{{"/page", PAGE}, {"/big", megabytePage()}}};
};

TEST_F(BridgeFunctionsTest, EachFunctionMakesItsOneJavaCallAndConvertsTheResult) {
    setStandIns(bridgetest::bridgeSettings());
    auto cases = bridgetest::bridgeCases(server.url("/page"), PAGE);
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        names.insert(c.function);
        engine::JniHelper::clearRecords();
        EXPECT_EQ(c.call(), c.result);
        EXPECT_EQ(JavaStandIns::takeCalls(),
                  (std::vector<JavaStandIns::Call>{{c.className, c.method, c.javaArgs}}));
        auto records = engine::JniHelper::records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].className, c.className);
        EXPECT_EQ(records[0].methodName, c.method);
        EXPECT_EQ(records[0].signature, c.signature);
        EXPECT_TRUE(records[0].found);
    }
    EXPECT_EQ(names.size(), 55u) << "every exported bridge function, once";
    EXPECT_EQ(log.count("jni", engine::LogPriority::Warn), 0u);
}

TEST_F(BridgeFunctionsTest, GetStringFromUrlReturnsAWholeMegabyteBody) {
    const std::string expected = megabytePage();
    std::string body = getStringFromURL(server.url("/big").c_str());
    EXPECT_EQ(body.size(), expected.size());
    EXPECT_TRUE(body == expected) << "the body differs from what the server sent";
}

TEST_F(BridgeFunctionsTest, GetStringFromUrlGivesEmptyTextWhenTheFetchFails) {
    EXPECT_EQ(getStringFromURL(server.url("/no-such-page").c_str()), "");
    EXPECT_EQ(getStringFromURL("not an address"), "");
    EXPECT_EQ(JavaStandIns::takeCalls().size(), 2u);
}

struct BodyCase {
    const char* name;
    test::TestHttpServer::Fault fault;
    size_t size; // served whole when fault is None
    bool whole;  // the body comes back, else empty text
};

void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.name;
}

class GetStringFromUrlBodyTest : public BridgeVmTest, public ::testing::WithParamInterface<BodyCase> {};

// An ad answer is a few KB: the fetch takes at most 8 MB, as the engine's own transfers do, and gives empty
// text for more, as for any failed fetch.
TEST_P(GetStringFromUrlBodyTest, TakesABodyUpToEightMegabytes) {
    const BodyCase& c = GetParam();
    const std::string served(c.size, 'a');
    std::string body;
    if (c.fault == test::TestHttpServer::Fault::None) {
        bridgetest::PageServer pages{{{"/ad", served}}};
        body = getStringFromURL(pages.url("/ad").c_str());
    } else {
        test::TestHttpServer server;
        server.fail("/ad", c.fault);
        body = getStringFromURL((server.base() + "/ad").c_str());
    }
    if (c.whole)
        EXPECT_TRUE(body == served) << body.size() << " bytes came back";
    else
        EXPECT_EQ(body.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, GetStringFromUrlBodyTest,
    ::testing::Values(BodyCase{"EightMegabytes", test::TestHttpServer::Fault::None, 8u << 20, true},
                      BodyCase{"OneByteMore", test::TestHttpServer::Fault::None, (8u << 20) + 1, false},
                      // Announced with its length: refused before it is read.
                      BodyCase{"HugeBody", test::TestHttpServer::Fault::HugeBody, 0, false},
                      // No length: cut where it passes the cap.
                      BodyCase{"FloodBody", test::TestHttpServer::Fault::FloodBody, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing drains the stand-ins' call record in a long desktop run: it keeps the latest calls only.
TEST_F(BridgeFunctionsTest, TheStandInsKeepOnlyTheirLatestCalls) {
    constexpr int KEPT = 4096;
    JavaStandIns::takeCalls();
    for (int i = 0; i < KEPT + 10; ++i)
        openOtherApps(std::to_string(i).c_str());
    auto calls = JavaStandIns::takeCalls();
    ASSERT_EQ(calls.size(), static_cast<size_t>(KEPT));
    EXPECT_EQ(calls.front().args, std::vector<std::string>{"10"});
    EXPECT_EQ(calls.back().args, std::vector<std::string>{std::to_string(KEPT + 9)});
}
