/*
 * Checks that the play scenes named in the shipped build list hold together as data, by loading
 * each one into a test world and looking at its objects without playing it. The build list
 * supplies the test parameters, so the parameterized checks run once for each matching scene. The
 * fixture loads the scene anew for each check, and the checks start from objects found by name and
 * follow their components and references to waves, paths, clips and bosses. A separate plain test
 * guards the list itself, since a scene absent from it would simply never be checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "gameplay/BossShot.h"
#include "gameplay/BulletBossControl.h"
#include "gameplay/ChickenControl.h"
#include "gameplay/GameManagerBehavior.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MoveEnemy.h"
#include "gameplay/Player.h"
#include "gameplay/SpawnChicken.h"
#include "gameplay/WaitBossBeginGun.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// The play scenes of the build list: the levels ("Level" and a number) and the endless scene.
std::vector<std::string> PlayScenesInBuildList() {
    // The parse is told not to throw: a missing or malformed file gives a discarded value, which
    // is no object, so the function returns an empty list.
    std::ifstream in(std::string(HENSTORM_ASSET_DIR) + "/scenes/build.json");
    const nlohmann::json build = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> scenes;
    if (!build.is_object() || !build["scenes"].is_array()) return scenes;
    // The whole name must match, so "Level12" and "Endless" pass while "Level" or "Level1b" do
    // not. What passes holds only letters and digits, which also makes it valid as a GoogleTest
    // name suffix.
    for (const auto& name : build["scenes"])
        if (name.is_string() && std::regex_match(name.get<std::string>(), std::regex("Level[0-9]+|Endless")))
            scenes.push_back(name);
    return scenes;
}

// The shipped play scenes, as tools/levels/make_levels.py writes them: they load, and they hold what
// the game looks up by name, tag and position.
class PlaySceneDataTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        world = test::TestWorld::WithModules(HENSTORM_ASSET_DIR, 1, true);
        world->UseSettings(store);
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no check runs on a scene
        // that did not load.
        ASSERT_TRUE(world->LoadScene(GetParam(), &error)) << error;
    }
    void TearDown() override { world.reset(); }

    GameObject& Named(const char* name) {
        GameObject* object = (*world)->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    // Declared before the world, which is handed this store in SetUp: members are destroyed in
    // reverse order, so the store outlives the world even without the reset in TearDown.
    SettingsStore store;
    std::unique_ptr<test::TestWorld> world;
};

// The time of a spawner's final release: the first comes at timeBeginWaves and each later one
// timeSpawn after it, so n enemies have n - 1 gaps. With a start of 2, five enemies and a spacing
// of 0.5 the result is 2 + 4 * 0.5 = 4. The count is turned into a float before the subtraction,
// so an empty list gives -1 gaps instead of wrapping round.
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
        // The maximum over the whole wave has to be known before the second loop can judge the
        // flagged spawner.
        for (SpawnChicken* spawner : spawners) latest = std::max(latest, LastRelease(*spawner));
        for (SpawnChicken* spawner : spawners) {
            const Wave& w = spawner->waves;
            // The two lists are parallel: entry i pairs an enemy with the number of its path.
            // Equal sizes are asserted because the loop below indexes both with one counter.
            ASSERT_EQ(w.enemyTemplate.size(), w.numberWave.size());
            for (std::size_t i = 0; i < w.numberWave.size(); ++i) {
                EXPECT_NE(w.enemyTemplate[i], nullptr);
                const std::vector<ObjectRef>* path = spawner->PathFor(w.numberWave[i]);
                ASSERT_NE(path, nullptr) << "path " << w.numberWave[i];
                EXPECT_GE(path->size(), 2u);
            }
            if (spawner->lastSpawnChicken) {
                ++lastOnes;
                // Exact float equality works because both sides come from the same function on the
                // same values. A tie is accepted: with releases ending at 4, 6 and 6, either of
                // the last two may carry the flag.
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
    // Guards the GetChild(5) below: indices start at zero, so the banner is the sixth child and
    // its place among its siblings matters as much as its name.
    ASSERT_GT(canvas.transform().childCount(), 5u);
    const GameObject& banner = canvas.transform().GetChild(5)->gameObject();
    EXPECT_EQ(banner.name(), "GoodLuck");
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_NE((*world)->FindWithTag("Finish"), nullptr) << "coins fly to the counter";

    GameObject& ship = Named("Player");
    EXPECT_TRUE(ship.CompareTag("Player"));
    auto* player = ship.GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    // Fatal, because the loop below indexes three guns; only the first may be active at the start.
    ASSERT_EQ(player->StypeGun.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(player->StypeGun[i]->activeSelf(), i == 0) << "gun " << i;
    EXPECT_TRUE(player->SaveZone && player->FlyPower && player->PauseObj);
}

TEST_P(PlaySceneDataTest, SoundPlayersHaveEveryClip) {
    auto* music = Named("Music").GetComponent<Music>();
    ASSERT_NE(music, nullptr);
    // The sizes are not fatal, so a wrong count still lets the loop report missing clips.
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

// Every boss the scene's spawners release: it arms its controller, whose attacks fire known patterns
// from it, and its bar takes its measure.
TEST_P(PlaySceneDataTest, BossesAreWiredToTheirGunsAndBar) {
    auto* driver = Named("LevelManager").GetComponent<LevelManager>();
    ASSERT_NE(driver, nullptr);
    for (const ObjectRef& wave : driver->Level) {
        std::vector<SpawnChicken*> spawners;
        wave->GetComponentsInChildren(spawners, true);
        for (SpawnChicken* spawner : spawners)
            for (const Prefab* enemy : spawner->waves.enemyTemplate) {
                // A null entry becomes a null instance, so the assertion reports it before
                // anything is dereferenced. Enemies that are not bosses are checked only for being
                // instantiated.
                GameObject* instance = enemy ? enemy->Instantiate(world->world(), {0, 9, 0}) : nullptr;
                ASSERT_NE(instance, nullptr);
                if (instance->CompareTag("boss")) {
                    SCOPED_TRACE(enemy->name());
                    auto* arming = instance->GetComponent<WaitBossBeginGun>();
                    ASSERT_TRUE(arming && arming->shotBoss);
                    auto* guns = arming->shotBoss->GetComponent<BulletBossControl>();
                    ASSERT_NE(guns, nullptr);
                    EXPECT_FALSE(arming->shotBoss->activeSelf());
                    ASSERT_FALSE(guns->Level.empty());
                    for (const ObjectRef& attack : guns->Level) {
                        auto* shot = attack->GetComponent<BossShot>();
                        ASSERT_NE(shot, nullptr);
                        EXPECT_GE(shot->valueStypeGun, 1);
                        EXPECT_LE(shot->valueStypeGun, 14);
                        // Compared with this instance and not with the prefab: the references
                        // inside an attack must lead to the copy just made, or it would not belong
                        // to the boss that fires it.
                        EXPECT_EQ(shot->Boss.Get(), instance);
                        EXPECT_EQ(shot->bulletBossControl.Get(), arming->shotBoss.Get());
                        EXPECT_NE(shot->bulletTemplate, nullptr);
                    }
                    const HealthBar* bar = instance->GetComponentInChildren<HealthBar>();
                    ASSERT_NE(bar, nullptr);
                    EXPECT_TRUE(bar->gameObject().CompareTag("heathboss"))
                        << "a kill hides the bar by its tag";
                    EXPECT_GT(instance->GetComponent<MoveEnemy>()->Heath, 0);
                }
                GameObject::Destroy(instance);
            }
    }
}

TEST_P(PlaySceneDataTest, TheLevelNumberIsTheScenesOwn) {
    auto* manager = Named("GameManager").GetComponent<GameManagerBehavior>();
    ASSERT_NE(manager, nullptr);
    if (GetParam() == "Endless") {
        // Not a level: no end screen may store a level's progress for it; and not 0, which stops play.
        EXPECT_NE(manager->scenesValue, 0);
        // Together with the check above this leaves only negative numbers: -1 passes, 0 and 1
        // fail.
        EXPECT_LT(manager->scenesValue, 1);
    } else {
        // Rebuilding the name from the number also rejects leading zeros: a scene called "Level07"
        // with the value 7 gives "Level7" and fails.
        EXPECT_EQ("Level" + std::to_string(manager->scenesValue), GetParam());
    }
}

// The scene name becomes the test's suffix, so a failure names its scene. GoogleTest requires
// these suffixes to be unique, so a scene may stand in the build list only once.
INSTANTIATE_TEST_SUITE_P(Scenes, PlaySceneDataTest, testing::ValuesIn(PlayScenesInBuildList()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Without this test an unreadable or shortened build list would go unnoticed, as the parameterized
// tests would just have fewer scenes to run on. Levels above 23 are allowed and do not fail it.
TEST(PlaySceneList, HoldsEveryLevelAndTheEndlessScene) {
    const std::vector<std::string> scenes = PlayScenesInBuildList();
    for (int level = 1; level <= 23; ++level)
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Level" + std::to_string(level)), scenes.end())
            << level;
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Endless"), scenes.end());
}

}  // namespace
}  // namespace henstorm
