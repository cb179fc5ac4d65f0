#pragma once

#include <string>
#include <vector>

#include "platform/sdk/SqliteFile.h"

namespace henstorm {

/// The sandbox store's own record of every purchase it took, in an SQLite file of the data folder, so
/// that what was paid survives the game being killed: a payment awaiting approval, a paid purchase the
/// game has not confirmed yet (delivered again at every start), a confirmed one (owned, or used up).
/// Each change is committed before the store answers. Main thread.
class StoreLedger {
public:
    enum class State { Pending = 0, Paid = 1, Confirmed = 2 };

    struct Entry {
        std::string token;
        std::string productId;
        State state = State::Pending;
        /// Unix seconds.
        double purchaseTime = 0;
        std::string payload;
    };

    /// Opens (or creates) the ledger at `path`; an empty path keeps it in memory. False with `error` when
    /// the file cannot be used; it is left untouched.
    bool Open(const std::string& path, std::string& error);

    /// Every entry, oldest first.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The entry of `token`, or nullptr.
    const Entry* Find(const std::string& token) const;

    /// Each change is durable when it returns true; false (logged) leaves the ledger as it was.
    bool Add(const Entry& entry);
    bool SetState(const std::string& token, State state);
    bool Remove(const std::string& token);

private:
    Entry* FindEntry(const std::string& token);

    SqliteFile file_;
    std::vector<Entry> entries_;
};

}  // namespace henstorm
