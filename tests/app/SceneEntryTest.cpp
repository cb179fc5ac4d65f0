/*
 * Calls EnterAsPlayer with scene names and checks the game state it leaves in the tracking
 * controller. The call receives only a name, so the tracker has to exist in the world beforehand.
 */
#include <gtest/gtest.h>

#include "app/SceneEntry.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

struct EntryCase {
    const char* scene;
    GameState expected;
};

class SceneEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(SceneEntryTest, SetsTheTrackerAsTheGamesButtonsWould) {
    test::TestWorld world;
    auto& tracker = world->CreateObject("TrackingSceneController").AddComponent<TrackingSceneController>();
    // The starting state is also what the last four rows expect: those names leave the tracker at
    // BeforeStart.
    tracker.gameState = GameState::BeforeStart;
    SceneEntry::EnterAsPlayer(GetParam().scene);
    EXPECT_EQ(tracker.gameState, GetParam().expected);
}

// Case does not matter, as `level23` shows. A level name must end in its number: `Level` has none,
// and `Level2b` carries on after it.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneEntryTest,
                         testing::Values(EntryCase{"Level1", GameState::AdventureScene},
                                         EntryCase{"level23", GameState::AdventureScene},
                                         EntryCase{"Endless", GameState::EndlessScene},
                                         EntryCase{"Main", GameState::BeforeStart},
                                         EntryCase{"Level", GameState::BeforeStart},
                                         EntryCase{"Level2b", GameState::BeforeStart},
                                         EntryCase{"Testbed", GameState::BeforeStart}));

TEST(SceneEntry, DoesNothingWithoutATracker) {
    test::TestWorld world;
    // Confirms that no tracker is left over from an earlier test; the call then only has to
    // return.
    EXPECT_EQ(TrackingSceneController::THIS, nullptr);
    SceneEntry::EnterAsPlayer("Level1");
}

}  // namespace
}  // namespace henstorm
