#pragma once

namespace henstorm {

/// The purchase events of the listener bus.
enum class SOrrinListenType { IAP_BUY_SUCCEEDED = 0, IAP_BUY_FAILED = 1 };

}  // namespace henstorm
