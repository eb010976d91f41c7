/*
 * Steps particle systems through the test engine and checks how they emit, age, move and end. Many
 * tests take the predictable emitter from the fixture, override a few settings, add it to the
 * scene and then run frames. The expected counts and times assume 60 frames a second, so a rate of
 * 30 gives about 30 particles in 60 frames. Random draws come from one shared generator, which
 * matters to the test that repeats a seeded run.
 */
#include "scene/ParticleSystem.h"

#include "base/Random.h"
#include "engine/EngineFixture.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {
class ParticleSystemTest : public test::EngineFixture {
  protected:
    // An emitter without randomness: every particle starts still at the source and lives long.
    RefPtr<ParticleSystem> steady(int total, float rate) {
        auto system = ParticleSystem::createWithTotalParticles(total);
        system->setEmissionRate(rate);
        // A life of 100 s outlasts the longest run made with it, 300 frames or 5 s, so counts show
        // emission alone unless a test shortens the life.
        system->setLife(100);
        system->setStartSize(10);
        return system;
    }
};

// The defaulted comparison is exact, without a tolerance: the same seed must give the same floats.
struct Snapshot {
    float x, y, size, rotation, r, a;
    bool operator==(const Snapshot&) const = default;
};

std::vector<Snapshot> snapshot(const ParticleSystem& system) {
    std::vector<Snapshot> out;
    for (const auto& p : system.getParticles())
        out.push_back({p.pos.x, p.pos.y, p.size, p.rotation, p.color.r, p.color.a});
    return out;
}

TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly) {
    // Seeding comes before the flower is made, so its draws start from a known state. The flower
    // leaves the scene at the end, or it would go on drawing from the shared generator during the
    // next run.
    auto run = [&](uint32_t seed) {
        random::seed(seed);
        auto flower = ParticleFlower::create();
        flower->setStartSpinVar(90);
        scene->addChild(flower);
        frames(90);
        auto result = snapshot(*flower);
        flower->removeFromParent();
        return result;
    };
    auto first = run(7);
    // Guards the comparisons below, since two empty snapshots would be equal as well.
    ASSERT_GT(first.size(), 50u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first) << "the particles do draw random numbers";
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilTheDurationEnds) {
    auto system = steady(1000, 30);
    system->setDuration(2);
    scene->addChild(system);
    frames(60);
    // 30 a second for 60 frames is 30. The margin of 1 allows for a fraction of a particle carried
    // from frame to frame.
    EXPECT_NEAR(system->getParticleCount(), 30, 1);
    EXPECT_TRUE(system->isActive());
    frames(60);
    EXPECT_NEAR(system->getParticleCount(), 60, 1);
    EXPECT_FALSE(system->isActive());
    int atStop = system->getParticleCount();
    frames(60);
    EXPECT_EQ(system->getParticleCount(), atStop) << "living particles stay, no new ones come";

    // A reset drops the living particles and starts the duration again; 30 frames then give 0.5 s
    // * 30 = 15.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    frames(30);
    EXPECT_NEAR(system->getParticleCount(), 15, 1);
}

TEST_F(ParticleSystemTest, AForeverSystemEmitsUntilStopped) {
    auto system = steady(1000, 30);
    scene->addChild(system);
    // No duration was set, and 5 s at 30 a second is about 150 particles, well below the total of
    // 1000, so the limit plays no part.
    frames(300);
    EXPECT_TRUE(system->isActive());
    system->stopSystem();
    int atStop = system->getParticleCount();
    frames(10);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), atStop);
}

TEST_F(ParticleSystemTest, CountNeverExceedsTheTotalAndDeadParticlesAreReplaced) {
    // 1000 a second is over 16 particles a frame, so the limit of 20 is reached by the second
    // frame and holds emission back from then on.
    auto system = steady(20, 1000);
    system->setLife(0.25f);
    system->setLifeVar(0.2f);
    scene->addChild(system);
    // The peak is kept for each half, because an early 20 could come from the first batch alone.
    int highestEarly = 0, highestLate = 0;
    for (int i = 0; i < 120; ++i) {
        frame();
        ASSERT_LE(system->getParticleCount(), 20) << "frame " << i;
        for (const auto& p : system->getParticles())
            ASSERT_GT(p.timeToLive, 0) << "dead ones leave";
        // By the second half every first-born particle (life at most 0.45 s) is dead.
        int& highest = i < 60 ? highestEarly : highestLate;
        highest = std::max(highest, system->getParticleCount());
    }
    EXPECT_EQ(highestEarly, 20);
    EXPECT_EQ(highestLate, 20) << "a short life frees room that the emitter fills again";
}

TEST_F(ParticleSystemTest, TheExplosionBurstsOnceAndRemovesItselfAfterItsLastParticle) {
    // Once the block below ends, the test holds no strong pointer, so this one clears when the
    // system has left the scene and been released.
    WeakPtr<ParticleSystem> watch;
    {
        auto explosion = ParticleExplosion::create();
        watch = explosion.get();
        scene->addChild(explosion);
    }
    frames(6);
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->getParticleCount(), 700) << "all of it within 0.1 s";
    EXPECT_FALSE(watch->isActive());
    // The weak pointer is tested before each use, since the node may vanish in any frame. As long
    // as particles live, the node must still be in the scene.
    int framesToGo = framesUntil([&] {
        if (watch && watch->getParticleCount() > 0) {
            EXPECT_EQ(watch->getParent(), scene.get());
        }
        return !watch;
    });
    // Lives are 5 ± 2 s; the node goes in the frame its last particle dies.
    EXPECT_GT(framesToGo, 3 * 60);
    EXPECT_LE(framesToGo, 7 * 60 + 1);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays) {
    auto system = steady(5, 1000);
    system->setLife(0.1f);
    // The duration has to end for the count to reach 0; otherwise the emitter would keep replacing
    // particles that die after 0.1 s.
    system->setDuration(0.05f);
    scene->addChild(system);
    frames(60);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene.get());
}

TEST_F(ParticleSystemTest, AParticleMovesAndChangesAsItsParametersSay) {
    // With a total of 1 and a life longer than the run, index 0 is the same particle throughout.
    auto system = steady(1, 1000);
    system->setLife(2);
    system->setGravity({0, -100});
    system->setSpeed(60);
    system->setAngle(0);
    system->setStartColor({1, 0, 0, 1});
    system->setEndColor({0, 0, 1, 0});
    system->setStartSize(10);
    system->setEndSize(30);
    system->setStartSpin(0);
    system->setEndSpin(180);
    scene->addChild(system);
    // The first frame is the birth and 60 more make one second, half the life of 2 s. Colour, size
    // and spin must be midway: size 10 + (30 - 10) / 2 = 20.
    frames(61);
    ASSERT_EQ(system->getParticleCount(), 1);
    // Born in the first frame, it has lived one second since.
    const auto& p = system->getParticles()[0];
    EXPECT_NEAR(p.timeToLive, 1, 0.02);
    EXPECT_NEAR(p.pos.x, 61, 1.5) << "60 points a second to the right";
    // Falling for one second gives 100 / 2 = 50; moving in whole frames adds a little, which the
    // margin covers.
    EXPECT_NEAR(p.pos.y, -51, 2) << "falling under gravity";
    EXPECT_NEAR(p.color.r, 0.5, 0.02);
    EXPECT_NEAR(p.color.b, 0.5, 0.02);
    EXPECT_NEAR(p.color.a, 0.5, 0.02);
    EXPECT_NEAR(p.size, 20, 0.3);
    EXPECT_NEAR(p.rotation, 90, 2);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatABornParticleFollows) {
    // Positions are read in the emitter's space, so a particle left behind shifts against the
    // movement: the emitter goes 200 right and the particle shows at -200. RELATIVE particles ride
    // along with the parent, GROUPED ones with the emitter.
    struct Case {
        const char* what;
        ParticleSystem::PositionType type;
        Vec2 emitterMove, parentMove;
        Vec2 shown; // where the particle is drawn in the emitter's space
    } cases[] = {
        {"free, emitter moves", ParticleSystem::PositionType::FREE, {200, 0}, {}, {-200, 0}},
        {"free, parent moves", ParticleSystem::PositionType::FREE, {}, {0, 50}, {0, -50}},
        {"relative, emitter moves", ParticleSystem::PositionType::RELATIVE, {200, 0}, {}, {-200, 0}},
        {"relative, parent moves", ParticleSystem::PositionType::RELATIVE, {}, {0, 50}, {0, 0}},
        {"grouped, emitter moves", ParticleSystem::PositionType::GROUPED, {200, 0}, {}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto holder = Node::create();
        scene->addChild(holder);
        auto system = steady(1, 1000);
        system->setPositionType(c.type);
        system->setPosition(100, 100);
        holder->addChild(system);
        frame();
        ASSERT_EQ(system->getParticleCount(), 1);
        system->setPosition(system->getPosition() + c.emitterMove);
        holder->setPosition(holder->getPosition() + c.parentMove);
        // No frame runs after the moves, so the position read here must already take them into
        // account.
        Vec2 pos = system->getParticles()[0].pos;
        EXPECT_NEAR(pos.x, c.shown.x, 1e-3);
        EXPECT_NEAR(pos.y, c.shown.y, 1e-3);
        // Takes this case's emitter out of the scene before the next one begins.
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, NonsenseSettingsAreRefusedAndTheOldOnesKept) {
    auto system = steady(10, 5);
    system->setTotalParticles(-3);
    system->setEmissionRate(-1);
    EXPECT_EQ(system->getTotalParticles(), 10);
    EXPECT_EQ(system->getEmissionRate(), 5);
}

} // namespace
