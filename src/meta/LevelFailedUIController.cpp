/*
 * Runs the failure panel in stages driven by Update: the score counts up, then the time, then the
 * total, and Finish closes the count and stores the endless results. OnEnable takes the run's
 * figures and starts the count sound, and each frame continues the first stage that is not done. A
 * revive resets the figures, hides the panel and puts the ship back, so the run goes on and a
 * later failure can open the panel again.
 */
#include "meta/LevelFailedUIController.h"

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/LevelManager.h"
#include "meta/AllServicesControls.h"
#include "meta/BridgeCalls.h"
#include "meta/CountUpFigure.h"
#include "meta/EndScreenNavigation.h"
#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/Music.h"
#include "meta/RewardedAdReceivers.h"
#include "meta/StoredProgress.h"
#include "meta/TrackingSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ClickBinding.h"

namespace henstorm {

namespace {
constexpr int kScoreSteps = 50;
constexpr Vector3 kShipStart{0, -3, 0};
constexpr int kFirstPlayTune = 2;
constexpr int kLastPlayTune = 4;

// Home, before-start and settings states fail this test; in them the panel neither resets the high
// score nor replays.
bool InPlay(GameState state) {
    return state == GameState::AdventureScene || state == GameState::EndlessScene;
}
}  // namespace

// Found in Awake because OnEnable already reads the run's figures from it.
void LevelFailedUIController::Awake() { gameManager = GameManagerBehavior::Find(); }

void LevelFailedUIController::Start() {
    ClickBinding::Bind(btn_Replay, *this, [](LevelFailedUIController& p) { p.OnClick_Replay(); });
    ClickBinding::Bind(btn_Back, *this, [](LevelFailedUIController& p) { p.OnClick_Back(); });
    ClickBinding::Bind(btn_TakeHeath, *this, [](LevelFailedUIController& p) { p.OnClick_TakeHeath(); });
}

void LevelFailedUIController::OnEnable() {
    // Taken anew on each opening, since a revived run can fail again with other figures.
    run_.Take(gameManager.Get());
    finished_ = false;

    randomuniads = Random::Range(1, 2);
    // Revive raises countTakeHeath, so the button is gone when the panel opens again after one
    // revive.
    if (countTakeHeath == 1 && btn_TakeHeath) btn_TakeHeath->gameObject().SetActive(false);
    CountUpFigure::Show(text_Score, true);
    // A starting value only; Finish writes the real one.
    if (InPlay(TrackingSceneController::CurrentState())) CountUpFigure::Write(text_HighScore, 0);
    run_.StartCountSound();
    RefreshReviveButton();  // before the panel is first drawn
    // The callback holds a checked reference instead of `this`, so a reward that arrives after the
    // panel is destroyed finds nothing to call. OnDisable drops the registration, which ties the
    // revive reward to the time the panel is open.
    reviveReceiver_ = RewardedAdReceivers::Register(
        RewardedAdRequester::Revive, [self = ComponentRef<LevelFailedUIController>(this)] {
            if (auto* panel = self.Get()) panel->CallBackAfterWatchAds();
        });
}

void LevelFailedUIController::OnDisable() {
    reviveReceiver_.Reset();
    run_.StopCountSound();
}

void LevelFailedUIController::Update() {
    // The back key leaves as the back button does (the pause key has nothing to pause once a run ended).
    if (Input::GetKeyDown(KeyCode::Escape)) {
        OnClick_Back();
        return;
    }
    RefreshReviveButton();
    // A true result ends the frame's work here, so the time waits for the score and the total
    // waits for the time.
    if (CountUpFigure::CountScore(text_Score, run_.score)) return;
    if (CountUpFigure::CountTime(text_Score, text_Time, run_.score, run_.time, TextTime)) return;
    // The shown text is the counter: each frame reads the total back and adds one step. The last
    // step may overshoot, and Finish then writes the exact score. With a score of 120 and a step
    // of 7, the figure reaches 119, then 126, and then settles on 120.
    const int total = CountUpFigure::ValueOf(text_Total);
    // A score of 0 is kept out because a total of 0 would meet it at once; the branch below closes
    // that case.
    if (total >= run_.score && run_.score != 0) {
        if (!finished_) Finish();
        return;
    }
    TextTime = false;
    CountUpFigure::Write(text_Time, run_.time);
    CountUpFigure::Show(text_Bonus, true);
    CountUpFigure::Show(text_Total, true);
    // With nothing to count, the sounds stop once and Finish is not called, so a run without score
    // stores nothing.
    if (run_.score == 0) {
        if (!finished_) {
            finished_ = true;
            EndScreenNavigation::StopEffectAudio();
            run_.StopCountSound();
        }
        return;
    }
    CountUpFigure::Write(text_Total, CountUpFigure::Add(total, CountUpFigure::Step(run_.score, kScoreSteps)));
}

// Called on opening and then each frame, because an ad can become ready while the panel is open. A
// CheckBuyHeath of 1 allows the press without an ad.
void LevelFailedUIController::RefreshReviveButton() {
    if (TakeHeathBtn)
        TakeHeathBtn->interactable = BridgeCalls::IsRewardAdsReady(false) || LevelManager::CheckBuyHeath == 1;
}

void LevelFailedUIController::Finish() {
    // Set first and cleared again in OnEnable, so the records are written once per opening.
    finished_ = true;
    CountUpFigure::Write(text_Total, run_.score);
    EndScreenNavigation::StopEffectAudio();
    run_.StopCountSound();
    StoredProgress progress = StoredProgress::Current();
    const GameState state = TrackingSceneController::CurrentState();
    if (state == GameState::AdventureScene) {
        CountUpFigure::Write(text_HighScore, progress.HighScore(run_.level));  // a lost run sets no record
    } else if (state == GameState::EndlessScene) {
        CountUpFigure::Write(text_HighScore, progress.OfferEndlessScore(run_.score));
        if (SettingsStore* store = SettingsStore::Current()) GameKeys::BestScoreAll.Write(*store, run_.score);
    }
}

// The order decides what the player pays with: a CheckBuyHeath of 1 revives at once and is used
// up, so no ad is shown. Otherwise a ready ad is shown and the revive waits for
// CallBackAfterWatchAds. With neither, only the disabled-button sound plays.
void LevelFailedUIController::OnClick_TakeHeath() {
    if (LevelManager::CheckBuyHeath == 1) {
        EndScreenNavigation::StopEffectAudio();
        FXSound::PlayClick();
        Revive();
        LevelManager::CheckBuyHeath = 0;
    } else if (BridgeCalls::IsRewardAdsReady(true)) {
        // Set before the ad is shown and cleared by CallBackAfterWatchAds when the reward comes.
        AllServicesControls::isTakeHeath = 1;
        FXSound::PlayClick();
        BridgeCalls::ShowRewardedAds();
    } else {
        FXSound::PlayOneShot(FXSound::THIS ? FXSound::THIS->DisActiveBtn : nullptr);
    }
}

void LevelFailedUIController::CallBackAfterWatchAds() {
    AllServicesControls::isTakeHeath = 0;
    EndScreenNavigation::StopEffectAudio();
    Revive();
}

void LevelFailedUIController::Revive() {
    // Update cleared this flag when the total began; setting it again lets the time stage run on
    // the next failure.
    TextTime = true;
    countTakeHeath += 1;
    // Zeroed as well as hidden, because the total's progress is read back from its text: a
    // leftover 300 would make the next count start at 300 instead of 0.
    for (const ComponentRef<Text>* figure : {&text_Score, &text_Time, &text_Total, &text_Bonus}) {
        CountUpFigure::Write(*figure, 0);
        CountUpFigure::Show(*figure, false);
    }
    panel_LevelFailedUIController.SetActive(false);
    if (GameManagerBehavior* manager = gameManager.Get()) {
        manager->gameOver = false;
        // The pause button went with the failure; the run goes on, so it comes back.
        manager->PauseBtn.SetActive(true);
    }
    if (GameObject* ship = Player_Ingame.Get()) {
        // Placed before it is activated, so a hidden ship first appears at the start point.
        ship->transform().SetPosition(kShipStart);
        ship->SetActive(true);
        if (Animator* animator = ship->GetComponentInChildren<Animator>()) animator->SetTrigger("bool");
    }
    Music::PlayTune(Random::Range(kFirstPlayTune, kLastPlayTune));
}

void LevelFailedUIController::OnClick_Replay() {
    FXSound::PlayClick();
    const GameState state = TrackingSceneController::CurrentState();
    // The click has already sounded, but outside a run nothing else happens, the interstitial
    // included.
    if (!InPlay(state)) return;
    EndScreenNavigation::ShowInterstitial();
    EndScreenNavigation::Replay(panel_LevelFailedUIController, panel_BeforePlay);
    EndScreenNavigation::StopEffectAudio();
    // Writes back the state read before the replay, so the run that follows still counts as
    // adventure or endless, whatever the calls above did to the tracker.
    TrackingSceneController::SetCurrentState(state);
}

// The number was drawn when the panel opened, so the button and the back key pass the same one.
void LevelFailedUIController::OnClick_Back() { EndScreenNavigation::Back(randomuniads); }

// btn_TakeHeath and TakeHeathBtn are separate fields: the first takes the click and is hidden
// after a revive, the second has its interactable flag updated. gameManager is not declared
// because Awake finds it.
HENSTORM_REGISTER_COMPONENT(LevelFailedUIController, [](ComponentDeclaration<LevelFailedUIController>& d) {
    d.Field("text_Score", &LevelFailedUIController::text_Score);
    d.Field("text_Time", &LevelFailedUIController::text_Time);
    d.Field("text_Bonus", &LevelFailedUIController::text_Bonus);
    d.Field("text_Total", &LevelFailedUIController::text_Total);
    d.Field("text_HighScore", &LevelFailedUIController::text_HighScore);
    d.Field("btn_Replay", &LevelFailedUIController::btn_Replay);
    d.Field("btn_Back", &LevelFailedUIController::btn_Back);
    d.Field("btn_TakeHeath", &LevelFailedUIController::btn_TakeHeath);
    d.Field("TakeHeathBtn", &LevelFailedUIController::TakeHeathBtn);
    d.Field("panel_LevelFailedUIController", &LevelFailedUIController::panel_LevelFailedUIController);
    d.Field("panel_BeforePlay", &LevelFailedUIController::panel_BeforePlay);
    d.Field("Player_Ingame", &LevelFailedUIController::Player_Ingame);
    d.Method("OnClick_Replay", &LevelFailedUIController::OnClick_Replay);
    d.Method("OnClick_Back", &LevelFailedUIController::OnClick_Back);
    d.Method("OnClick_TakeHeath", &LevelFailedUIController::OnClick_TakeHeath);
    d.Method("CallBackAfterWatchAds", &LevelFailedUIController::CallBackAfterWatchAds);
});

}  // namespace henstorm
