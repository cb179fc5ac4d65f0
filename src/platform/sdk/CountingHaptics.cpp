/*
 * Turns the type into an array index and ignores one beyond the table.
 */
#include "platform/sdk/CountingHaptics.h"

namespace henstorm {

void CountingHaptics::Play(HapticType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index < played_.size()) ++played_[index];
}

}  // namespace henstorm
