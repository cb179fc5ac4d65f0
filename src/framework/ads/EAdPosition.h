#pragma once

namespace henstorm {

/// Where a banner sits. 0 to 6 are the ad SDK's own positions; the centre-side ones have no SDK
/// counterpart and are placed at the centre.
enum class EAdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    CenterLeft = 101,
    CenterRight = 102,
};

}  // namespace henstorm
