#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/sdk/SqliteFile.h"

namespace henstorm {

/// What the sandbox game services keep for the local player, in an SQLite file of the data folder: the
/// best score on each leaderboard and each achievement's progress. Main thread.
class GameServicesRecords {
public:
    struct Achievement {
        double percent = 0;
        int steps = 0;
        bool unlocked = false;
    };

    /// Opens (or creates) the records at `path`; empty keeps them in memory. False with `error` when the
    /// file cannot be used: it is left untouched and the records are kept in memory for this run.
    bool Open(const std::string& path, std::string& error);

    /// The best score reported to `board`, or nothing.
    std::optional<long long> Best(const std::string& board) const;
    /// Keeps `score` when it beats the best; true when the report was recorded (a lower one counts).
    bool OfferScore(const std::string& board, long long score);

    Achievement AchievementOf(const std::string& id) const;
    /// Stores `achievement` as `id`'s progress; true when recorded.
    bool SetAchievement(const std::string& id, const Achievement& achievement);

private:
    SqliteFile file_;
    std::map<std::string, long long> best_;
    std::map<std::string, Achievement> achievements_;
};

}  // namespace henstorm
