/*
 * Plays an explosion whose trigger circle widens with the physics steps until it has passed its
 * maximum, then goes off, and whose object disappears a fixed real time after Play(). The circle
 * starts disabled with radius 0, so growth and switching on can be put down to the explosion
 * itself.
 */
#include <gtest/gtest.h>

#include "gameplay/ExplosionEff.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// Frames of one physics step each.
class ExplosionEffTest : public ::testing::Test {
protected:
    ExplosionEffTest() {
        GameObject& object = world->CreateObject("Explosion");
        circle = &object.AddComponent<CircleCollider2D>();
        circle->isTrigger = true;
        circle->radius = 0;
        circle->SetEnabled(false);
        particles = &object.AddComponent<ParticleSystem>();
        particles->playOnAwake = false;
        explosion = &object.AddComponent<ExplosionEff>();
        explosion->circleCollider2D = circle;
        explosion->parobj = particles;
        explosion->RadiusMaximum = 1.0f;
    }
    // The time scale is global, and the pause test leaves it at 0, which would freeze later tests.
    ~ExplosionEffTest() override { Time::SetTimeScale(1); }

    TestWorld world{1, 0.02f};
    CircleCollider2D* circle = nullptr;
    ParticleSystem* particles = nullptr;
    ExplosionEff* explosion = nullptr;
};

TEST_F(ExplosionEffTest, GrowsEveryPhysicsStepToItsMaximumThenSwitchesItsColliderOff) {
    world.Step();  // in the scene before it plays
    explosion->Play();
    EXPECT_TRUE(circle->enabled());
    EXPECT_TRUE(particles->isPlaying());
    world.Step(7);
    // Seven steps to 1.05 make 0.15 a step, the first value above the maximum of 1. The radius is
    // not cut back to the maximum; the next step switches the collider off without growing it.
    EXPECT_NEAR(circle->radius, 1.05f, 1e-5);
    EXPECT_TRUE(circle->enabled());
    EXPECT_TRUE(explosion->playing);
    world.Step();
    EXPECT_FALSE(circle->enabled());
    EXPECT_FALSE(explosion->playing);
    EXPECT_NEAR(circle->radius, 1.05f, 1e-5);
}

TEST_F(ExplosionEffTest, AnIdleExplosionKeepsItsColliderOff) {
    world.Step();
    // Switched on by hand without Play(), so the following step has something to undo.
    circle->SetEnabled(true);
    world.Step();
    EXPECT_FALSE(circle->enabled());
    EXPECT_EQ(circle->radius, 0);
}

TEST_F(ExplosionEffTest, IsGoneFiveSecondsOfRealTimeAfterPlayEvenWhileThePauseHoldsTheGame) {
    ObjectRef alive = explosion->gameObject();
    explosion->Play();
    Time::SetTimeScale(0);
    // 4.9 s and then 5.1 s in total lie on either side of the limit, with game time standing still
    // throughout.
    world.StepSeconds(4.9);
    EXPECT_TRUE(alive);
    world.StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace henstorm::test
