/*
 * Drives a message box dialog from the call that shows a box to the pixels on screen and the
 * touches and keys that get past it. MessageBox::show calls the presenter set by the fixture,
 * which hands the text to HostInput; that object also receives the taps and keys the tests send,
 * and passes on to the scene's listeners what the dialog does not keep. The fixture counts what
 * arrives there, so a zero count means the dialog swallowed the input. Drawing is a separate step,
 * the scene first and the dialog over it, and boxes shown together wait in a queue until the one
 * in front is dismissed.
 */
#include "RenderFixture.h"

#include "EventLog.h"
#include "HostInput.h"
#include "MessageBoxDialog.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "director/EventDispatcher.h"
#include "director/EventListener.h"
#include "platform/MessageBox.h"
#include "scene/Label.h"
#include "scene/Layer.h"

#include <cstdio>
#include <memory>

using namespace engine;

namespace {
constexpr SDL_Color PANEL{250, 250, 250, 255};
// Blue and red under the dialog's shade (black at 120 of 255).
constexpr SDL_Color SHADED_BLUE{0, 0, 135, 255};
// The shade leaves 255 - 120 = 135 of a full channel, while channels at 0 stay at 0.
constexpr SDL_Color SHADED_RED{135, 0, 0, 255};

bool inside(const Rect& outer, const Rect& inner) {
    // Both ends are inclusive, so a rectangle that touches the outer edge still counts as inside.
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The host's dialog and input road over a running scene drawn by the software renderer: a blue screen
// that counts the touches and keys it gets, with a red square moving right 150 units a second.
class MessageBoxDialogTest : public RenderFixture {
  protected:
    void SetUp() override {
        // The base goes first, since the scene and the director are used further down.
        RenderFixture::SetUp();
        // Boxes recorded earlier would upset the count of exactly one that the first test expects.
        MessageBox::clearShown();
        input = std::make_unique<HostInput>(*Director::getInstance()->getEventDispatcher(), dialog);
        // The presenter captures this and uses input without a check, so it is set once input
        // exists and must be removed before input goes.
        MessageBox::setPresenter(
            [this](const std::string& message, const std::string& title) { input->showBox(message, title); });

        screen = LayerColor::create(Color4B(0, 0, 255, 255), 1024, 768);
        scene->addChild(screen);
        auto red = LayerColor::create(Color4B(255, 0, 0, 255), 40, 40);
        red->setPosition(100, 600);
        screen->addChild(red);
        square = red.get();
        // 600 units in 4 seconds make 150 a second: from x 100 the square is at 175 after half a
        // second.
        square->runAction(MoveBy::create(4, Vec2(600, 0)));

        auto touches = EventListenerTouchOneByOne::create();
        // The count is at least 1 after the increment, so this returns true and claims the touch;
        // without that its moves and end would not be delivered here.
        touches->onTouchBegan = [this](Touch*, Event*) { return ++began > 0; };
        touches->onTouchMoved = [this](Touch*, Event*) { ++moved; };
        touches->onTouchEnded = [this](Touch*, Event*) { ++ended; };
        touches->onTouchCancelled = [this](Touch*, Event*) { ++cancelled; };
        auto keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode code, Event*) { keysReleased.push_back(code); };
        auto* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, screen.get());
        dispatcher->addEventListenerWithSceneGraphPriority(keys, screen.get());
    }
    // Undoes SetUp from the outside in: the presenter is cut off first so that no later box can
    // call into a fixture that is gone, then the dialog, the input and the screen are let go while
    // the base fixture still stands.
    void TearDown() override {
        MessageBox::setPresenter(nullptr);
        MessageBox::clearShown();
        dialog.clear();
        input.reset();
        screen.reset();
        RenderFixture::TearDown();
    }

    // A frame as the host draws it: the scene, then the dialog over it.
    void drawWithDialog() {
        draw();
        dialog.draw(*renderer, *view());
    }
    void tap(Vec2 point) {
        input->touchBegan(point);
        input->touchEnded(point);
    }
    void back() {
        input->keyPressed(KeyCode::KEY_BACK);
        input->keyReleased(KeyCode::KEY_BACK);
    }
    Vec2 centreOf(const Rect& rect) const { return {rect.getMidX(), rect.getMidY()}; }

    // Declared before input, which is built on it, so the dialog is also destroyed after it.
    MessageBoxDialog dialog;
    std::unique_ptr<HostInput> input;
    RefPtr<LayerColor> screen;
    // Borrowed: the square is a child of screen and is valid as long as screen keeps it.
    LayerColor* square = nullptr;
    int began = 0, moved = 0, ended = 0, cancelled = 0;
    std::vector<KeyCode> keysReleased;
};

TEST_F(MessageBoxDialogTest, ABoxShowsInTheNextFrameOverTheSceneWhichGoesOnBehindIt) {
    screen->runAction(Sequence::create(
        DelayTime::create(0.5f),
        CallFunc::create([] { MessageBox::show("Could not connect to server.", "Connection Failed"); })));
    // A frame is 1/60 second here, since 60 of them move the square 150 units. After 29 the clock
    // is at 0.483, just short of the delay; the 30th reaches 0.5.
    frames(29);
    drawWithDialog();
    EXPECT_TRUE(near(at(512, 384), BLUE)) << "nothing before its time";
    frames(1);
    ASSERT_EQ(MessageBox::shown().size(), 1u);
    EXPECT_NEAR(MessageBox::shown()[0].time, 0.5, 1e-9);
    drawWithDialog();
    Rect panel = dialog.panelRect();
    ASSERT_TRUE(panel.containsPoint({512, 384}));
    // Four pixels in from the corner lies within the panel but clear of the writing.
    EXPECT_TRUE(near(at(panel.getMinX() + 4, panel.getMinY() + 4), PANEL));
    EXPECT_TRUE(near(at(20, 20), SHADED_BLUE)) << "the scene shows through the shade";
    // Samples every second pixel both ways. The bare panel has red at 250, so a value under 128
    // can only come from dark writing.
    int ink = 0;
    for (float x = panel.getMinX(); x < panel.getMaxX(); x += 2)
        for (float y = panel.getMinY(); y < panel.getMaxY(); y += 2)
            ink += at(x, y).r < 128;
    EXPECT_GT(ink, 50) << "the title, the message and OK are written on the panel";

    float x = square->getPositionX();
    frames(60);
    EXPECT_NEAR(square->getPositionX() - x, 150, 0.01) << "the action behind the box goes on";
    drawWithDialog();
    // The square is 40 by 40 with its bottom left at y 600, so 20 across and y 620 is its middle.
    // It has moved 150, far more than its width, so the old middle shows blue again.
    EXPECT_TRUE(near(at(square->getPositionX() + 20, 620), SHADED_RED));
    EXPECT_TRUE(near(at(x + 20, 620), SHADED_BLUE));
}

TEST_F(MessageBoxDialogTest, TouchesGoToTheDialogAndOnlyAPressOnOkDismissesIt) {
    MessageBox::show("Hai", "Pupi");
    Rect panel = dialog.panelRect(), ok = dialog.okRect();
    ASSERT_TRUE(inside(panel, ok));
    tap({40, 40});
    tap(centreOf(panel));
    // Two half presses follow: one begins on OK and is released outside, the other begins outside
    // and is released on OK. Neither may dismiss the box.
    input->touchBegan(centreOf(ok));
    input->touchMoved({40, 40});
    input->touchEnded({40, 40});
    input->touchBegan({40, 40});
    input->touchEnded(centreOf(ok));
    EXPECT_EQ(began + moved + ended, 0) << "nothing reaches the app";
    EXPECT_TRUE(dialog.isShowing()) << "a press must begin and end on OK";

    tap(centreOf(ok));
    EXPECT_FALSE(dialog.isShowing());
    drawWithDialog();
    EXPECT_TRUE(near(at(512, 384), BLUE));
    // The same point that was swallowed before now reaches the app, which shows that input is
    // handed back once the box is gone.
    tap({40, 40});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(MessageBoxDialogTest, ABoxCancelsTheTouchTheAppHolds) {
    input->touchBegan({40, 40});
    MessageBox::show("Hai", "Pupi");
    // The cancel arrives during show itself, before any frame is drawn, so the app is never left
    // holding a touch whose end it will not see.
    EXPECT_EQ(cancelled, 1);
    input->touchMoved({50, 50});
    input->touchEnded({50, 50});
    EXPECT_EQ(moved + ended, 0);
    tap(centreOf(dialog.okRect()));
    tap({40, 40});
    // One began comes from the touch held before the box and one from the last tap; the tap on OK
    // adds none. The first touch was cancelled, so just one has ended.
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(MessageBoxDialogTest, BoxesShowOneAfterTheOtherAndTheLogSeesEachOne) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        // The inner scope ends the log before the file is rewound and read; the test still owns
        // the file and closes it itself.
        EventLog log(file);
        log.attach();
        MessageBox::show("/sdcard/Pupi 1.png", "Screenshot Captured");
        MessageBox::show("/sdcard/Pupi 2.png", "Screenshot Captured");
    }
    std::rewind(file);
    std::string text;
    // The result is kept in an int because EOF must stay distinct from every byte value.
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    EXPECT_NE(text.find(R"("ev":"message-box","message":"/sdcard/Pupi 1.png","title":"Screenshot Captured")"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("ev":"message-box","message":"/sdcard/Pupi 2.png")"), std::string::npos) << text;

    EXPECT_EQ(dialog.message(), "/sdcard/Pupi 1.png");
    // The box in front is not counted among those waiting.
    EXPECT_EQ(dialog.waiting(), 1u);
    tap(centreOf(dialog.okRect()));
    EXPECT_EQ(dialog.message(), "/sdcard/Pupi 2.png");
    drawWithDialog();
    EXPECT_TRUE(near(at(512, 384), PANEL)) << "the second box is drawn in its turn";
    tap(centreOf(dialog.okRect()));
    EXPECT_FALSE(dialog.isShowing());
}

TEST_F(MessageBoxDialogTest, TheBackKeyClosesTheBoxInFrontAndReachesTheScreen) {
    MessageBox::show("first", "Pupi");
    MessageBox::show("second", "Pupi");
    // Nothing in the fixture records key presses, so it is the release that shows whether a key
    // got through.
    input->keyPressed(KeyCode::KEY_MENU);
    input->keyReleased(KeyCode::KEY_MENU);
    EXPECT_TRUE(keysReleased.empty()) << "other keys stay with the dialog";
    back();
    EXPECT_EQ(dialog.message(), "second");
    // The back key does two things at once: it closes the front box and its release still reaches
    // the screen, though a second box is waiting.
    EXPECT_EQ(keysReleased, std::vector<KeyCode>{KeyCode::KEY_BACK});
    back();
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_EQ(keysReleased.size(), 2u);
}

// Whole UTF-8 sequences only: no lead byte without its continuation bytes, no stray continuation byte.
bool wholeUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        // A plain char may be signed, and a byte such as 0xC3 would then turn negative and spoil
        // the shifts below.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three;
        // 0xF0 >> 3 is 30, so four. A continuation byte such as 0xA9 matches none and gives 0.
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        // A sequence cut off by the end of the text fails here, which also keeps the loop below
        // from reading past it.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// A message too long for the screen is cut before the ellipsis at a whole letter, whatever its bytes, and
// no earlier than it must: one letter more before the ellipsis would take another line.
TEST_F(MessageBoxDialogTest, ALongMessageIsCutAtAWholeLetterBeforeTheEllipsis) {
    const std::string ellipsis = "\xE2\x80\xA6";
    // Letters of two, three and four bytes, so a cut at a fixed byte count would be likely to
    // split one.
    for (const char* letter : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x90\x9C"}) {
        SCOPED_TRACE(letter);
        std::string words, unbroken;
        for (int i = 0; i < 3000; ++i) {
            // A space follows every third group, so words has places to break a line and unbroken
            // has none.
            words += std::string("ka") + letter + (i % 3 == 2 ? " " : "");
            unbroken += letter;
        }
        for (const std::string& message : {words, unbroken}) {
            MessageBox::show(message, "Pupi");
            const std::string shown = dialog.shownMessage();
            // Stops the test before the subtraction below, which would wrap round on a text
            // shorter than the ellipsis.
            ASSERT_GT(shown.size(), ellipsis.size());
            EXPECT_LT(shown.size(), message.size()) << "shortened";
            EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
            EXPECT_TRUE(wholeUtf8(shown));
            // Just here is the next letter of the message known to be letter, so kept with one
            // more is a true longer cut.
            if (message == unbroken) {
                // As the dialog sets its message: 24-point Arial inside the panel's padding of 28.
                auto lines = [&](const std::string& text) {
                    return Label::createWithTTF(text, "fonts/Arial.ttf", 24,
                                                Size(dialog.panelRect().size.width - 2 * 28, 0))
                        ->getLines()
                        .size();
                };
                const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
                EXPECT_GT(lines(kept + letter + ellipsis), lines(shown)) << "cut shorter than it must be";
            }
            // Boxes queue, so this one must go before the next message can be measured.
            tap(centreOf(dialog.okRect()));
        }
    }
}

// The column just right of the panel: text that ran past the panel's edge would show there.
TEST_F(MessageBoxDialogTest, ALongMessageWrapsInsideTheDialogAndOkStaysOnTheScreen) {
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "Periksa sambungan internetmu lalu coba lagi. ";
    // Over 200 characters without a space: it fits only if the line is broken inside the word.
    std::string path = "/storage/emulated/0/Pictures/" + std::string(200, 'x') + ".png";
    std::string huge;
    for (int i = 0; i < 2000; ++i)
        huge += "sangat panjang ";
    // A short box gives the height that the long ones are measured against.
    MessageBox::show("Hai", "Pupi");
    float shortHeight = dialog.panelRect().size.height;
    tap(centreOf(dialog.okRect()));
    const Rect screenRect(0, 0, 1024, 768);
    for (const std::string& message : {words, path, huge}) {
        SCOPED_TRACE(message.substr(0, 40));
        MessageBox::show(message, "Could not connect to server.\nCheck your internet connection");
        Rect panel = dialog.panelRect();
        EXPECT_GT(panel.size.height, shortHeight + 40) << "the message takes lines of its own";
        EXPECT_TRUE(inside(screenRect, panel));
        EXPECT_TRUE(inside(panel, dialog.okRect()));
        drawWithDialog();
        // Starts and stops 2 pixels short of the panel's corners and checks a column on both sides
        // of it.
        for (float y = panel.getMinY() + 2; y < panel.getMaxY() - 2; y += 2) {
            ASSERT_TRUE(near(at(panel.getMaxX() + 2, y), SHADED_BLUE)) << "at y " << y;
            ASSERT_TRUE(near(at(panel.getMinX() - 3, y), SHADED_BLUE)) << "at y " << y;
        }
        tap(centreOf(dialog.okRect()));
        EXPECT_FALSE(dialog.isShowing());
    }
}

} // namespace
