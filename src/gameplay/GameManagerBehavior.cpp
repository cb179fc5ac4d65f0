/*
 * Keeps the counters of one run, mirrors them in labels and settles the run's end. SetWave leads
 * to Victory when the waves run out, while a loss comes in through LevelFailedUIController; both
 * stop the music, note the coins, set gameOver and leave the panel to a delayed routine. SetHealth
 * can also set gameOver, but pays nothing and opens no panel. While gameOver is set, Update counts
 * no time and leaves the coin label alone.
 */
#include "gameplay/GameManagerBehavior.h"

#include <string>

#include "meta/Music.h"
#include "meta/StoredProgress.h"
#include "meta/TrackingSceneController.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr int kFirstPlayTune = 2;
constexpr int kLastPlayTune = 4;
constexpr double kBannerSeconds = 2.0;
constexpr double kEndPanelDelaySeconds = 1.0;

// Loads, changes and saves within one call, so no copy of the progress is held between payments.
void PayCoins(int amount) {
    StoredProgress progress = StoredProgress::Current();
    progress.AddCoins(amount);
    progress.Save();
}

void SetActive(const ObjectRef& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

GameManagerBehavior* GameManagerBehavior::Find() {
    GameObject* object = GameObject::Find("GameManager");
    return object ? object->GetComponent<GameManagerBehavior>() : nullptr;
}

void GameManagerBehavior::SetScore(int value) {
    score = value;
    if (scoreIngame) scoreIngame->text = std::to_string(value);
}

void GameManagerBehavior::SetPower(int value) {
    power = value;
    if (powerText) powerText->text = "POWER " + std::to_string(value) + "/12";
}

void GameManagerBehavior::SetWave(int value) {
    wave = value;
    // With maxwave 5, values 0 to 3 show "WAVE 1" to "WAVE 4", 4 shows the final banner and 5
    // wins. The return keeps a banner timer from starting after a win.
    if (value == maxwave) {
        Victory();
        return;
    }
    if (value == maxwave - 1) {
        ShowLabel(waveLabel, false);
        ShowLabel(waveMax, false);
        ShowLabel(finalwave, true);
    } else {
        if (waveLabel) waveLabel->text = "WAVE " + std::to_string(value + 1);
        ShowLabel(waveLabel, true);
        // In any other state waveMax keeps its visibility until the routine below hides it.
        GameState state = TrackingSceneController::CurrentState();
        if (state == GameState::EndlessScene) ShowLabel(waveMax, false);
        if (state == GameState::AdventureScene) ShowLabel(waveMax, true);
    }
    StartRoutine(UnHideWave());
}

void GameManagerBehavior::SetMaxWave(int value) {
    maxwave = value;
    if (waveMax) waveMax->text = "/" + std::to_string(value);
}

void GameManagerBehavior::SetHealth(int value) {
    health = value;
    // The guard keeps an earlier result: health dropping to 0 after a victory does not turn
    // wonLast_ into a failure.
    if (value <= 0 && !gameOver) {
        gameOver = true;
        wonLast_ = false;
    }
}

void GameManagerBehavior::Victory() {
    Music::StopTune();
    PayCoins(CoinsEarn);
    settledCoins_ = CoinsEarn;
    gameOver = true;
    wonLast_ = true;
    StartRoutine(WaitVictory());
}

void GameManagerBehavior::LevelFailedUIController() {
    Music::StopTune();
    // Integer division drops the remainder: 47 coins pay 4, and fewer than 10 pay nothing. Outside
    // the endless scene a loss pays no coins.
    if (TrackingSceneController::CurrentState() == GameState::EndlessScene) PayCoins(CoinsEarn / 10);
    // Holds the full amount, not the tenth, and is taken before Update can clear CoinsEarn.
    settledCoins_ = CoinsEarn;
    // Update acts on this flag only when gameOver is false again, so CoinsEarn keeps its value
    // while the run is over and is zeroed when play resumes.
    checkLevelFailedUIController = 1;
    gameOver = true;
    wonLast_ = false;
    StartRoutine(WaitLevelFailedUIController());
}

Routine GameManagerBehavior::UnHideWave() {
    co_await WaitSeconds(kBannerSeconds);
    ShowLabel(waveLabel, false);
    ShowLabel(finalwave, false);
    ShowLabel(waveMax, false);
}

Routine GameManagerBehavior::WaitVictory() {
    co_await WaitSeconds(kEndPanelDelaySeconds);
    SetActive(panel_Victory, true);
    SetActive(PauseBtn, false);
}

Routine GameManagerBehavior::WaitLevelFailedUIController() {
    co_await WaitSeconds(kEndPanelDelaySeconds);
    SetActive(panel_LevelFailedUIController, true);
    SetActive(PauseBtn, false);
}

GameManagerBehavior::RunResult GameManagerBehavior::runResult() const {
    if (!gameOver) return RunResult::Running;
    return wonLast_ ? RunResult::Victory : RunResult::Failure;
}

void GameManagerBehavior::OnEnable() {
    // The time scale is global and outlives a scene, so a freeze left by the previous one would
    // otherwise stall the game-time waits here.
    Time::SetTimeScale(1);
    if (scenesValue == 0) StoredProgress::Current().WriteFirstLaunchDefaults();
    tunePending_ = !PlayRandomTune();
}

void GameManagerBehavior::Start() {
    checkLevelFailedUIController = 0;
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    // A scene numbered 0 leaves the counters as they are, including the static CoinsEarn; so does
    // the default case below.
    if (scenesValue == 0) return;
    switch (TrackingSceneController::CurrentState()) {
        case GameState::AdventureScene:
            if (Level_Infor) Level_Infor->text = "LEVEL " + std::to_string(scenesValue);
            break;
        case GameState::EndlessScene:
            if (Level_Infor) Level_Infor->text = "ENDLESS MODE";
            break;
        default:
            return;
    }
    time = 0;
    SetScore(0);
    SetPower(1);
    CoinsEarn = 0;
}

void GameManagerBehavior::Update() {
    if (tunePending_) {
        // The first scene enables this manager before the music player has started; by the first
        // Update every Start of the scene has run.
        tunePending_ = false;
        PlayRandomTune();
    }
    if (gameOver || scenesValue == 0) return;
    onesecond -= Time::deltaTime();
    if (onesecond < 0) {
        // At most one second is counted per frame, however long the frame was.
        onesecond = 1.0f;
        time = SaturatingAdd(time, 1);
    }
    if (checkLevelFailedUIController == 1) {
        CoinsEarn = 0;
        checkLevelFailedUIController = 0;
    }
    if (CoinText) CoinText->text = std::to_string(CoinsEarn);
}

bool GameManagerBehavior::PlayRandomTune() {
    // False makes OnEnable leave the tune to the first Update, which tries once more and then
    // drops the request.
    if (!Music::THIS) return false;
    Music::PlayTune(Random::Range(kFirstPlayTune, kLastPlayTune));
    return true;
}

void GameManagerBehavior::ShowLabel(const ComponentRef<Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

// CoinsEarn is static and outlives each manager, so it is reset with the class state as well as in
// Start.
HENSTORM_CLASS_STATICS(GameManagerBehavior, [] { GameManagerBehavior::CoinsEarn = 0; })

HENSTORM_REGISTER_COMPONENT(GameManagerBehavior, [](ComponentDeclaration<GameManagerBehavior>& d) {
    d.Field("scenesValue", &GameManagerBehavior::scenesValue).Range(-1, 1000);
    d.Field("waveLabel", &GameManagerBehavior::waveLabel);
    d.Field("waveMax", &GameManagerBehavior::waveMax);
    d.Field("finalwave", &GameManagerBehavior::finalwave);
    d.Field("CoinText", &GameManagerBehavior::CoinText);
    d.Field("Level_Infor", &GameManagerBehavior::Level_Infor);
    d.Field("powerText", &GameManagerBehavior::powerText);
    d.Field("gameOver", &GameManagerBehavior::gameOver);
    d.Field("panel_LevelFailedUIController", &GameManagerBehavior::panel_LevelFailedUIController);
    d.Field("panel_Victory", &GameManagerBehavior::panel_Victory);
    d.Field("PauseBtn", &GameManagerBehavior::PauseBtn);
    d.Field("scoreIngame", &GameManagerBehavior::scoreIngame);
    d.Method("Victory", &GameManagerBehavior::Victory);
    d.Method("LevelFailedUIController", &GameManagerBehavior::LevelFailedUIController);
});

}  // namespace henstorm
