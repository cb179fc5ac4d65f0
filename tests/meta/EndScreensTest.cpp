/*
 * Drives the victory and failure panels of a run that is already over and checks their figures,
 * payments, records, revive and exits. The fixture builds a closed panel by hand, a test opens it
 * with SetActive(true), and world steps then play the count-up frame by frame. Coins and the
 * completed level are checked right after opening, while the best score is checked after the count
 * has run. Results are read from the labels, from the settings store shared with the run fixture,
 * and from static flags on LevelManager and AllServicesControls.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/RunFixture.h"
#include "meta/AllServicesControls.h"
#include "meta/LevelFailedUIController.h"
#include "meta/Victory.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "support/CodeScenes.h"

namespace henstorm::test {
namespace {

// A play scene whose run has ended with score S after T seconds, and its two end panels (closed),
// each with its figures on inactive labels reading "0" and its buttons. "Main" and "Map_Level" load.
class EndScreensTest : public RunFixture {
protected:
    EndScreensTest() {
        auto scenes = std::make_unique<CodeScenes>();
        // The scenes build nothing, so whatever a test finds after a load it made itself. Level3
        // comes first and is therefore the scene that LoadSceneNow(0) opens.
        scenes->scenes = {{"Level3", [](World&) {}}, {"Main", [](World&) {}}, {"Map_Level", [](World&) {}}};
        world->SetSceneSource(std::move(scenes));
        auto scripted = std::make_unique<ScriptedInput>();
        // The raw pointer is taken before ownership moves into the input module; it stays usable
        // as long as the world keeps that module.
        keys = scripted.get();
        world->AddModule(std::make_unique<InputModule>(std::move(scripted)));
        world->LoadSceneNow(0);
        shop = &world->CreateObject("BeforePlay", nullptr, false);
        ship = &world->CreateObject("Player", nullptr, false);
    }

    // Puts the run manager into its finished state directly, without playing a level, so S and T
    // are exactly the figures the panel starts from.
    GameManagerBehavior& Ended(int level, GameState state, int S, int T) {
        GameManagerBehavior& manager = Manager(level, state);
        manager.gameOver = true;
        manager.score = S;
        manager.time = T;
        return manager;
    }

    // The label starts inactive, so Shown tells whether the count has reached its stage, and its
    // "0" lets Value parse it before then.
    ComponentRef<Text> Figure(GameObject& panel, const char* name) {
        Text& text = world->CreateObject(name, &panel, false).AddComponent<Text>();
        text.text = "0";
        return &text;
    }
    ComponentRef<Button> Press(GameObject& panel, const char* name) {
        return &world->CreateObject(name, &panel).AddComponent<Button>();
    }

    // The panel stays inactive while its references are wired, so the code that runs on opening
    // finds them set. The caller opens it.
    Victory& VictoryPanel() {
        GameObject& panel = world->CreateObject("VictoryPanel", nullptr, false);
        Victory& v = panel.AddComponent<Victory>();
        v.text_Score = Figure(panel, "score");
        v.text_Time = Figure(panel, "time");
        v.text_Bonus = Figure(panel, "bonus");
        v.text_Total = Figure(panel, "total");
        v.text_HighScore = Figure(panel, "best");
        v.text_GOLD = Figure(panel, "gold");
        v.btn_Replay = Press(panel, "replay");
        v.btn_Next = Press(panel, "next");
        v.btn_Back = Press(panel, "back");
        v.panel_Victory = &panel;
        v.panel_BeforePlay = shop;
        return v;
    }

    LevelFailedUIController& FailurePanel() {
        GameObject& panel = world->CreateObject("FailurePanel", nullptr, false);
        auto& f = panel.AddComponent<LevelFailedUIController>();
        f.text_Score = Figure(panel, "score");
        f.text_Time = Figure(panel, "time");
        f.text_Bonus = Figure(panel, "bonus");
        f.text_Total = Figure(panel, "total");
        f.text_HighScore = Figure(panel, "best");
        f.btn_Replay = Press(panel, "replay");
        f.btn_Back = Press(panel, "back");
        // Both fields refer to one button: a press through btn_TakeHeath and a look at
        // TakeHeathBtn concern the same object.
        f.btn_TakeHeath = f.TakeHeathBtn = Press(panel, "revive");
        f.panel_LevelFailedUIController = &panel;
        f.panel_BeforePlay = shop;
        f.Player_Ingame = ship;
        return f;
    }

    // std::stoi throws on text that does not start with a number, so this suits the figure labels
    // alone.
    static int Value(const ComponentRef<Text>& label) { return std::stoi(label->text); }

    GameObject* shop = nullptr;
    GameObject* ship = nullptr;
    ScriptedInput* keys = nullptr;
};

TEST_F(EndScreensTest, VictoryCountsEachFigureUpInItsStepsAndKeepsTheBest) {
    Ended(3, GameState::AdventureScene, 5400, 100);
    store.SetInt("Coins", 100);
    Victory& v = VictoryPanel();
    v.gameObject().SetActive(true);
    // No frame has passed yet: the totals, the coins and the completed level are settled by
    // opening the panel. The total is 5400 + 4400 = 9800. The coins come from the score and not
    // the total: five full thousands at five coins make 25, and 100 + 25 = 125.
    EXPECT_EQ(v.bonusScore, 4400);
    EXPECT_EQ(v.totalScore, 9800);
    EXPECT_EQ(v.GOLDbonus, 25);
    EXPECT_EQ(store.GetInt("Coins"), 125) << "the score bonus is paid when the panel opens";
    EXPECT_EQ(store.GetInt("LevelCompleted"), 3);

    world.Step();
    // The score takes 50 frames, so a step is 5400 / 50 = 108. The next stage starts one frame
    // after the last step, which is why the time label is still hidden at frame 50.
    EXPECT_EQ(Value(v.text_Score), 108);
    world.Step(49);
    EXPECT_EQ(Value(v.text_Score), 5400);
    EXPECT_FALSE(Shown(v.text_Time));
    world.Step();
    EXPECT_TRUE(Shown(v.text_Time));
    // The time also takes 50 frames: 100 / 50 = 2 a step.
    EXPECT_EQ(Value(v.text_Time), 2);
    world.Step(49);
    EXPECT_EQ(Value(v.text_Time), 100);
    world.Step();
    // The bonus steps by 4400 / 50 = 88, while the time label drops by its own step, from 100 to
    // 98.
    EXPECT_EQ(Value(v.text_Bonus), 88);
    EXPECT_EQ(Value(v.text_Time), 98) << "the time counts back during the bonus";
    world.Step(49);
    EXPECT_EQ(Value(v.text_Bonus), 4400);
    // 90 steps reach 9720 and the 91st gives 9828. The label overshoots, but the record stored
    // below is the exact 9800.
    world.Step(91);  // the total in steps of 108 passes 9,800
    EXPECT_EQ(Value(v.text_Total), 9828);
    EXPECT_EQ(Value(v.text_Time), 100);
    // The gold rises by one a frame. It ends on frame 150 + 91 + 25 = 266, and the record is
    // written on frame 267.
    world.Step(25);
    EXPECT_EQ(Value(v.text_GOLD), 25);
    EXPECT_EQ(store.GetInt("HighScore_3"), 0) << "kept only in the last stage";
    world.Step();
    EXPECT_EQ(store.GetInt("HighScore_3"), 9800);
    EXPECT_EQ(store.GetInt("BestScoreAll"), 9800);
    EXPECT_EQ(v.text_HighScore->text, "9800");
}

TEST_F(EndScreensTest, VictoryRecordsTheLevelOnlyForwardsAndPaysFiveCoinsAThousandPoints) {
    struct Case {
        int completedBefore, level, score, completedAfter, bonus;
    };
    // 999 points pay nothing and 1000 pay 5; 54321 has 54 full thousands and pays 270. Winning
    // level 5 after level 7 leaves 7 stored, so replaying an old level does not lose progress.
    for (const Case& c : {Case{1, 3, 999, 3, 0}, Case{7, 5, 1000, 7, 5}, Case{0, 1, 30, 1, 0},
                          Case{22, 23, 54321, 23, 270}}) {
        SCOPED_TRACE(c.level);
        store.SetInt("LevelCompleted", c.completedBefore);
        store.SetInt("Coins", 0);
        Ended(c.level, GameState::AdventureScene, c.score, 10);
        VictoryPanel().gameObject().SetActive(true);
        EXPECT_EQ(store.GetInt("LevelCompleted"), c.completedAfter);
        EXPECT_EQ(store.GetInt("Coins"), c.bonus);
        // The finished manager and panel are removed before the next case builds its own under the
        // same names.
        for (const char* name : {"GameManager", "VictoryPanel"})
            if (GameObject* old = world->Find(name)) world->Destroy(*old);
        world.Step();
    }
}

TEST_F(EndScreensTest, AFailureWithoutScoreShowsTheTimeAndNoRecord) {
    // The stored 777 must not appear: with no score the final stage is not reached, and the label
    // keeps the "0" it was made with.
    store.SetInt("HighScore_3", 777);
    Ended(3, GameState::AdventureScene, 0, 30);
    LevelFailedUIController& f = FailurePanel();
    f.gameObject().SetActive(true);
    world.Step(200);
    EXPECT_EQ(Value(f.text_Time), 30);
    EXPECT_TRUE(Shown(f.text_Total));
    EXPECT_EQ(f.text_Total->text, "0");
    EXPECT_EQ(f.text_HighScore->text, "0") << "the final stage is never reached";
}

TEST_F(EndScreensTest, AFailureShowsTheLevelsBestAndInEndlessKeepsTheBestRun) {
    struct Case {
        GameState state;
        int level, score, storedBest;
        const char* shown;
        int bestScoreAll;
    };
    // A lost level shows its stored best and leaves BestScoreAll alone. In endless, 450 beats 300
    // and is shown, but loses to 9000. BestScoreAll still becomes 450 in that last case, because
    // it is compared with its own stored 0.
    for (const Case& c : {Case{GameState::AdventureScene, 3, 450, 9000, "9000", 0},
                          Case{GameState::EndlessScene, -1, 450, 300, "450", 450},
                          Case{GameState::EndlessScene, -1, 450, 9000, "9000", 450}}) {
        store.SetInt("HighScore_3", c.storedBest);
        store.SetInt("HighScoreEndless", c.storedBest);
        store.SetInt("BestScoreAll", 0);
        Ended(c.level, c.state, c.score, 12);
        LevelFailedUIController& f = FailurePanel();
        f.gameObject().SetActive(true);
        world.Step(200);
        EXPECT_EQ(Value(f.text_Total), c.score);
        EXPECT_EQ(f.text_HighScore->text, c.shown);
        EXPECT_EQ(store.GetInt("BestScoreAll"), c.bestScoreAll);
        EXPECT_EQ(store.GetInt("HighScore_3"), c.storedBest) << "a lost level never sets its record";
        // This ends the life of f as well, so its labels have to be checked before this line.
        for (const char* name : {"GameManager", "FailurePanel"}) world->Destroy(*world->Find(name));
        world.Step();
    }
}

TEST_F(EndScreensTest, TheBoughtShieldRevivesOnceForFreeAndTheSecondFailureOffersNoRevive) {
    LevelManager::CheckBuyHeath = 1;
    GameManagerBehavior& manager = Ended(3, GameState::AdventureScene, 2000, 40);
    LevelFailedUIController& f = FailurePanel();
    f.gameObject().SetActive(true);
    // A press needs at least one frame after opening, since the buttons are bound in the first
    // frame.
    world.Step(10);
    EXPECT_TRUE(f.TakeHeathBtn->interactable) << "the shield pays for the revive";
    f.btn_TakeHeath->Press();
    EXPECT_FALSE(f.gameObject().activeSelf());
    EXPECT_FALSE(manager.gameOver);
    EXPECT_TRUE(ship->activeSelf());
    EXPECT_EQ(ship->transform().position(), (Vector3{0, -3, 0}));
    EXPECT_EQ(LevelManager::CheckBuyHeath, 0);
    EXPECT_EQ(f.countTakeHeath, 1);
    // The figures are hidden again, so a second failure opens a panel that looks unused.
    EXPECT_FALSE(Shown(f.text_Score));

    // Ends the run again on the same panel, whose count of revives is already 1.
    manager.gameOver = true;
    f.gameObject().SetActive(true);
    world.Step();
    EXPECT_FALSE(f.btn_TakeHeath->gameObject().activeSelf()) << "one revive a scene";
}

TEST_F(EndScreensTest, WithoutAnAdOrTheShieldTheReviveIsRefused) {
    GameManagerBehavior& manager = Ended(3, GameState::AdventureScene, 2000, 40);
    LevelFailedUIController& f = FailurePanel();
    f.gameObject().SetActive(true);
    // Checked before any step, so the button must be disabled by the opening itself and not by a
    // later frame.
    EXPECT_FALSE(f.TakeHeathBtn->interactable) << "already when the panel is first drawn";
    world.Step();
    EXPECT_FALSE(f.TakeHeathBtn->interactable);
    // The handler is called directly, past the disabled button, to show that it refuses by itself
    // and leaves no ad request flagged.
    f.OnClick_TakeHeath();
    EXPECT_TRUE(f.gameObject().activeSelf());
    EXPECT_TRUE(manager.gameOver);
    EXPECT_EQ(AllServicesControls::isTakeHeath, 0);
}

TEST_F(EndScreensTest, ACompletedRewardedAdRoutedByTheBridgeRevivesTheShipAndClearsTheFlag) {
    GameManagerBehavior& manager = Ended(3, GameState::AdventureScene, 2000, 40);
    LevelFailedUIController& f = FailurePanel();
    auto& bridge = world->CreateObject("AllServicesControls").AddComponent<AllServicesControls>();
    f.gameObject().SetActive(true);
    world.Step();
    // Set by hand in place of pressing the button, so no ad has to play; the flag tells the bridge
    // that the completed ad belongs to the revive.
    AllServicesControls::isTakeHeath = 1;
    bridge.AdsManager_OnRewardedAdCompleted();
    EXPECT_EQ(AllServicesControls::isTakeHeath, 0);
    EXPECT_FALSE(f.gameObject().activeSelf());
    EXPECT_FALSE(manager.gameOver);
    EXPECT_EQ(f.countTakeHeath, 1);
}

TEST_F(EndScreensTest, LeavingGoesToTheMapFromALevelAndHomeFromEndless) {
    struct Case {
        const char* name;
        GameState state;
        bool victory;
        const char* button;  // "escape": the back key
        const char* scene;   // nullptr: the shop opens in this scene
        GameState stateAfter;
    };
    // The game state decides the way out: a level leads to the map with BeforeStart, endless to
    // Main with HomeScene. Replay stays in Level3 and opens the shop in place of the panel. The
    // back key must end where the back button does.
    const Case cases[] = {
        {"victory next, level", GameState::AdventureScene, true, "next", "Map_Level", GameState::BeforeStart},
        {"victory next, endless", GameState::EndlessScene, true, "next", "Main", GameState::HomeScene},
        {"victory back, level", GameState::AdventureScene, true, "back", "Map_Level", GameState::BeforeStart},
        {"victory replay, level", GameState::AdventureScene, true, "replay", nullptr,
         GameState::AdventureScene},
        {"failure back, endless", GameState::EndlessScene, false, "back", "Main", GameState::HomeScene},
        {"failure back, level", GameState::AdventureScene, false, "back", "Map_Level",
         GameState::BeforeStart},
        {"failure replay, level", GameState::AdventureScene, false, "replay", nullptr,
         GameState::AdventureScene},
        {"victory back key, level", GameState::AdventureScene, true, "escape", "Map_Level",
         GameState::BeforeStart},
        {"failure back key, endless", GameState::EndlessScene, false, "escape", "Main", GameState::HomeScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left for another scene, which would leave shop and ship
        // pointing at destroyed objects, so the scene is loaded and both are made again.
        world->LoadSceneNow(0);
        shop = &world->CreateObject("BeforePlay", nullptr, false);
        ship = &world->CreateObject("Player", nullptr, false);
        Ended(3, c.state, 100, 5);
        GameObject& panel = c.victory ? VictoryPanel().gameObject() : FailurePanel().gameObject();
        panel.SetActive(true);
        world.Step();  // the first frame binds the buttons
        if (std::string(c.button) == "escape") {
            keys->PressKey(KeyCode::Escape);
            world.Step();
        } else {
            world->Find(c.button)->GetComponent<Button>()->Press();
        }
        // Gives the press a frame to take effect before the active scene is read.
        world.Step();
        if (c.scene) {
            EXPECT_EQ(world->activeScene().name, c.scene);
        } else {
            // The panel and the shop are touched on this branch alone, because after a scene
            // change their pointers would no longer be valid.
            EXPECT_EQ(world->activeScene().name, "Level3");
            EXPECT_TRUE(shop->activeSelf());
            EXPECT_FALSE(panel.activeSelf());
        }
        EXPECT_EQ(tracker->gameState, c.stateAfter);
    }
}

}  // namespace
}  // namespace henstorm::test
