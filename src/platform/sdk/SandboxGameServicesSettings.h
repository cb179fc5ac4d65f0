#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// Another player's score on a sandbox leaderboard, so the screen reads like a real one.
struct SandboxRivalScore {
    std::string player;
    long long score = 0;
};
HENSTORM_JSON_RECORD(SandboxRivalScore, player, score)

/// A leaderboard the sandbox game services know.
struct SandboxLeaderboard {
    std::string id;
    std::string title;
    std::vector<SandboxRivalScore> scores;
};
HENSTORM_JSON_RECORD(SandboxLeaderboard, id, title, scores)

/// An achievement the sandbox game services know; `steps` above 0 makes it incremental.
struct SandboxAchievement {
    std::string id;
    std::string title;
    int steps = 0;
};
HENSTORM_JSON_RECORD(SandboxAchievement, id, title, steps)

/// The "gameServices" member of the sandbox file.
struct SandboxGameServicesSettings {
    /// Whether signing in succeeds.
    bool signInSucceeds = true;
    /// The local player's name on the screens.
    std::string playerName = "You";
    /// Seconds of real time before each answer, 0 to `kMaxAnswerSeconds`.
    double answerSeconds = 0.3;
    std::vector<SandboxLeaderboard> leaderboards;
    std::vector<SandboxAchievement> achievements;

    static constexpr double kMaxAnswerSeconds = 30;
    static constexpr std::size_t kMaxEntries = 100;

    /// The first thing wrong with these settings, as "member 'field': why", or "" when they are usable.
    std::string Problem() const;
};
HENSTORM_JSON_RECORD(SandboxGameServicesSettings, signInSucceeds, playerName, answerSeconds, leaderboards,
                     achievements)

}  // namespace henstorm
