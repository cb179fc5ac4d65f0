#pragma once

namespace henstorm {

/// The size of the coin icon a product shows.
enum class EIapIcon {
    None = -1,
    VerySmall = 0,
    Small = 1,
    MediumSmall = 2,
    MediumLarge = 3,
    Large = 4,
    VeryLarge = 5
};

}  // namespace henstorm
