/*
 * Reads both tables into maps in Open and answers lookups from those maps alone. Each change goes
 * to the file first and to the map only after that succeeded, which keeps the two in agreement.
 * Open comes before the other calls, since it creates the tables that the writes need.
 */
#include "platform/sdk/GameServicesRecords.h"

namespace henstorm {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (board TEXT PRIMARY KEY NOT NULL, best INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL, "
    "steps INTEGER NOT NULL, unlocked INTEGER NOT NULL)";

}  // namespace

bool GameServicesRecords::Open(const std::string& path, std::string& error) {
    // Drops what an earlier Open loaded, so records of two files do not mix.
    best_.clear();
    achievements_.clear();
    if (!file_.Open(path, kSchema, error)) {
        std::string ignored;
        // The second error goes to a throwaway string, so that error still tells why the caller's
        // path failed.
        file_.Open("", kSchema, ignored);
        return false;
    }
    file_.Query("SELECT board, best FROM scores", {},
                [this](const SqliteFile::Row& row) { best_[row.Text(0)] = row.Int(1); });
    file_.Query("SELECT id, percent, steps, unlocked FROM achievements", {},
                [this](const SqliteFile::Row& row) {
                    achievements_[row.Text(0)] = {row.Real(1), static_cast<int>(row.Int(2)), row.Int(3) != 0};
                });
    return true;
}

std::optional<long long> GameServicesRecords::Best(const std::string& board) const {
    auto found = best_.find(board);
    if (found == best_.end()) return std::nullopt;
    return found->second;
}

bool GameServicesRecords::OfferScore(const std::string& board, long long score) {
    // With a best of 500, offers of 400 and 500 return true without a write, and 600 goes on to
    // the file.
    if (const auto best = Best(board); best && *best >= score) return true;
    if (!file_.Execute(
            "INSERT INTO scores (board, best) VALUES (?1, ?2) ON CONFLICT (board) DO UPDATE SET best "
            "= excluded.best",
            {board, std::int64_t{score}}))
        return false;
    best_[board] = score;
    return true;
}

GameServicesRecords::Achievement GameServicesRecords::AchievementOf(const std::string& id) const {
    auto found = achievements_.find(id);
    return found == achievements_.end() ? Achievement{} : found->second;
}

// Replaces the whole row without comparing, so lower progress overwrites higher; a caller that
// adds to it starts from AchievementOf.
bool GameServicesRecords::SetAchievement(const std::string& id, const Achievement& achievement) {
    if (!file_.Execute(
            "INSERT INTO achievements (id, percent, steps, unlocked) VALUES (?1, ?2, ?3, ?4) ON "
            "CONFLICT (id) DO UPDATE SET percent = excluded.percent, steps = excluded.steps, unlocked "
            "= excluded.unlocked",
            {id, achievement.percent, std::int64_t{achievement.steps},
             std::int64_t{achievement.unlocked ? 1 : 0}}))
        return false;
    achievements_[id] = achievement;
    return true;
}

}  // namespace henstorm
