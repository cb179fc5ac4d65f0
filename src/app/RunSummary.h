#pragma once

#include <optional>
#include <string>
#include <vector>

namespace henstorm {

/// A scene that became active, and when (seconds of the run's clock since start).
struct SceneVisit {
    std::string name;
    double at = 0;
};

/// What the framework made of the start: consent, configuration, country.
struct FrameworkSummary {
    std::string consent = "None";  // the consent flow's outcome
    bool canRequestAds = false;
    bool configOk = false;
    std::string configSource = "pending";  // "remote", "builtin", "scene" or "pending"
    int targetFrameRate = -1;
    bool isDebug = false;
    std::string country = "None";
    std::string countryCode;
};

/// The home screen's rewards and the framework's world clock (the member "rewards").
struct RewardsSummary {
    int wheelCoins = 0;        // paid this run by the lucky wheel
    int dailyRewardCoins = 0;  // by the daily reward
    int dailyEventCoins = 0;   // by the daily event
    /// Seconds until the daily reward can be claimed (0: claimable); none without one on screen.
    std::optional<double> dailyRewardUnlockSeconds;
    /// That moment in local time ("yyyy/MM/dd HH:mm:ss"), when locked.
    std::string dailyRewardUnlockAt;
    std::string worldClock = "none";  // "none" (no manager), "pending", "set" or "error"
    std::string worldClockNow;        // the trusted time, once set
    int worldClockCycles = 0;
};

/// A boss fight as its health bar saw it: hit points at the start and left at the end (never below 0).
struct BossReport {
    int start = 0;
    int end = 0;
};

/// The failure panel open at the end of a run: the revives used in its scene and its revive button,
/// "ready", "greyed" (no ad ready) or "hidden" (the scene's one revive is spent).
struct FailurePanelReport {
    int revives = 0;
    std::string reviveButton;
};

/// What the run's purchases came to: the tokens credited so far (oldest first), and the store's purchases
/// not finished yet (payments awaiting approval, paid purchases not confirmed).
struct PurchaseSummary {
    std::vector<std::string> credited;
    int pending = 0;
};

/// What the ad mediation did in the run: per ad slot the loads that reached the ad SDK, the loads that
/// filled, the ads shown and the rewards earned; and whether remove-ads is in force.
struct AdsSummary {
    struct Slot {
        std::string name;
        int loadsAsked = 0;
        int loadsFilled = 0;
        int shows = 0;
        int rewards = 0;
    };
    std::vector<Slot> slots;
    bool removeAds = false;
};

/// The one JSON object a run writes with `--summary`.
struct RunSummary {
    std::string scene;
    std::string result = "running";  // "victory", "failure" or "running"
    int score = 0;
    int time = 0;
    int wave = 0;
    int maxwave = 0;
    int power = 0;
    int coinsRun = 0;
    int coinsStored = 0;  // as read back from the settings file after the run
    bool saved = true;    // every write of the run reached the settings file
    /// The last boss fight of the run, if there was one (the member "boss").
    std::optional<BossReport> boss;
    /// The failure panel, when one is open at the end (the member "failurePanel").
    std::optional<FailurePanelReport> failurePanel;
    int levelCompleted = 0;  // as stored at the end
    int highScore = 0;       // stored best of the play scene played last (the endless record for Endless)
    float timeScale = 1;     // the game's time scale at the end (0 under the pause panel)
    long long frames = 0;
    double simSeconds = 0;
    double wallSeconds = 0;
    std::vector<SceneVisit> scenes;
    FrameworkSummary framework;
    RewardsSummary rewards;
    PurchaseSummary purchases;
    AdsSummary ads;

    /// Simulated seconds per wall-clock second.
    double speedFactor() const { return wallSeconds > 0 ? simSeconds / wallSeconds : 0; }
    std::string ToJson() const;
};

/// Writes the summary to `target` ("-" for standard output) whole, or not at all; false with a one-line
/// `error` if it cannot.
bool WriteSummary(const RunSummary& summary, const std::string& target, std::string& error);

}  // namespace henstorm
