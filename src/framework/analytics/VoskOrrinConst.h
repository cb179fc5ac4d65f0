#pragma once

namespace henstorm {

/// Constants shared by the framework's analytics and ads.
struct VoskOrrinConst {
    /// A purchase event name that nothing sends.
    static constexpr const char* EventNameBuyIAP = "BuyIAP";
    /// The revenue assumed for a shown rewarded ad.
    static constexpr float AmountAdsDefault = 0.02f;
};

}  // namespace henstorm
