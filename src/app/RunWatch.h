#pragma once

#include <optional>

#include "app/RunSummary.h"
#include "platform/engine/Event.h"

namespace henstorm {

struct Clock;

/// Follows a play scene's run through its game manager (the object "GameManager"): notes when the run
/// was won or lost, so a headless run can stop one second of game time later, and copies the
/// manager's counters into the summary, with the last boss fight its health bar reported. Scenes
/// without a game manager leave the summary "running". Main thread, between frames.
class RunWatch {
public:
    RunWatch();
    RunWatch(const RunWatch&) = delete;  // the boss listener holds on to this watch
    RunWatch& operator=(const RunWatch&) = delete;

    /// Game time, in seconds, that a headless run goes on after the run was won or lost.
    static constexpr double kSecondsAfterEnd = 1.0;

    /// Reads the game manager after a frame; remembers the game time at which its run ended (and
    /// forgets it when a revive clears the end).
    void AfterFrame(const Clock& clock);
    /// True once `kSecondsAfterEnd` of game time have passed since the run ended (never after
    /// `KeepRunning`).
    bool Finished(const Clock& clock) const;
    /// The end of a play scene's run no longer ends the program's run: a replay ends where its recording
    /// did.
    void KeepRunning() { keepRunning_ = true; }
    /// Writes result, score, time, wave, maxwave, power, coinsRun and boss, as last read.
    void Fill(RunSummary& summary) const;
    /// The level number (`scenesValue`) of the play scene watched last; 0 before any.
    int lastLevel() const { return lastLevel_; }
    /// True when the play scene watched last was the endless one.
    bool lastEndless() const { return lastEndless_; }

private:
    bool keepRunning_ = false;
    int lastLevel_ = 0;
    bool lastEndless_ = false;
    std::optional<double> endedAt_;
    RunSummary last_;
    EventToken bossHealth_;
};

}  // namespace henstorm
