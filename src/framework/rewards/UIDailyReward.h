#pragma once

#include "framework/rewards/PieceWheel.h"

namespace henstorm {

/// The framework's gift wheel, a twin of `UISpinWheel` with its own completion event.
class UIDailyReward : public PieceWheel<UIDailyReward> {};

}  // namespace henstorm
