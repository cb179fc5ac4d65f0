/*
 * Drives the pause panel's buttons and checks the scene, time scale, pause flag and game state
 * that follow. The fixture builds a small set of empty scenes, then opens the panel by hand in the
 * state a pause leaves behind. The tests press a button, check what changes at once, and step a
 * frame before reading the scene. The pause flag and the time scale are static state, so
 * OpenInLevel1 sets both again whenever it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "RunFixture.h"
#include "gameplay/PauseInGame.h"
#include "gameplay/PlayScenes.h"
#include "platform/ui/Button.h"
#include "support/CodeScenes.h"

namespace henstorm::test {
namespace {

// A paused play scene whose panel has all four buttons; "Main" and "Map_Level" can be loaded.
class PauseInGameTest : public RunFixture {
protected:
    PauseInGameTest() {
        auto scenes = std::make_unique<CodeScenes>();
        scenes->scenes = {{"Level1", [](World&) {}}, {"Main", [](World&) {}}, {"Map_Level", [](World&) {}}};
        // The scene source has to be in place before OpenInLevel1, which loads from it.
        world->SetSceneSource(std::move(scenes));
        OpenInLevel1();
    }

    // Loads "Level1" and opens its pause panel, as the pause button leaves it.
    void OpenInLevel1() {
        world.LoadScene("Level1");
        // Created inactive, so the panel and button references are filled in before PauseInGame
        // runs its first frame.
        panel = &world->CreateObject("PausePanel", nullptr, false);
        pause = &panel->AddComponent<PauseInGame>();
        pause->panel_Pause = panel;
        for (ComponentRef<Button>* button :
             {&pause->btn_Resume, &pause->btn_Home, &pause->btn_Quit, &pause->btn_BackHome})
            *button = &world->CreateObject("button", panel).AddComponent<Button>();
        PlayScenes::CheckPaused = 1;
        Time::SetTimeScale(0);
        panel->SetActive(true);
        world.Step();  // the panel's first frame binds its buttons
    }

    // A scene asked for by a button is checked only after a frame has run.
    std::string SceneAfterAFrame() {
        world.Step();
        return world->activeScene().name;
    }

    // Both pointers are replaced by each OpenInLevel1; earlier values belong to a panel of the
    // scene that was left.
    GameObject* panel = nullptr;
    PauseInGame* pause = nullptr;
};

TEST_F(PauseInGameTest, LeavingLandsWhereTheModeSaysWithTheGameRunningAgain) {
    struct Case {
        const char* name;
        GameState state;
        // A pointer to member lets the table name a button before the panel that owns it exists.
        ComponentRef<Button> PauseInGame::*button;
        const char* scene;
        GameState stateAfter;
    };
    const Case cases[] = {
        {"home from a level", GameState::AdventureScene, &PauseInGame::btn_Home, "Map_Level",
         GameState::BeforeStart},
        {"home from endless", GameState::EndlessScene, &PauseInGame::btn_Home, "Main", GameState::HomeScene},
        {"back home from a level", GameState::AdventureScene, &PauseInGame::btn_BackHome, "Main",
         GameState::AdventureScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left Level1, so a fresh panel is needed.
        OpenInLevel1();
        tracker->gameState = c.state;
        (pause->*c.button)->Press();
        EXPECT_EQ(PlayScenes::CheckPaused, 0);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        Time::SetTimeScale(0.5f);  // the finger lifted off the button, as the ship sees it this frame
        EXPECT_EQ(SceneAfterAFrame(), c.scene);
        EXPECT_EQ(Time::timeScale(), 1.0f) << "the next scene starts at full speed";
        EXPECT_EQ(tracker->gameState, c.stateAfter);
    }
}

// BeforeStart is neither of the two play modes in the table above, so Home picks no destination.
TEST_F(PauseInGameTest, HomeOutsideAPlaySceneOnlyLetsTheGameRun) {
    tracker->gameState = GameState::BeforeStart;
    pause->btn_Home->Press();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(SceneAfterAFrame(), "Level1");
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(PauseInGameTest, TheRankingButtonLeavesThePanelOpenAndTheGameFrozen) {
    pause->btn_Quit->Press();
    EXPECT_EQ(SceneAfterAFrame(), "Level1");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(PlayScenes::CheckPaused, 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace henstorm::test
