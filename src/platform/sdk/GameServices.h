#pragma once

#include <functional>
#include <string>

namespace henstorm {

/// The platform's game services: the local player's sign-in, leaderboards and achievements, and their
/// own screens. Answers arrive later, on the main thread, from `Advance`. Main thread.
class GameServices {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    /// Sets the platform up with the default client configuration and makes it the active social
    /// platform; `debugLog` logs each call. Calls before it fail.
    virtual void Activate(bool debugLog) = 0;
    virtual bool IsActive() const = 0;
    /// Signs the local player in; `done` hears the outcome.
    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Signs the local player out at once.
    virtual void SignOut() = 0;

    /// Reports `score` to leaderboard `board`; the board keeps the player's best.
    virtual void ReportScore(long long score, const std::string& board, Done done) = 0;
    /// Sets achievement `id`'s progress, in percent (100 unlocks it).
    virtual void ReportProgress(const std::string& id, double percent, Done done) = 0;
    /// Adds `steps` to the incremental achievement `id`.
    virtual void IncrementAchievement(const std::string& id, int steps, Done done) = 0;

    /// Shows leaderboard `board`'s screen, or every leaderboard's when `board` is empty.
    virtual void ShowLeaderboardUI(const std::string& board) = 0;
    virtual void ShowAchievementsUI() = 0;

    /// Delivers the answers that are due after `seconds` more of real time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace henstorm
