#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The counters and the end of one run, on the object "GameManager" of every play scene (and of the
/// home scene with `scenesValue` 0, where it only writes the first-launch defaults and starts the
/// music). Other components find it with `Find()`, read `gameOver`, add score through `SetScore`,
/// raise the gun power through `SetPower` and end the run with `LevelFailedUIController`. Main thread.
class GameManagerBehavior : public Behaviour {
public:
    /// How the run stands, for reports: running, or which end came last (see `runResult`).
    enum class RunResult { Running, Victory, Failure };

    /// Level number of this scene; 0 for a scene that is not a play scene. Scene data.
    int scenesValue = 0;
    /// Seconds of game time left in the current whole second of play.
    float onesecond = 0;
    /// "WAVE " and the wave number. Scene data.
    ComponentRef<Text> waveLabel;
    /// "/" and the number of waves, beside the banner. Scene data.
    ComponentRef<Text> waveMax;
    /// Final-wave banner; its text comes from the scene.
    ComponentRef<Text> finalwave;
    /// Coins collected in this run.
    ComponentRef<Text> CoinText;
    /// "LEVEL " and the level number, or "ENDLESS MODE".
    ComponentRef<Text> Level_Infor;
    /// "POWER ", the power and "/12".
    ComponentRef<Text> powerText;
    /// True once the run has ended; only a revive clears it.
    bool gameOver = false;
    /// Failure panel, shown 1.0 s of game time after a failure. Scene data.
    ObjectRef panel_LevelFailedUIController;
    /// Victory panel, shown 1.0 s of game time after a victory. Scene data.
    ObjectRef panel_Victory;
    /// Coins collected in the current run (+1 per coin picked up).
    static inline int CoinsEarn = 0;
    /// 1 from a failure until the next frame in which the run goes on again (after a revive).
    int checkLevelFailedUIController = 0;
    /// Pause button, hidden when an end panel opens. Scene data.
    ObjectRef PauseBtn;
    /// Score label. Scene data.
    ComponentRef<Text> scoreIngame;
    /// Score of this run.
    int score = 0;
    /// Kills since the last lucky-clover drop.
    int checklucky = 0;
    /// Index of the current wave, from 0.
    int wave = 0;
    /// Number of waves of this level.
    int maxwave = 0;
    /// Health counter; reaching 0 ends the run (`SetHealth`).
    int health = 0;
    /// Whole seconds of game time played in this run.
    int time = 0;
    /// Gun power shown on the display, 1 to 12.
    int power = 0;

    /// The manager on the active object named "GameManager", or nullptr. For the current call only.
    static GameManagerBehavior* Find();

    int Score() const { return score; }
    /// Stores the score and writes it to `scoreIngame`.
    void SetScore(int value);
    int Power() const { return power; }
    /// Stores the power and writes "POWER <value>/12" to `powerText`.
    void SetPower(int value);
    int Wave() const { return wave; }
    /// Moves to wave `value`: `maxwave` wins at once, `maxwave` − 1 shows the final banner, any other
    /// value shows "WAVE <value + 1>"; banners hide again after 2.0 s.
    void SetWave(int value);
    int MaxWave() const { return maxwave; }
    /// Stores the number of waves and writes "/<value>" to `waveMax`.
    void SetMaxWave(int value);
    int Health() const { return health; }
    /// Stores the health; 0 or less ends the run (without an end panel).
    void SetHealth(int value);
    int TIME() const { return time; }
    void SetTIME(int value) { time = value; }
    int Checklucky() const { return checklucky; }
    void SetChecklucky(int value) { checklucky = value; }

    /// Ends the run as won: pays `CoinsEarn` into the stored "Coins" and opens `panel_Victory` 1.0 s later.
    void Victory();
    /// Ends the run as lost: in the endless scene pays a tenth of `CoinsEarn`; opens the failure panel
    /// 1.0 s later. Called when the ship is destroyed.
    void LevelFailedUIController();

    /// Hides the wave banners after 2.0 s of game time.
    Routine UnHideWave();
    /// Shows `panel_Victory` and hides `PauseBtn` after 1.0 s of game time.
    Routine WaitVictory();
    /// Shows `panel_LevelFailedUIController` and hides `PauseBtn` after 1.0 s of game time.
    Routine WaitLevelFailedUIController();

    /// Running while `gameOver` is false; otherwise whichever of `Victory()` and
    /// `LevelFailedUIController()` ended the run last (Failure for a run ended by `SetHealth`).
    RunResult runResult() const;
    /// The run's coins as the end of the run settled them (`CoinsEarn` at that moment; a tenth of them
    /// was paid on an endless failure); coins taken after the end do not count. 0 while running.
    int settledCoins() const { return settledCoins_; }

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    /// Restarts the music player's source on a random play tune; false when there is no player yet.
    static bool PlayRandomTune();
    /// Shows or hides the object of a label, if it is set.
    static void ShowLabel(const ComponentRef<Text>& label, bool shown);

    bool wonLast_ = false;
    int settledCoins_ = 0;
    bool tunePending_ = false;  // the music player had not started when this manager was enabled
};

}  // namespace henstorm
