/*
 * Plays sign-in, scores, achievements and their screens from the sandbox settings and the stored
 * records. Sign-in and reports are queued in answers_ and take effect only when Advance brings
 * their time, whereas the screens open at once. Reports share one path, AnswerSignedIn, which
 * checks the player's state and then runs the change. Activate has to come before a sign-in is
 * answered, since an inactive service signs nobody in, and it is also what opens the records.
 */
#include "platform/sdk/SandboxGameServices.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// Leaderboards show at most this many places each: one board alone, or every board on one screen.
constexpr std::size_t kPlacesOfOneBoard = 10;
constexpr std::size_t kPlacesPerBoardOfAll = 3;

// Puts a comma before each group of three digits, working from the right: 1234567 first becomes
// 1234,567 and then 1,234,567. The sign is kept aside so that it is not counted as a digit.
std::string Grouped(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

// The lambda takes an unsigned char because toupper is undefined for negative values, which bytes
// above 127 would be where char is signed.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

SandboxGameServices::SandboxGameServices(SandboxGameServicesSettings settings, std::string recordsPath,
                                         World& world)
    : settings_(std::move(settings)), recordsPath_(std::move(recordsPath)), world_(world) {}

void SandboxGameServices::Activate(bool debugLog) {
    // A second call changes nothing, not even the debug log choice.
    if (active_) return;
    active_ = true;
    debugLog_ = debugLog;
    std::string error;
    // A failure to open does not stop the activation; it only costs the lasting storage.
    if (!records_.Open(recordsPath_, error))
        Log::Warning("game services: scores are kept in memory only: " + error);
    Note("activated");
}

void SandboxGameServices::Authenticate(Done done) {
    ++signInAttempts_;
    answers_.After(settings_.answerSeconds, [this, done = std::move(done)] {
        // The result is decided when the answer comes due, so an Activate during the wait still
        // counts.
        authenticated_ = active_ && settings_.signInSucceeds;
        Note(authenticated_ ? "signed in as " + settings_.playerName : "sign-in failed");
        if (done) done(authenticated_);
    });
}

void SandboxGameServices::AnswerSignedIn(Done done, std::function<bool()> apply) {
    answers_.After(settings_.answerSeconds, [this, done = std::move(done), apply = std::move(apply)] {
        // The sign-in is checked at answer time, not at the request: a player who signs out during
        // the wait gets false. The order of the tests matters, as apply changes the records and
        // must not run for a signed-out player.
        const bool ok = active_ && authenticated_ && apply();
        if (done) done(ok);
    });
}

void SandboxGameServices::ReportScore(long long score, const std::string& board, Done done) {
    AnswerSignedIn(std::move(done), [this, score, board] {
        // A refused score never reaches the records, so an unlisted board gets no entry there.
        if (!Board(board) || score < 0) {
            Note("score " + std::to_string(score) + " for '" + board + "' refused");
            return false;
        }
        Note("score " + std::to_string(score) + " reported to '" + board + "'");
        return records_.OfferScore(board, score);
    });
}

void SandboxGameServices::ReportProgress(const std::string& id, double percent, Done done) {
    AnswerSignedIn(std::move(done), [this, id, percent] {
        // NaN must be stopped here, because clamp and max give no useful result for it. Infinities
        // are refused as well rather than clamped.
        if (!AchievementListed(id) || !std::isfinite(percent)) return false;
        GameServicesRecords::Achievement achievement = records_.AchievementOf(id);
        // Progress never goes back: with 60 stored, a report of 40 leaves 60, and a report of 250
        // is clamped to 100 and unlocks.
        achievement.percent = std::max(achievement.percent, std::clamp(percent, 0.0, 100.0));
        achievement.unlocked = achievement.unlocked || achievement.percent >= 100;
        Note("achievement '" + id + "' at " + std::to_string(achievement.percent) + "%");
        return records_.SetAchievement(id, achievement);
    });
}

void SandboxGameServices::IncrementAchievement(const std::string& id, int steps, Done done) {
    AnswerSignedIn(std::move(done), [this, id, steps] {
        const SandboxAchievement* listed = AchievementListed(id);
        // An achievement without steps can advance only through ReportProgress.
        if (!listed || listed->steps <= 0 || steps <= 0) return false;
        GameServicesRecords::Achievement achievement = records_.AchievementOf(id);
        // The inner min limits the increment before the addition, so a huge value cannot overflow
        // the sum. With 50 steps listed and 40 stored, an increment of 100 counts as 50, the sum
        // 90 is cut to 50, and the achievement unlocks at 100 percent.
        achievement.steps = std::min(listed->steps, achievement.steps + std::min(steps, listed->steps));
        achievement.percent = 100.0 * achievement.steps / listed->steps;
        // Once unlocked it stays unlocked, even when the step count alone would not reach the
        // listed number.
        achievement.unlocked = achievement.unlocked || achievement.steps >= listed->steps;
        return records_.SetAchievement(id, achievement);
    });
}

void SandboxGameServices::ShowLeaderboardUI(const std::string& board) {
    if (!authenticated_) return Note("the leaderboards need a signed-in player");
    if (!board.empty()) {
        const SandboxLeaderboard* shown = Board(board);
        if (!shown) return Note("no leaderboard '" + board + "'");
        GameServicesScreen::Show(world_, screen_, Upper(shown->title.empty() ? shown->id : shown->title),
                                 Ranking(*shown, kPlacesOfOneBoard));
        return;
    }
    // An empty board id puts all boards on one screen, each under a heading row that has no score.
    std::vector<GameServicesScreen::Row> rows;
    for (const SandboxLeaderboard& each : settings_.leaderboards) {
        rows.push_back({Upper(each.title.empty() ? each.id : each.title), ""});
        for (GameServicesScreen::Row& row : Ranking(each, kPlacesPerBoardOfAll))
            rows.push_back(std::move(row));
    }
    GameServicesScreen::Show(world_, screen_, "LEADERBOARDS", std::move(rows));
}

void SandboxGameServices::ShowAchievementsUI() {
    if (!authenticated_) return Note("the achievements need a signed-in player");
    std::vector<GameServicesScreen::Row> rows;
    for (const SandboxAchievement& listed : settings_.achievements) {
        const GameServicesRecords::Achievement progress = records_.AchievementOf(listed.id);
        // Unlocked wins over any count. The percentage is cut, not rounded, so 99.9 reads as 99%
        // and never as a finished 100%.
        std::string state = progress.unlocked ? "Unlocked"
                            : listed.steps > 0
                                ? std::to_string(progress.steps) + " / " + std::to_string(listed.steps)
                                : std::to_string(static_cast<int>(progress.percent)) + "%";
        rows.push_back(
            {listed.title.empty() ? listed.id : listed.title, std::move(state), progress.unlocked});
    }
    GameServicesScreen::Show(world_, screen_, "ACHIEVEMENTS", std::move(rows));
}

std::vector<GameServicesScreen::Row> SandboxGameServices::Ranking(const SandboxLeaderboard& board,
                                                                  std::size_t count) const {
    struct Place {
        // Points into the settings, which outlive this call, so no name is copied for sorting.
        const std::string* player;
        long long score;
        bool local;
    };
    std::vector<Place> places;
    for (const SandboxRivalScore& rival : board.scores) places.push_back({&rival.player, rival.score, false});
    // The local player is added after the rivals, and the stable sort keeps that order among
    // equals: on a tie the rival stands first. Without a stored score the player has no row.
    if (const auto best = records_.Best(board.id)) places.push_back({&settings_.playerName, *best, true});
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.score > b.score; });

    std::vector<GameServicesScreen::Row> rows;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The loop runs past count to find the local player. With a count of 3 and the player in
        // seventh place, the rows are 1, 2, 3 and 7, so there can be one row more than count.
        if (i >= count && !places[i].local) continue;
        rows.push_back(
            {std::to_string(i + 1) + ".  " + *places[i].player, Grouped(places[i].score), places[i].local});
    }
    return rows;
}

const SandboxLeaderboard* SandboxGameServices::Board(const std::string& id) const {
    // The returned pointer leads into settings_ and stays good only while that list is not
    // changed.
    for (const SandboxLeaderboard& board : settings_.leaderboards)
        if (board.id == id) return &board;
    return nullptr;
}

const SandboxAchievement* SandboxGameServices::AchievementListed(const std::string& id) const {
    for (const SandboxAchievement& achievement : settings_.achievements)
        if (achievement.id == id) return &achievement;
    return nullptr;
}

void SandboxGameServices::Note(const std::string& line) const {
    if (debugLog_) Log::Info("game services: " + line);
}

}  // namespace henstorm
