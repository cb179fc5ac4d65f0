#pragma once

namespace henstorm {

/// What a non-consumable (or subscription) unlocks.
enum class EIapNonConsumableType { None = 0, RemoveAds = 1, UnlimitedLifes = 2 };

}  // namespace henstorm
