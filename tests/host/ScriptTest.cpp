#include "Script.h"

#include <gtest/gtest.h>

using Kind = ScriptEvent::Kind;

TEST(ScriptTest, ReadsEveryKindOfLineWithCommentsAndBlankLines) {
    const char* text = "# a morning with the book\n"
                       "0.5 tap 512 384\n"
                       "\n"
                       "1 down 10.5 20   # finger goes down\n"
                       "1.25 move 30 40\n"
                       "1.5 up 30 40\n"
                       "2 key 15\n"
                       "2 back\n"
                       "3 pause\n"
                       "3.5 resume\n"
                       "4 background\n"
                       "5 foreground\n"
                       "6 screenshot out/page.png\n"
                       "6 dump out/tree.json\n";
    ScriptParse parsed = parseScript(text, "morning.txt");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.events.size(), 12u);
    const Kind kinds[] = {Kind::Tap,        Kind::Down,       Kind::Move,       Kind::Up,
                          Kind::Key,        Kind::Back,       Kind::Pause,      Kind::Resume,
                          Kind::Background, Kind::Foreground, Kind::Screenshot, Kind::Dump};
    for (size_t i = 0; i < parsed.events.size(); ++i)
        EXPECT_EQ(parsed.events[i].kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(parsed.events[0].time, 0.5);
    EXPECT_FLOAT_EQ(parsed.events[0].x, 512);
    EXPECT_FLOAT_EQ(parsed.events[0].y, 384);
    EXPECT_EQ(parsed.events[0].line, 2);
    EXPECT_FLOAT_EQ(parsed.events[1].x, 10.5f);
    EXPECT_EQ(parsed.events[1].line, 4);
    EXPECT_EQ(parsed.events[4].keyCode, 15);
    EXPECT_EQ(parsed.events[10].path, "out/page.png");
    EXPECT_EQ(parsed.events[11].path, "out/tree.json");
}

TEST(ScriptTest, AnEmptyScriptHasNoEvents) {
    ScriptParse parsed = parseScript("# nothing yet\n\n   \n", "empty.txt");
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.events.empty());
}

// The first bad line is named with its number; nothing of the script is kept.
TEST(ScriptTest, ABadLineIsNamedAndDropsTheScript) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"tap 1 2", "bad time"},
        {"-1 back", "bad time"},
        {"1s back", "bad time"},
        {"nan back", "bad time"},
        {"1", "expected"},
        {"1 jump", "unknown event \"jump\""},
        {"1 tap 5", "tap takes 2 arguments"},
        {"1 tap 5 6 7", "tap takes 2 arguments"},
        {"1 tap five 6", "bad point"},
        {"1 back now", "back takes 0 arguments"},
        {"1 key", "key takes 1 argument"},
        {"1 key 1.5", "bad key code"},
        {"1 key -3", "bad key code"},
        {"1 screenshot", "screenshot takes 1 argument"},
        {"0.5 back", "before the line above"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptParse parsed =
            parseScript(std::string("1 back\n# fine so far\n") + c.line + "\n2 back\n", "s.txt");
        EXPECT_TRUE(parsed.events.empty());
        EXPECT_EQ(parsed.error.rfind("s.txt:3: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    }
}
