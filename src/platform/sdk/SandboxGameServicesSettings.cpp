/*
 * Checks the game services settings and describes the first problem found, naming the exact member
 * so that the sandbox file can be corrected. Problem looks at the player's name and the answer
 * delay, then at the leaderboards, then at the achievements. Both lists go through ListProblem,
 * which applies the shared rules for ids and titles and calls a check of its own for each kind of
 * entry. An empty text means no problem at every level.
 */
#include "platform/sdk/SandboxGameServicesSettings.h"

#include <set>

namespace henstorm {
namespace {

constexpr std::size_t kMaxTextBytes = 64;

std::string Member(const std::string& path, const std::string& why) {
    return "member '" + path + "': " + why;
}

// The limit counts bytes, not characters, so a name in accented or non-Latin letters reaches it
// sooner.
bool IsName(const std::string& text) { return !text.empty() && text.size() <= kMaxTextBytes; }

// Ids must be present and unique; titles and names are shown, so they are kept short.
template <class Entry, class CheckEntry>
std::string ListProblem(const std::vector<Entry>& list, const std::string& path, CheckEntry check) {
    if (list.size() > SandboxGameServicesSettings::kMaxEntries) return Member(path, "lists over 100 entries");
    // The set is made anew for each call, so a leaderboard and an achievement may share an id.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Positions count from 0: a bad id in the third leaderboard is reported at
        // gameServices.leaderboards[2].id.
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (!IsName(list[i].id)) return Member(at + ".id", "must be 1 to 64 bytes");
        if (!ids.insert(list[i].id).second) return Member(at + ".id", "lists '" + list[i].id + "' twice");
        // Unlike an id, a title may be empty; the screens then show the id in its place.
        if (list[i].title.size() > kMaxTextBytes) return Member(at + ".title", "is over 64 bytes");
        if (std::string problem = check(list[i], at); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace

std::string SandboxGameServicesSettings::Problem() const {
    if (!IsName(playerName)) return Member("gameServices.playerName", "must be 1 to 64 bytes");
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(answerSeconds >= 0 && answerSeconds <= kMaxAnswerSeconds))
        return Member("gameServices.answerSeconds", "must be within 0 to 30");
    std::string problem = ListProblem(leaderboards, "gameServices.leaderboards",
                                      [](const SandboxLeaderboard& board, const std::string& at) {
                                          if (board.scores.size() > kMaxEntries)
                                              return Member(at + ".scores", "lists over 100 scores");
                                          for (std::size_t i = 0; i < board.scores.size(); ++i) {
                                              const std::string score =
                                                  at + ".scores[" + std::to_string(i) + "]";
                                              if (!IsName(board.scores[i].player))
                                                  return Member(score + ".player", "must be 1 to 64 bytes");
                                              if (board.scores[i].score < 0)
                                                  return Member(score + ".score", "must not be negative");
                                          }
                                          // The type is spelled out because a lambda without a
                                          // declared return type needs the same type from each
                                          // return.
                                          return std::string();
                                      });
    if (!problem.empty()) return problem;
    return ListProblem(achievements, "gameServices.achievements",
                       [](const SandboxAchievement& achievement, const std::string& at) {
                           // 0 is allowed and marks an achievement that does not count steps.
                           return achievement.steps < 0 || achievement.steps > 1000000
                                      ? Member(at + ".steps", "must be within 0 to 1000000")
                                      : std::string();
                       });
}

}  // namespace henstorm
