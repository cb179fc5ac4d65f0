#pragma once

namespace henstorm {

/// What the pre-level shop sold for the next level, as stored under "BoughtItem".
enum class ShopItem {
    None = 0,
    /// A gun pickup, dropped by the formation at the start of the level.
    GunPickup = 1,
    /// A power pickup, dropped by the formation at the start of the level.
    PowerPickup = 2,
    /// A shield on the ship at the start, and one free revive.
    Shield = 3,
};

}  // namespace henstorm
