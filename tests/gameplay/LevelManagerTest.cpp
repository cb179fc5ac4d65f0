/*
 * Steps a LevelManager through a level by simulated time and checks when it opens a wave, moves on
 * or declares victory. The tests set `spawnedAll` on the driver by hand, and the driver answers by
 * raising the manager's wave number, pausing, then swapping the active wave object. Results are
 * read from three places: the manager's counters and labels, the driver's own fields and the
 * active flags of the waves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunFixture.h"
#include "gameplay/LevelManager.h"

namespace henstorm::test {
namespace {

// A level of three inactive waves, a live ship and a driver; the waves have no spawners, so the
// tests play the last spawner by setting `spawnedAll` and make enemies as tagged objects.
class LevelManagerTest : public RunFixture {
protected:
    LevelManagerTest() : manager(Manager(5, GameState::AdventureScene)) {
        ship = &world->CreateObject("Player");
        // Stays inactive until `Level` is filled, so the driver cannot start on an empty level.
        GameObject& driverObject = world->CreateObject("LevelManager", nullptr, false);
        driver = &driverObject.AddComponent<LevelManager>();
        for (int i = 0; i < 3; ++i) {
            waves.push_back(&world->CreateObject("wave", nullptr, false));
            driver->Level.push_back(waves.back());
        }
        driverObject.SetActive(true);
    }

    GameObject& Enemy(const char* tag) {
        GameObject& enemy = world->CreateObject("enemy");
        enemy.SetTag(tag);
        return enemy;
    }
    // The wave on stage is fully released and has no enemy left.
    void ReleaseAll() { driver->spawnedAll = true; }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (GameObject* wave : waves) active.push_back(wave->activeSelf());
        return active;
    }

    GameManagerBehavior& manager;
    GameObject* ship = nullptr;
    LevelManager* driver = nullptr;
    std::vector<GameObject*> waves;
};

TEST_F(LevelManagerTest, RunsTheWavesInOrderAndWinsAfterTheLastWithoutAPause) {
    world.Step();
    EXPECT_EQ(manager.maxwave, 3);
    EXPECT_EQ(manager.wave, 0);
    EXPECT_EQ(manager.waveLabel->text, "WAVE 1");
    // Waits of 2.9 s and then 0.2 s bracket the 3.0 s pause from both sides without depending on
    // the exact frame in which it ends.
    world.StepSeconds(2.9);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false})) << "3.0 s before the first wave";
    world.StepSeconds(0.2);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));

    // `next` is the index of the wave about to open. The manager's number rises as soon as the old
    // wave is cleared, while level_current follows only after the pause, so the two differ by one
    // in between.
    for (int next = 1; next < 3; ++next) {
        SCOPED_TRACE(next);
        ReleaseAll();
        world.Step();
        EXPECT_EQ(manager.wave, next);
        EXPECT_EQ(driver->count, 1);
        EXPECT_EQ(Shown(manager.finalwave), next == 2) << "the last wave shows the final banner";
        world.StepSeconds(2.9);
        EXPECT_EQ(driver->level_current, next - 1) << "3.0 s between two waves";
        world.StepSeconds(0.2);
        EXPECT_EQ(driver->level_current, next);
        EXPECT_TRUE(waves[next]->activeSelf());
        EXPECT_FALSE(waves[next - 1]->activeSelf());
        // Both fields must be reset for the new wave: a leftover `spawnedAll` would let it count
        // as cleared at once, and `count` marks that a clear has already been handled.
        EXPECT_FALSE(driver->spawnedAll);
        EXPECT_EQ(driver->count, 0);
    }

    ReleaseAll();
    world.Step();
    EXPECT_EQ(manager.wave, 3);
    EXPECT_EQ(manager.runResult(), GameManagerBehavior::RunResult::Victory);
    // Longer than the pause between waves, so a wrongly scheduled next wave would show up here.
    world.StepSeconds(5);
    EXPECT_EQ(driver->level_current, 2) << "no next wave after the last";
    EXPECT_EQ(driver->count, 1);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true}));
}

TEST_F(LevelManagerTest, AWaveStaysOpenUntilReleasedAndEmptyWithTheShipAlive) {
    // Passes the opening 3.0 s pause, so the first wave is on stage before conditions are tried.
    world.StepSeconds(3.1);
    struct Blocker {
        const char* what;
        bool spawnedAll;
        const char* enemyTag;  // nullptr: none
        bool shipAlive;
    };
    // Each case breaks one condition for clearing the wave and leaves the others met.
    for (const Blocker& b :
         {Blocker{"not fully released", false, nullptr, true}, Blocker{"an enemy left", true, "enemy", true},
          Blocker{"a boss left", true, "boss", true}, Blocker{"the ship destroyed", true, nullptr, false}}) {
        SCOPED_TRACE(b.what);
        driver->spawnedAll = b.spawnedAll;
        GameObject* enemy = b.enemyTag ? &Enemy(b.enemyTag) : nullptr;
        ship->SetActive(b.shipAlive);
        world.StepSeconds(1);
        EXPECT_EQ(manager.wave, 0);
        EXPECT_EQ(driver->count, 0);
        if (enemy) GameObject::Destroy(enemy);
        ship->SetActive(true);
        // Withdrawn before the next step: with the blocker gone, a `spawnedAll` still true would
        // clear the wave here and spoil the following case.
        driver->spawnedAll = false;
        world.Step();
    }
    ReleaseAll();
    world.Step();
    EXPECT_EQ(manager.wave, 1);
}

TEST_F(LevelManagerTest, ALevelWithOneWaveWinsWhenItIsCleared) {
    // Works because no frame has run yet; the wave total is expected to be taken on the first
    // step, giving 1 instead of 3.
    driver->Level.resize(1);
    world.Step();
    EXPECT_EQ(manager.maxwave, 1);
    EXPECT_TRUE(Shown(manager.finalwave));
    EXPECT_FALSE(Shown(manager.waveLabel));
    world.StepSeconds(3.1);
    ReleaseAll();
    world.Step();
    EXPECT_TRUE(manager.gameOver);
    EXPECT_EQ(manager.runResult(), GameManagerBehavior::RunResult::Victory);
}

}  // namespace
}  // namespace henstorm::test
