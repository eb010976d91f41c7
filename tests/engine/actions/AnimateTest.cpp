/*
 * Runs an Animate action frame by frame and compares the sprite's picture with the one its delay
 * calls for. The fixture owns three sprite frames and lends them out as raw pointers to build
 * animations.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

#include <vector>

using namespace engine;
using test::LogCapture;

namespace {

struct AnimateCase {
    const char* name;
    unsigned loops;
};

class AnimateTest : public test::ActionFixture, public ::testing::WithParamInterface<AnimateCase> {
  protected:
    void SetUp() override {
        ActionFixture::SetUp();
        for (const char* name : {"Walk/0.png", "Walk/1.png", "Walk/2.png"})
            frames_.push_back(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 10, 10), name));
    }
    // The pointers stay owned by frames_, so they are good only as long as the fixture holds it.
    std::vector<SpriteFrame*> framePointers() const {
        std::vector<SpriteFrame*> out;
        for (auto& f : frames_)
            out.push_back(f.get());
        return out;
    }
    std::vector<RefPtr<SpriteFrame>> frames_;
};

// Frame i shows during [i·delay, (i+1)·delay) of each loop; 0.2 s is 12 frames.
TEST_P(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    unsigned loops = GetParam().loops;
    auto animation = Animation::createWithSpriteFrames(framePointers(), 0.2f, loops);
    auto animate = Animate::create(animation);
    EXPECT_NEAR(animate->getDuration(), 0.6 * loops, 1e-5);
    sprite->runAction(animate);
    // Three pictures of 12 frames make 36 frames a loop. The loop below stops one short, because
    // the last frame ends the action: there k / 12 % 3 would give picture 0, while picture 2 has
    // to stay.
    int total = 36 * static_cast<int>(loops);
    for (int k = 1; k < total; ++k) {
        frame();
        ASSERT_EQ(sprite->getSpriteFrame(), frames_[(k / 12) % 3].get()) << "frame " << k;
    }
    frame();
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getSpriteFrame(), frames_[2].get());
    frames(10);
    EXPECT_EQ(sprite->getSpriteFrame(), frames_[2].get());
}

INSTANTIATE_TEST_SUITE_P(Actions, AnimateTest,
                         ::testing::Values(AnimateCase{"Once", 1}, AnimateCase{"Twice", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture for its frames only. Tests declared with TEST_F have no
// parameter, so GetParam() must not be called in them.
class AnimateActions : public AnimateTest {};

TEST_F(AnimateActions, MissingFramesAreLeftOutWithALogLine) {
    LogCapture logs;
    auto animation = Animation::createWithSpriteFrames({frames_[0].get(), nullptr, frames_[2].get()}, 0.5f);
    EXPECT_EQ(animation->getFrames().size(), 2u);
    EXPECT_EQ(logs.count(LogPriority::Warn), 1u);
    sprite->runAction(Animate::create(animation));
    // 30 frames are 0.5 s, the end of the first picture. Had the null kept its slot, its turn
    // would come now instead of that of frames_[2].
    frames(30);
    EXPECT_EQ(sprite->getSpriteFrame(), frames_[2].get());
}

TEST_F(AnimateActions, OnAPlainNodeItOnlyTakesItsTime) {
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(Animation::createWithSpriteFrames(framePointers(), 0.1f)));
    // Three pictures of 0.1 s make 0.3 s, which is 18 frames.
    EXPECT_EQ(framesUntilIdle(node.get()), 18);
}

} // namespace
