/*
 * Feeds null, negative and empty input to the action factories and checks that the result can
 * still be run. The table cases must log a warning when made, then end in one frame without moving
 * or hiding the sprite. Empty composites are tested separately, inside a sequence that has to go
 * on past them.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::actions;
using test::LogCapture;

namespace {

struct BadInputCase {
    const char* name;
    // A factory rather than a finished action, because the table is built when the tests are
    // registered, before the LogCapture that has to see the warning exists.
    std::function<RefPtr<Action>()> make;
};

class BadActionInputTest : public test::ActionFixture, public ::testing::WithParamInterface<BadInputCase> {};

// Each logs when made, then runs as a harmless action that ends in its first frame.
TEST_P(BadActionInputTest, LogsAndEndsHarmlessly) {
    LogCapture logs;
    auto action = GetParam().make();
    EXPECT_GE(logs.count(LogPriority::Warn), 1u);
    // A position away from the origin, so that an action resetting it to zero would be noticed.
    sprite->setPosition(1, 2);
    sprite->runAction(action);
    // The limit of 5 turns an action that never ends into -1 instead of a long run.
    EXPECT_EQ(framesUntilIdle(sprite.get(), 5), 1);
    EXPECT_EQ(sprite->getPosition(), Vec2(1, 2));
    EXPECT_TRUE(sprite->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, BadActionInputTest,
    ::testing::Values(BadInputCase{"EaseOfNothing", [] { return bounceOut(nullptr); }},
                      BadInputCase{"RepeatOfNothing", [] { return Repeat::create(nullptr, 5); }},
                      BadInputCase{"RepeatForeverOfNothing", [] { return RepeatForever::create(nullptr); }},
                      BadInputCase{"AnimateOfNothing", [] { return Animate::create(nullptr); }},
                      BadInputCase{"BlinkNegativeTimes", [] { return Blink::create(0, -3); }},
                      BadInputCase{"JumpNegativeHops",
                                   [] {
                                       // Has a height of 10 but no duration and no offset, so a
                                       // stray hop would show up as a changed position.
                                       return JumpBy::create(0, {0, 0}, 10, -1);
                                   }},
                      BadInputCase{"ShowPictureOfNoFrame",
                                   [] { return ShowPicture::create(static_cast<SpriteFrame*>(nullptr)); }}),
    [](const auto& info) { return std::string(info.param.name); });

class BadActionInput : public test::ActionFixture {};

TEST_F(BadActionInput, EmptyCompositesEndInTheirFirstFrame) {
    int calls = 0;
    sprite->runAction(Sequence::create(Sequence::create(nullptr), Spawn::createWithArray({}),
                                       CallFunc::create([&] { ++calls; })));
    EXPECT_EQ(framesUntilIdle(sprite.get(), 5), 1);
    EXPECT_EQ(calls, 1);
}

} // namespace
