#pragma once

namespace henstorm {

/// What a purchase request came to at once (its outcome arrives later, through the events).
enum class EStatusBuyIAP {
    None = 0,
    NotInitializeIAP = 1,
    NotContainInStore = 2,
    InProcess = 3,
    Success = 4
};

}  // namespace henstorm
