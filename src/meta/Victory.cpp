/*
 * Runs the victory panel from its opening to one of its exits. OnEnable takes the run's figures,
 * derives bonus, total and coins from them, and saves completion and coins at once, so neither
 * waits for the animation. Update then works through stages by comparing the shown figures with
 * their targets: the text components themselves hold the counting progress. Once no stage has work
 * left, Finish settles the gold, the best total and the audio.
 */
#include "meta/Victory.h"

#include <algorithm>
#include <climits>

#include "gameplay/GameManagerBehavior.h"
#include "meta/CountUpFigure.h"
#include "meta/EndScreenNavigation.h"
#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/Music.h"
#include "meta/StoredProgress.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ClickBinding.h"

namespace henstorm {

namespace {
constexpr int kSecondsPenalty = 10;
constexpr int kPointsPerGoldStep = 1000;
constexpr int kGoldPerStep = 5;
constexpr int kScoreSteps = 50;
constexpr int kGoldSteps = 40;
constexpr Vector3 kCelebrationAt{0, 2.76f, 0};
constexpr int kFirstReplayTune = 2;
constexpr int kLastReplayTune = 5;

// Sums are formed in long long and brought back here, so a huge result saturates: 2000000000 +
// 2000000000 becomes INT_MAX.
int Clamped(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }
}  // namespace

// OnEnable reads this reference to fill run_, so the lookup has to come before it.
void Victory::Awake() { gameManager = GameManagerBehavior::Find(); }

void Victory::Start() {
    ClickBinding::Bind(btn_Replay, *this, [](Victory& v) { v.OnClick_Replay(); });
    ClickBinding::Bind(btn_Next, *this, [](Victory& v) { v.OnClick_Next(); });
    ClickBinding::Bind(btn_Back, *this, [](Victory& v) { v.OnClick_Back(); });
}

void Victory::OnEnable() {
    run_.Take(gameManager.Get());
    finished_ = false;

    randomuniads = Random::Range(1, 2);
    CountUpFigure::Show(text_GOLD, true);
    CountUpFigure::Show(text_Score, true);
    CountUpFigure::Write(text_HighScore, 0);
    CountUpFigure::Write(text_GOLD, 0);
    // For a score of 3200 in 45 seconds the bonus is 3200 - 450 = 2750 and the total 2750 + 3200 =
    // 5950.
    bonusScore =
        Clamped(static_cast<long long>(run_.score) - static_cast<long long>(kSecondsPenalty) * run_.time);
    totalScore = Clamped(static_cast<long long>(bonusScore) + run_.score);

    StoredProgress progress = StoredProgress::Current();
    progress.CompleteLevel(run_.level);
    // The integer division comes first, so only full thousands pay: 3999 points give 3 * 5 = 15
    // coins.
    GOLDbonus = run_.score / kPointsPerGoldStep * kGoldPerStep;
    progress.AddCoins(GOLDbonus);
    progress.Save();  // also makes the level's completion durable

    if (particle) Pool::Spawn(*particle, kCelebrationAt);
    if (FXSound* player = run_.StartCountSound()) player->PlayerWinMethod();
}

void Victory::OnDisable() { run_.StopCountSound(); }

void Victory::Update() {
    // The back key leaves as the back button does (the pause key has nothing to pause once a run ended).
    if (Input::GetKeyDown(KeyCode::Escape)) {
        OnClick_Back();
        return;
    }
    // A stage that still has work ends the frame here, which makes the later stages wait for it.
    if (CountUpFigure::CountScore(text_Score, run_.score)) return;
    if (CountUpFigure::CountTime(text_Score, text_Time, run_.score, run_.time, TextTime)) return;
    // A negative bonus skips this stage when the figure shows 0, as 0 is not below it; the total
    // stage writes it instead.
    if (const int bonus = CountUpFigure::ValueOf(text_Bonus); bonus < bonusScore) {
        // Keeps the time from counting up again while this stage lowers it.
        TextTime = false;
        CountUpFigure::Show(text_Bonus, true);
        CountUpFigure::Write(text_Bonus,
                             CountUpFigure::Add(bonus, CountUpFigure::Step(bonusScore, kScoreSteps)));
        // Meanwhile the time counts back down (it stays for runs under 50 seconds).
        const int shownTime = CountUpFigure::ValueOf(text_Time);
        // The step is an integer division: a run of 120 seconds loses 2 per frame.
        CountUpFigure::Write(text_Time, shownTime < 1 ? 0 : shownTime - run_.time / kScoreSteps);
        return;
    }
    if (const int total = CountUpFigure::ValueOf(text_Total); total < totalScore) {
        // The bonus may have stepped past its target and the time has been run down, so both get
        // their exact values before the total counts.
        CountUpFigure::Write(text_Bonus, bonusScore);
        CountUpFigure::Write(text_Time, run_.time);
        CountUpFigure::Show(text_Total, true);
        CountUpFigure::Write(text_Total,
                             CountUpFigure::Add(total, CountUpFigure::Step(run_.score, kScoreSteps)));
        return;
    }
    if (const int gold = CountUpFigure::ValueOf(text_GOLD); gold < GOLDbonus) {
        CountUpFigure::Write(text_GOLD, CountUpFigure::Add(gold, CountUpFigure::Step(GOLDbonus, kGoldSteps)));
        return;
    }
    // Update keeps running after the count has ended; the flag limits the closing work to once per
    // opening.
    if (!finished_) Finish();
}

void Victory::Finish() {
    finished_ = true;
    CountUpFigure::Write(text_GOLD, GOLDbonus);
    StoredProgress progress = StoredProgress::Current();
    if (TrackingSceneController::CurrentState() == GameState::EndlessScene) {
        CountUpFigure::Write(text_HighScore, progress.OfferEndlessScore(totalScore));
    } else {
        // The offer must come before the read below, so that a new best is the figure shown.
        progress.OfferHighScore(run_.level, totalScore);
        CountUpFigure::Write(text_HighScore, progress.HighScore(run_.level));
    }
    EndScreenNavigation::StopEffectAudio();
    // OnDisable makes the same call, which covers a panel closed before the count is over.
    run_.StopCountSound();
    if (SettingsStore* store = SettingsStore::Current()) GameKeys::BestScoreAll.Write(*store, totalScore);
}

void Victory::OnClick_Replay() {
    EndScreenNavigation::ShowInterstitial();
    EndScreenNavigation::StopEffectAudio();
    FXSound::PlayClick();
    EndScreenNavigation::Replay(panel_Victory, panel_BeforePlay);
    Music::PlayTune(Random::Range(kFirstReplayTune, kLastReplayTune));
}

void Victory::OnClick_Next() {
    EndScreenNavigation::ShowInterstitial();
    EndScreenNavigation::StopEffectAudio();
    FXSound::PlayClick();
    // Read before the branches, because each of them sets a new state. In a state other than these
    // two the click loads no scene.
    const GameState state = TrackingSceneController::CurrentState();
    if (state == GameState::EndlessScene) {
        SceneManager::LoadScene("Main");
        TrackingSceneController::SetCurrentState(GameState::HomeScene);
    } else if (state == GameState::AdventureScene) {
        SceneManager::LoadScene("Map_Level");
        TrackingSceneController::SetCurrentState(GameState::BeforeStart);
    }
}

void Victory::OnClick_Back() { EndScreenNavigation::Back(randomuniads); }

// Names the members that scene data can fill or call. The run's own figures are left out, since
// OnEnable computes them.
HENSTORM_REGISTER_COMPONENT(Victory, [](ComponentDeclaration<Victory>& d) {
    d.Field("text_Score", &Victory::text_Score);
    d.Field("text_Time", &Victory::text_Time);
    d.Field("text_Bonus", &Victory::text_Bonus);
    d.Field("text_Total", &Victory::text_Total);
    d.Field("text_HighScore", &Victory::text_HighScore);
    d.Field("text_GOLD", &Victory::text_GOLD);
    d.Field("btn_Replay", &Victory::btn_Replay);
    d.Field("btn_Next", &Victory::btn_Next);
    d.Field("btn_Back", &Victory::btn_Back);
    d.Field("panel_Victory", &Victory::panel_Victory);
    d.Field("panel_BeforePlay", &Victory::panel_BeforePlay);
    d.Field("particle", &Victory::particle);
    d.Method("OnClick_Replay", &Victory::OnClick_Replay);
    d.Method("OnClick_Next", &Victory::OnClick_Next);
    d.Method("OnClick_Back", &Victory::OnClick_Back);
});

}  // namespace henstorm
