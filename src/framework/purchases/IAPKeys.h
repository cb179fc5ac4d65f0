#pragma once

#include <string_view>

#include "platform/store/IntSetting.h"
#include "platform/store/TextSetting.h"

namespace henstorm {

/// The purchase manager's keys in the settings store.
struct IAPKeys {
    static constexpr TextSetting ConfigText{"IAPInfo.txt", "",
                                            "IAPManager: the cached product configuration"};
    static constexpr IntSetting ConfigVersion{"VersionIAPConfig", 0, INT_MIN, INT_MAX,
                                              "IAPManager: the versionIAP of the cached text"};
    static constexpr IntSetting IsRestorePurchases{"IsRestorePurchases", 0, 0, 1,
                                                   "IAPManager: 1 once purchases were restored"};
    /// Followed by the product id: the test-mode purchase time of a subscription (a time stamp).
    static constexpr std::string_view SubscriptionPrefix = "IAP_SUB_";
    /// The tokens of every credited purchase, a JSON array, written with the credit in one commit.
    static constexpr TextSetting CreditedTokens{"IAPCreditedTokens", "",
                                                "PurchaseCredits: a token before a purchase's credit"};
};

}  // namespace henstorm
