/*
 * Keeps each usable purchase both as a row in SQLite and as an entry in memory, which answers the
 * lookups. `Open` fills the entries from the table and must come first, since writes return false
 * without an open file. Changes go to the file first and reach the entries only when that
 * succeeded, so the two stay in step.
 */
#include "platform/sdk/StoreLedger.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// States are stored as numbers, so renumbering `State` would change the meaning of existing files.
// The primary key makes `Add` fail for a token already recorded.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases (token TEXT PRIMARY KEY NOT NULL, product TEXT NOT NULL, "
    "state INTEGER NOT NULL, purchaseTime REAL NOT NULL, payload TEXT NOT NULL)";

// Relies on `Confirmed` being the highest state: 2 is accepted, 3 is not.
bool IsState(std::int64_t value) {
    return value >= 0 && value <= static_cast<int>(StoreLedger::State::Confirmed);
}

}  // namespace

bool StoreLedger::Open(const std::string& path, std::string& error) {
    if (!file_.Open(path, kSchema, error)) return false;
    entries_.clear();
    bool skipped = false;
    const bool read =
        file_.Query("SELECT token, product, state, purchaseTime, payload FROM purchases ORDER BY rowid", {},
                    [&](const SqliteFile::Row& row) {
                        if (!IsState(row.Int(2))) {
                            skipped = true;
                            return;
                        }
                        entries_.push_back({row.Text(0), row.Text(1), static_cast<State>(row.Int(2)),
                                            row.Real(3), row.Text(4)});
                    });
    if (!read) {
        error = path + ": the purchases could not be read";
        return false;
    }
    if (skipped) Log::Warning(path + ": purchases in an unknown state are kept in the file but not used");
    return true;
}

// The pointer leads into the vector, so a later `Add` or `Remove` can invalidate it.
const StoreLedger::Entry* StoreLedger::Find(const std::string& token) const {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
    return found == entries_.end() ? nullptr : &*found;
}

StoreLedger::Entry* StoreLedger::FindEntry(const std::string& token) {
    return const_cast<Entry*>(std::as_const(*this).Find(token));
}

bool StoreLedger::Add(const Entry& entry) {
    if (!file_.Execute(
            "INSERT INTO purchases (token, product, state, purchaseTime, payload) VALUES (?1, ?2, ?3, "
            "?4, ?5)",
            {entry.token, entry.productId, std::int64_t{static_cast<int>(entry.state)}, entry.purchaseTime,
             entry.payload}))
        return false;
    entries_.push_back(entry);
    return true;
}

bool StoreLedger::SetState(const std::string& token, State state) {
    Entry* entry = FindEntry(token);
    // An UPDATE that matches no row still succeeds in SQLite, so an unknown token has to be caught
    // by the lookup. `Remove` checks first for the same reason.
    if (!entry || !file_.Execute("UPDATE purchases SET state = ?2 WHERE token = ?1",
                                 {token, std::int64_t{static_cast<int>(state)}}))
        return false;
    entry->state = state;
    return true;
}

bool StoreLedger::Remove(const std::string& token) {
    if (!Find(token) || !file_.Execute("DELETE FROM purchases WHERE token = ?1", {token})) return false;
    std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
    return true;
}

}  // namespace henstorm
