/*
 * Parses into a local record and moves it to the caller's only after all three ids have proved
 * non-empty, so a failed read leaves `out` untouched.
 */
#include "meta/LeaderboardIds.h"

namespace henstorm {

bool LeaderboardIds::Read(std::string_view text, LeaderboardIds& out, std::string& error) {
    LeaderboardIds read;
    if (!ReadJsonRecord(text, read, &error)) return false;
    if (read.leaderboardBestScore.empty() || read.leaderboardBestStage.empty() ||
        read.leaderboardTotalCoins.empty()) {
        error = "every leaderboard needs an id";
        return false;
    }
    out = std::move(read);
    return true;
}

}  // namespace henstorm
