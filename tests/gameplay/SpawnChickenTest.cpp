/*
 * Checks how SpawnChicken releases a wave: the timing and order of its enemies, the path, speed,
 * hit points and flags it gives them, and the signal that the wave is complete. Enemies come from
 * templates built in code whose ReleaseProbe logs name, time and position at the moment of
 * activation. A test fills the spawner's lists with Add, activates the wave object to start the
 * spawner and steps the world, then reads the log. Movement is disabled on the enemies, so what
 * the log and the objects show comes from the spawner alone.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "gameplay/ChickenControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MoveEnemy.h"
#include "gameplay/SpawnChicken.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/Prefab.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The enemy pointer does not own its object, so an entry may be followed only until that enemy is
// destroyed.
struct Released {
    std::string name;
    float time;
    GameObject* enemy;
    Vector3 position;  // where it appeared
};

// Notes every activation of its enemy (a release) with the game time.
class ReleaseProbe : public Behaviour {
public:
    // Must be set before the enemy is activated, because OnEnable uses it without a check; the
    // template's builder does so.
    std::vector<Released>* log = nullptr;
    void OnEnable() override {
        log->push_back({gameObject().name(), Time::time(), &gameObject(), transform().position()});
    }
};

// An inactive wave object with a flock controller and one spawner child, the formation container
// and the level driver. The enemies' own movement is switched off: only what the spawner gives them
// is looked at.
class SpawnChickenTest : public ::testing::Test {
protected:
    SpawnChickenTest() {
        house = &world->CreateObject("ChickenHouse");
        GameObject& driverObject = world->CreateObject("LevelManager");
        driver = &driverObject.AddComponent<LevelManager>();
        // The wave is created inactive, so the spawner's clock starts only when a test activates
        // it.
        wave = &world->CreateObject("wave", nullptr, false);
        flock = &wave->AddComponent<ChickenControl>();
        flock->ChickenHouse = house;
        GameObject& spawnerObject = world->CreateObject("spawner", wave);
        spawner = &spawnerObject.AddComponent<SpawnChicken>();
        spawner->ChickenHouse = house;
        spawner->timeBeginWaves = 0.5f;
        spawner->timeSpawn = 1.0f;
        spawner->speedChicken = 2.5f;
        spawner->HeathChicken = 8;
        // Each path gets a marker object of its own, so comparing waypoint lists is enough to tell
        // which path an enemy received.
        for (std::vector<ObjectRef>* path :
             {&spawner->waypoints, &spawner->waypoints2, &spawner->waypoints3, &spawner->waypoints4,
              &spawner->waypoints5, &spawner->waypoints6, &spawner->waypoints7})
            path->push_back(&world->CreateObject("marker"));
        ownPath = &world->CreateObject("own path");
    }

    // A template whose enemy comes with `heath` hit points and the given flags, on its own path.
    const Prefab* Template(const std::string& name, int heath = 0, bool loop = false, bool huntAlone = false,
                           Vector3 ownPosition = {}) {
        // Later calls add to the same deque, which leaves existing elements where they are. A
        // vector could move them and break the pointers already handed to the spawner.
        templates.emplace_back(
            name,
            [=, this](World&, GameObject& root, std::string&) {
                auto& mover = root.AddComponent<MoveEnemy>();
                mover.SetEnabled(false);
                mover.Heath = heath;
                mover.loop = loop;
                mover.huntAlone = huntAlone;
                // This is the path that must remain when the spawner has no valid path number for
                // the enemy.
                mover.waypoints = {ownPath};
                root.AddComponent<ReleaseProbe>().log = &released;
                return true;
            },
            true, ownPosition);
        return &templates.back();
    }
    // The two lists run in parallel: entry k of one belongs to entry k of the other. Path numbers
    // count from 1, so 3 means waypoints3.
    void Add(const Prefab* enemy, int path) {
        spawner->waves.enemyTemplate.push_back(enemy);
        spawner->waves.numberWave.push_back(path);
    }
    static MoveEnemy& Mover(const Released& r) { return *r.enemy->GetComponent<MoveEnemy>(); }

    static constexpr float kFrame = 1.0f / 64.0f;  // exact in binary: release times land on known frames
    TestWorld world{1, kFrame};
    std::deque<Prefab> templates;  // stable addresses
    std::vector<Released> released;
    GameObject* house = nullptr;
    GameObject* wave = nullptr;
    GameObject* ownPath = nullptr;
    LevelManager* driver = nullptr;
    ChickenControl* flock = nullptr;
    SpawnChicken* spawner = nullptr;
};

TEST_F(SpawnChickenTest, ReleasesInOrderAfterTheBeginTimeThenEveryTimeSpawn) {
    Add(Template("first"), 1);
    Add(Template("second"), 1);
    Add(Template("third"), 1);
    // Three frames pass first, so the begin time is shown to count from activation and not from
    // the start of the world.
    world.Step(3);
    const float enabledAt = Time::time();
    wave->SetActive(true);
    world.StepSeconds(4);

    ASSERT_EQ(released.size(), 3u);
    const char* names[] = {"first", "second", "third"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(released[k].name, names[k]);
        // A wait ends after Update, so each release comes one frame late, and the next wait starts there.
        const float nominal = 0.5f + k * 1.0f, late = (k + 1) * kFrame;
        EXPECT_GE(released[k].time - enabledAt, nominal);
        EXPECT_LE(released[k].time - enabledAt, nominal + late);
    }
}

TEST_F(SpawnChickenTest, GivesEachEnemyItsPathSpeedHitPointsAndParent) {
    Add(Template("on path 3"), 3);
    Add(Template("on path 7 with hit points", 5), 7);
    Add(Template("path number out of range"), 9);
    // Added without Add, so the path list is one entry shorter than the template list; the enemy
    // must then keep its own path.
    spawner->waves.enemyTemplate.push_back(Template("no path number"));
    spawner->timeSpawn = 0.1f;
    wave->SetActive(true);
    world.StepSeconds(1.5);

    ASSERT_EQ(released.size(), 4u);
    struct Expected {
        const std::vector<ObjectRef>& path;
        int heath;
    };
    const std::vector<ObjectRef> own{ownPath};
    // The second template brings 5 hit points and keeps them, while the others have 0 and take the
    // spawner's 8. The path number 9 matches no list, so that enemy stays on its own path.
    const Expected expected[] = {{spawner->waypoints3, 8}, {spawner->waypoints7, 5}, {own, 8}, {own, 8}};
    for (std::size_t k = 0; k < released.size(); ++k) {
        SCOPED_TRACE(released[k].name);
        MoveEnemy& mover = Mover(released[k]);
        EXPECT_EQ(mover.waypoints, expected[k].path);
        EXPECT_EQ(mover.Heath, expected[k].heath) << "HeathChicken only replaces 0";
        EXPECT_FLOAT_EQ(mover.speed, 2.5f);
        EXPECT_EQ(released[k].enemy->transform().parent(), &house->transform());
    }
}

TEST_F(SpawnChickenTest, AnEnemyAppearsOnItsPathsFirstPoint) {
    // Seen at the origin for one frame, it could take bullets or the ship there.
    house->transform().SetPosition({0.3f, 0, 0});
    // With the house shifted by 0.3, a path point wrongly used as a local position would put the
    // enemy at x -3.3 instead of -3.6.
    spawner->waypoints3[0]->transform().SetPosition({-3.6f, 1.4f, 0});
    const Vector3 own{1, 6, 0};
    Add(Template("on path 3", 0, false, false, own), 3);
    Add(Template("without a path", 0, false, false, own), 9);
    spawner->timeSpawn = 0.1f;
    wave->SetActive(true);
    world.StepSeconds(1);

    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0].position, Vector3(-3.6f, 1.4f, 0));
    EXPECT_EQ(released[0].enemy->transform().position(), Vector3(-3.6f, 1.4f, 0))
        << "still there in the house";
    EXPECT_EQ(released[1].position, own) << "the template's own position";
}

// The spawner's flags are added to those of the template: its unset loop leaves the first enemy
// looping, and its huntAlone reaches both enemies.
TEST_F(SpawnChickenTest, SwitchesLoopAndHuntAloneOnButNeverOff) {
    Add(Template("loops already", 1, true, false), 1);
    Add(Template("plain"), 1);
    spawner->huntAlone = true;
    spawner->timeSpawn = 0.1f;
    wave->SetActive(true);
    world.StepSeconds(1);

    ASSERT_EQ(released.size(), 2u);
    EXPECT_TRUE(Mover(released[0]).loop) << "a spawner without loop leaves it on";
    EXPECT_FALSE(Mover(released[1]).loop);
    EXPECT_TRUE(Mover(released[0]).huntAlone);
    EXPECT_TRUE(Mover(released[1]).huntAlone);
}

TEST_F(SpawnChickenTest, OnlyTheLastSpawnerFinishesTheWave) {
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "last spawner" : "other spawner");
        released.clear();
        // Both passes share one spawner and one driver, so the flag and the lists have to be reset
        // or the first pass would leak into the second.
        driver->spawnedAll = false;
        spawner->lastSpawnChicken = last;
        spawner->waves = {};
        Add(Template("a"), 1);
        Add(Template("b"), 2);
        wave->SetActive(true);
        // The releases fall at about 0.5 s and 1.5 s, so after one second exactly one enemy is out
        // and the wave is still unfinished.
        world.StepSeconds(1.0);
        ASSERT_EQ(released.size(), 1u);
        EXPECT_FALSE(driver->spawnedAll) << "not before the last release";
        world.StepSeconds(1.0);
        ASSERT_EQ(released.size(), 2u);

        EXPECT_EQ(driver->spawnedAll, last);
        EXPECT_FALSE(Mover(released[0]).lastSpawnChicken);
        // Only the final enemy of the last spawner carries the mark; the one released before it
        // never does.
        EXPECT_EQ(Mover(released[1]).lastSpawnChicken, last);
        if (last) {
            EXPECT_EQ(flock->chicken[0], ObjectRef(released[0].enemy)) << "the flock collected the formation";
            EXPECT_EQ(flock->chicken[1], ObjectRef(released[1].enemy));
        }
        wave->SetActive(false);
        for (const Released& r : released) GameObject::Destroy(r.enemy);
        // The step lets the destruction take effect. The logged pointers are stale from here on,
        // and the next pass clears them first.
        world.Step();
    }
}

TEST_F(SpawnChickenTest, ReEnablingStartsOverFromTheFirstTemplate) {
    Add(Template("first"), 1);
    Add(Template("second"), 1);
    wave->SetActive(true);
    world.StepSeconds(0.75);
    ASSERT_EQ(released.size(), 1u);
    wave->SetActive(false);
    world.StepSeconds(2);
    EXPECT_EQ(released.size(), 1u) << "an inactive spawner releases nothing";
    wave->SetActive(true);
    // After the restart the releases come at about 0.5 s and 1.5 s again. A spawner that resumed
    // where it stopped would give "second" next, not "first".
    world.StepSeconds(1.75);
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[1].name, "first");
    EXPECT_EQ(released[2].name, "second");
}

TEST_F(SpawnChickenTest, AMissingTemplateIsSkippedAndTheWaveStillFinishes) {
    spawner->lastSpawnChicken = true;
    Add(Template("first"), 1);
    // The gap is the last entry on purpose: the wave must be reported complete even though no
    // enemy is released for it.
    Add(nullptr, 1);
    spawner->timeSpawn = 0.1f;
    wave->SetActive(true);
    world.StepSeconds(1);
    EXPECT_EQ(released.size(), 1u);
    EXPECT_TRUE(driver->spawnedAll);
}

}  // namespace
}  // namespace henstorm::test
