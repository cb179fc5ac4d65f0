#pragma once

#include "framework/rewards/PieceWheel.h"

namespace henstorm {

/// The framework's prize wheel.
class UISpinWheel : public PieceWheel<UISpinWheel> {};

}  // namespace henstorm
