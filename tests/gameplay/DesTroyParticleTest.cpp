/*
 * Plays a short particle burst that, once its particles stop, spawns a list of effects at matching
 * places and then removes its own object. The root of each effect template carries a component
 * that appends its object's name to one shared list when enabled, so the list shows the order of
 * spawning, while the templates log where they appeared. Burst() puts the object together inactive
 * and switches it on last; the tests then step the world short of or past the end of the
 * particles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShipFixture.h"
#include "gameplay/DesTroyParticle.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The order in which chained effects came up, by template name.
std::vector<std::string> order;

class Recorder : public Behaviour {
public:
    void OnEnable() override { order.push_back(gameObject().name()); }
};

class DesTroyParticleTest : public ::testing::Test {
protected:
    // The list is a global that outlives the fixture, so names left by an earlier test would
    // otherwise be counted.
    DesTroyParticleTest() { order.clear(); }

    DesTroyParticle& Burst() {
        GameObject& object = world->CreateObject("Burst", nullptr, false);
        ParticleSystem& particles = object.AddComponent<ParticleSystem>();
        particles.playOnAwake = false;
        particles.loop = false;
        // Emission ends after 0.2 s and a particle lives 0.1 s, so the system has run out by about
        // 0.3 s, inside the 0.5 s that the first test waits.
        particles.duration = 0.2f;
        particles.startLifetime = 0.1f;
        particles.burstCount = 5;
        DesTroyParticle& burst = object.AddComponent<DesTroyParticle>();
        for (LoggedTemplate* next : {&a, &b, &c}) burst.particle.push_back(&next->prefab);
        burst.place = {{1, 2, 0}, {-1, 0, 0}, {0, -2, 0}};
        object.SetActive(true);
        return burst;
    }

    TestWorld world;
    LoggedTemplate a{"SparkA", [](GameObject& root) { root.AddComponent<Recorder>(); }};
    LoggedTemplate b{"SparkB", [](GameObject& root) { root.AddComponent<Recorder>(); }};
    LoggedTemplate c{"SparkC", [](GameObject& root) { root.AddComponent<Recorder>(); }};
};

TEST_F(DesTroyParticleTest, OnceItsParticlesStopItSpawnsEachEffectAtItsPlaceInOrderAndGoes) {
    DesTroyParticle& burst = Burst();
    // A handle that turns false once the object is destroyed; the plain reference could not be
    // asked after that.
    ObjectRef alive = burst.gameObject();
    ASSERT_TRUE(burst.p);
    EXPECT_TRUE(burst.p->isPlaying()) << "it plays when created";
    world.Step(6);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(alive);

    world.StepSeconds(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"SparkA", "SparkB", "SparkC"}));
    EXPECT_EQ(a.positions, (std::vector<Vector3>{{1, 2, 0}}));
    EXPECT_EQ(b.positions, (std::vector<Vector3>{{-1, 0, 0}}));
    EXPECT_EQ(c.positions, (std::vector<Vector3>{{0, -2, 0}}));
    EXPECT_FALSE(alive);
}

TEST_F(DesTroyParticleTest, AnAnimationEventCanHandItBackEarly) {
    DesTroyParticle& burst = Burst();
    ObjectRef alive = burst.gameObject();
    burst.Destroy();
    world.Step();
    EXPECT_FALSE(alive);
    EXPECT_TRUE(order.empty()) << "released before its particles stopped, it chains nothing";
}

TEST_F(DesTroyParticleTest, AShortPlaceListChainsOnlyThePairsItHas) {
    DesTroyParticle& burst = Burst();
    // Three templates now face two places: indexes 0 and 1 still pair up, and SparkC at index 2 is
    // left out.
    burst.place.resize(2);
    world.StepSeconds(1);
    EXPECT_EQ(order, (std::vector<std::string>{"SparkA", "SparkB"}));
}

}  // namespace
}  // namespace henstorm::test
