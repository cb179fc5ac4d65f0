#pragma once

#include <string>
#include <vector>

namespace henstorm {

class SettingsStore;

/// The tokens of the purchases the game has credited, kept in the settings store, so a purchase the
/// store delivers again (never confirmed, or restored) is confirmed without a second credit. A token is
/// written before the purchase's listeners credit it, in the same open transaction, and `Commit` makes
/// both durable at once: a killed process keeps both or neither. A light handle over a store it does not
/// own; without a store nothing is kept. Main thread.
class PurchaseCredits {
public:
    explicit PurchaseCredits(SettingsStore* store) : store_(store) {}

    bool IsCredited(const std::string& token) const;
    /// Adds `token` (not committed yet).
    void Record(const std::string& token);
    /// Commits the token with whatever the listeners wrote; false when that could not be made durable.
    bool Commit();
    /// Every credited token, oldest first.
    std::vector<std::string> tokens() const;

private:
    SettingsStore* store_;
};

}  // namespace henstorm
