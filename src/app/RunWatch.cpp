/*
 * Samples the game manager after a frame into one retained record, while an event subscription
 * updates that record's boss entry on its own. Frames without a manager leave the record
 * untouched, so the summary can be filled later from the last values read. The moment the run ends
 * is kept beside the record, and the stop check measures from it on the same game clock.
 */
#include "app/RunWatch.h"

#include <algorithm>

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/HealthBar.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/Clock.h"

namespace henstorm {
namespace {

const char* ResultName(GameManagerBehavior::RunResult result) {
    switch (result) {
        case GameManagerBehavior::RunResult::Victory:
            return "victory";
        case GameManagerBehavior::RunResult::Failure:
            return "failure";
        case GameManagerBehavior::RunResult::Running:
            break;
    }
    return "running";
}

}  // namespace

RunWatch::RunWatch()
    : bossHealth_(HealthBar::HealthChanged.Subscribe([this](int start, int left) {
          // A final blow can exceed the health left: a start of 50 with -3 left is kept as 50 and
          // 0.
          last_.boss = BossReport{start, std::max(left, 0)};
      })) {}

void RunWatch::AfterFrame(const Clock& clock) {
    const GameManagerBehavior* manager = GameManagerBehavior::Find();
    if (!manager || manager->scenesValue == 0) return;
    lastLevel_ = manager->scenesValue;
    lastEndless_ = TrackingSceneController::CurrentState() == GameState::EndlessScene;
    const GameManagerBehavior::RunResult result = manager->runResult();
    last_.result = ResultName(result);
    last_.score = manager->score;
    last_.time = manager->time;
    last_.wave = manager->wave;
    last_.maxwave = manager->maxwave;
    last_.power = manager->power;
    // Coins taken after the end (still falling onto the ship) were not paid, so they do not count.
    last_.coinsRun = result == GameManagerBehavior::RunResult::Running ? GameManagerBehavior::CoinsEarn
                                                                       : manager->settledCoins();
    // Only the first ended frame sets the time; setting it on each one would restart the wait. An
    // end seen at 12.0 makes `Finished` true from 13.0.
    if (result == GameManagerBehavior::RunResult::Running)
        endedAt_.reset();
    else if (!endedAt_)
        endedAt_ = clock.time;
}

bool RunWatch::Finished(const Clock& clock) const {
    return !keepRunning_ && endedAt_ && clock.time - *endedAt_ >= kSecondsAfterEnd;
}

void RunWatch::Fill(RunSummary& summary) const {
    summary.result = last_.result;
    summary.score = last_.score;
    summary.time = last_.time;
    summary.wave = last_.wave;
    summary.maxwave = last_.maxwave;
    summary.power = last_.power;
    summary.coinsRun = last_.coinsRun;
    summary.boss = last_.boss;
}

}  // namespace henstorm
