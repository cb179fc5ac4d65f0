/*
 * Checks how many particles a ParticleSystem holds over time and when it counts as playing,
 * emitting or stopped. The fixture sets up round numbers on an object that is still inactive; each
 * test adjusts them, activates the object, and starts the system with Play or by playOnAwake.
 * Counts then follow from the burst, the rate and the lifetime, with a world step as one frame of
 * 1/60 second.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        object.transform().SetPosition({1, 2, 0});
        system.playOnAwake = false;
        system.loop = true;
        system.duration = 1;
        system.emissionRate = 60;  // one a frame
        system.burstCount = 5;
        system.startLifetime = 0.5f;
        system.startSpeed = 2;
        system.maxParticles = 100;
    }

    TestWorld world;
    // Created inactive, so that the constructor and the tests can change settings such as
    // playOnAwake before the system wakes.
    GameObject& object = world->CreateObject("sparks", nullptr, false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlayBurstsEmitsAndMovesParticlesFromTheObject) {
    object.SetActive(true);
    EXPECT_TRUE(system.isStopped());
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    // The burst comes out inside Play, before any step. Ten frames at one particle each then make
    // 15, none of them old enough to die.
    EXPECT_EQ(system.particleCount(), 5);
    world.Step(10);
    EXPECT_EQ(system.particleCount(), 15);
    for (const Particle& p : system.particles()) {
        const Vector3 travelled = p.position - Vector3{1, 2, 0};
        // Particles leave the object's position at speed 2 in a straight line, so distance is
        // twice the age whatever the direction.
        EXPECT_NEAR(travelled.Length(), 2 * p.age, 1e-4f);
    }
    world.StepSeconds(0.6);
    EXPECT_NEAR(system.particleCount(), 30, 1) << "a lifetime's worth of emission, the burst long gone";
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesPlayOutThenTheSystemIsStopped) {
    object.SetActive(true);
    system.Play();
    world.Step(10);
    system.Stop();
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "its particles are still alive";
    const int alive = system.particleCount();
    world.Step();
    EXPECT_LE(system.particleCount(), alive);
    // Longer than the 0.5 s lifetime, so even a particle emitted just before Stop is gone.
    world.StepSeconds(0.6);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, StopAndClearStopsAtOnceWhileClearAloneKeepsEmitting) {
    object.SetActive(true);
    system.Play();
    world.Step(5);
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
    world.Step();
    // The next frame emits its usual single particle; clearing does not bring back the burst.
    EXPECT_EQ(system.particleCount(), 1);
    system.Stop();
    system.Clear();
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsAfterItsDurationAndLastParticle) {
    system.loop = false;
    system.duration = 0.5f;
    object.SetActive(true);
    system.Play();
    // Just past the 0.5 s duration. The last particles were emitted near its end and live until
    // about 1.0 s, so only the second wait, up to 1.1 s, sees the system stop.
    world.StepSeconds(0.55);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    world.StepSeconds(0.55);
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEveryCycle) {
    system.emissionRate = 0;
    system.startLifetime = 10;
    object.SetActive(true);
    system.Play();
    // Bursts of 5 come at 0, 1 and 2 seconds, making 15. The rate is 0 and the lifetime is 10 s,
    // so nothing else adds or removes particles.
    world.StepSeconds(2.5);
    EXPECT_EQ(system.particleCount(), 15);
}

TEST_F(ParticleSystemTest, TheBufferCapsTheParticleCount) {
    system.maxParticles = 8;
    system.burstCount = 50;
    object.SetActive(true);
    system.Play();
    EXPECT_EQ(system.particleCount(), 8);
    // Emission goes on, but with all 8 places taken by living particles the new ones are dropped.
    world.Step(5);
    EXPECT_EQ(system.particleCount(), 8);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObjectAndDeactivationClears) {
    system.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    world.Step(3);
    object.SetActive(false);
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(system.particleCount(), 0);
}

}  // namespace
}  // namespace henstorm::test
