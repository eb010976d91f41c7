/*
 * Shows message boxes without a window and reads back what was recorded, logged and handed to the
 * presenter. The record and the presenter are static, so the fixture empties the one before a test
 * and removes the other after it.
 */
#include "support/LogCapture.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

using engine::MessageBox;

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { MessageBox::clearShown(); }
    // A test's presenter holds a reference to a local vector of that test and must not be called
    // once it has ended.
    void TearDown() override { MessageBox::setPresenter(nullptr); }
    test::LogCapture log;
};

TEST_F(MessageBoxTest, EachBoxIsRecordedLoggedAndPresentedAsGiven) {
    std::vector<std::pair<std::string, std::string>> presented;
    MessageBox::setPresenter([&](const std::string& message, const std::string& title) {
        presented.emplace_back(message, title);
    });
    // The percent signs would come out changed if the text were ever used as a format string.
    MessageBox::show("/sdcard/Pupi 100% %s.png", "Screenshot Captured");
    MessageBox::show("", "");
    ASSERT_EQ(MessageBox::shown().size(), 2u);
    EXPECT_EQ(MessageBox::shown()[0].message, "/sdcard/Pupi 100% %s.png");
    EXPECT_EQ(MessageBox::shown()[0].title, "Screenshot Captured");
    EXPECT_EQ(presented, (std::vector<std::pair<std::string, std::string>>{
                             {"/sdcard/Pupi 100% %s.png", "Screenshot Captured"}, {"", ""}}));
    EXPECT_TRUE(log.contains("messagebox", "Screenshot Captured: /sdcard/Pupi 100% %s.png"));
}

TEST_F(MessageBoxTest, WithoutAPresenterTheBoxIsStillRecorded) {
    MessageBox::show("Hai", "Pupi");
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_EQ(MessageBox::shown()[0].message, "Hai");
}
