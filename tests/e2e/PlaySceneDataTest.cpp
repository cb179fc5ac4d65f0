#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/ChickenControl.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Player.h"
#include "gameplay/SpawnChicken.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// The shipped play scenes, as tools/levels/make_levels.py writes them: they load, and they hold what
// the game looks up by name, tag and position.
class PlaySceneDataTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        world = test::TestWorld::WithModules(HENSTORM_ASSET_DIR, 1, true);
        world->UseSettings(store);
        std::string error;
        ASSERT_TRUE(world->LoadScene(GetParam(), &error)) << error;
    }
    void TearDown() override { world.reset(); }

    GameObject& Named(const char* name) {
        GameObject* object = (*world)->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    SettingsStore store;
    std::unique_ptr<test::TestWorld> world;
};

float LastRelease(const SpawnChicken& spawner) {
    const auto count = static_cast<float>(spawner.waves.enemyTemplate.size());
    return spawner.timeBeginWaves + (count - 1) * spawner.timeSpawn;
}

TEST_P(PlaySceneDataTest, WavesAreInactiveAndEndWithOneLastSpawner) {
    auto* driver = Named("LevelManager").GetComponent<LevelManager>();
    ASSERT_NE(driver, nullptr);
    ASSERT_FALSE(driver->Level.empty());
    for (const ObjectRef& wave : driver->Level) {
        ASSERT_TRUE(wave);
        SCOPED_TRACE(wave->name());
        EXPECT_FALSE(wave->activeSelf());
        EXPECT_NE(wave->GetComponent<ChickenControl>(), nullptr);
        std::vector<SpawnChicken*> spawners;
        wave->GetComponentsInChildren(spawners, true);
        ASSERT_FALSE(spawners.empty());
        int lastOnes = 0;
        float latest = 0;
        for (SpawnChicken* spawner : spawners) latest = std::max(latest, LastRelease(*spawner));
        for (SpawnChicken* spawner : spawners) {
            const Wave& w = spawner->waves;
            ASSERT_EQ(w.enemyTemplate.size(), w.numberWave.size());
            for (std::size_t i = 0; i < w.numberWave.size(); ++i) {
                EXPECT_NE(w.enemyTemplate[i], nullptr);
                const std::vector<ObjectRef>* path = spawner->PathFor(w.numberWave[i]);
                ASSERT_NE(path, nullptr) << "path " << w.numberWave[i];
                EXPECT_GE(path->size(), 2u);
            }
            if (spawner->lastSpawnChicken) {
                ++lastOnes;
                EXPECT_EQ(LastRelease(*spawner), latest) << "the last spawner must release last";
            }
        }
        EXPECT_EQ(lastOnes, 1);
    }
}

TEST_P(PlaySceneDataTest, HoldsWhatTheGameFindsByName) {
    Named("GameManager");
    GameObject& house = Named("ChickenHouse");
    EXPECT_EQ(house.transform().childCount(), 0u) << "the container holds only spawned enemies";
    Animator* sway = house.GetComponent<Animator>();
    ASSERT_NE(sway, nullptr);
    EXPECT_FALSE(sway->GetBool("move"));

    GameObject& canvas = Named("Canvas");
    ASSERT_GT(canvas.transform().childCount(), 5u);
    const GameObject& banner = canvas.transform().GetChild(5)->gameObject();
    EXPECT_EQ(banner.name(), "GoodLuck");
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_NE((*world)->FindWithTag("Finish"), nullptr) << "coins fly to the counter";

    GameObject& ship = Named("Player");
    EXPECT_TRUE(ship.CompareTag("Player"));
    auto* player = ship.GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->StypeGun.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(player->StypeGun[i]->activeSelf(), i == 0) << "gun " << i;
    EXPECT_TRUE(player->SaveZone && player->FlyPower && player->PauseObj);
}

TEST_P(PlaySceneDataTest, SoundPlayersHaveEveryClip) {
    auto* music = Named("Music").GetComponent<Music>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->music.size(), 6u);
    for (const AudioClip* clip : music->music) EXPECT_NE(clip, nullptr);
    auto* fx = Named("FXSound").GetComponent<FXSound>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->SoundGun);
    EXPECT_EQ(fx->ChickenDie.size(), 3u);
    EXPECT_EQ(fx->PlayerDie.size(), 3u);
    EXPECT_EQ(fx->coinPickup.size(), 2u);
    EXPECT_EQ(fx->RandomCoins.size(), 5u);
    EXPECT_EQ(fx->BossDie.size(), 4u);
    for (const AudioClip* clip : {fx->ButtonClick, fx->PlayerGetItem, fx->PlayerGun1, fx->PlayerGun2,
                                  fx->PlayerGun3, fx->BonusTime, fx->StoneDestruction, fx->PlayerWin})
        EXPECT_NE(clip, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlaySceneDataTest, testing::Values("Level1", "Level2", "Level3", "Endless"));

}  // namespace
}  // namespace henstorm
