#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The game's three leaderboards on the game services (assets/config/Leaderboards.json).
struct LeaderboardIds {
    /// "BestScoreAll".
    std::string leaderboardBestScore;
    /// "LevelCompleted".
    std::string leaderboardBestStage;
    /// "Coins".
    std::string leaderboardTotalCoins;

    /// Reads the file's text; false with `error` when it is not such a record or an id is empty.
    static bool Read(std::string_view text, LeaderboardIds& out, std::string& error);
};
HENSTORM_JSON_RECORD(LeaderboardIds, leaderboardBestScore, leaderboardBestStage, leaderboardTotalCoins)

}  // namespace henstorm
