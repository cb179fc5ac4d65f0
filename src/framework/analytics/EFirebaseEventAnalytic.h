/*
 * Names analytics event kinds, each numbered by its position alone.
 */
#pragma once

namespace henstorm {

/// The standard analytics event kinds the analytics back-end offers.
enum class EFirebaseEventAnalytic {
    // Values run from 0 here to 32 at EventTutorialComplete. An entry added in the middle shifts
    // those after it, which changes the meaning of any stored number.
    EventPostScore,
    EventLogin,
    EventLevelUp,
    EventJoinGroup,
    // Takes 4 in the same numbering, as ParameterAchievementId takes 25.
    ParameterAffiliation,
    EventEcommercePurchase,
    EventPresentOffer,
    EventEarnVirtualCurrency,
    EventCampaignDetails,
    EventBeginCheckout,
    EventAppOpen,
    EventAddToWishlist,
    EventAddToCart,
    EventAddPaymentInfo,
    EventCheckoutProgress,
    EventPurchaseRefund,
    EventGenerateLead,
    EventSearch,
    EventRemoveFromCart,
    EventLevelEnd,
    EventLevelStart,
    EventViewSearchResults,
    EventViewItemList,
    EventViewItem,
    EventUnlockAchievement,
    ParameterAchievementId,
    EventTutorialBegin,
    EventSpendVirtualCurrency,
    EventSignUp,
    EventShare,
    EventSetCheckoutOption,
    EventSelectContent,
    EventTutorialComplete,
};

}  // namespace henstorm
