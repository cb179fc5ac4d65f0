#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/scene/TextAsset.h"

namespace henstorm {

/// The game's one door to the framework's services: banners, interstitials and rewarded ads (through
/// `AdsManager`), coin-pack purchases and their coins (through `IAPManager`), the three leaderboards,
/// sharing and the rating link (through `SocialManager`). A completed rewarded ad goes to whichever
/// feature raised its flag, through `RewardedAdReceivers`. One per run; it survives scene loads, and a
/// later copy removes itself. Main thread.
class AllServicesControls : public Behaviour {
public:
    static inline InstanceSlot<AllServicesControls> Instance;

    /// Requester flags, set to 1 by a feature before it asks for a rewarded ad; a completed ad serves
    /// each flag that is 1 (see docs/purchases.md). They survive scene loads.
    static inline int checkFreeSpinInt = 0;
    static inline int isFreeAd = 0;
    static inline int isTakeHeath = 0;
    /// A coin pack was credited: the new balance (the coin shop refreshes its labels).
    static inline Event<int> OnCoinsCredited;

    // Scene data.
    /// The leaderboards of "BestScoreAll", "LevelCompleted" and "Coins"; `leaderboardIds` (a
    /// `LeaderboardIds` file) fills them when set.
    std::string leaderboardBestScore;
    std::string leaderboardBestStage;
    std::string leaderboardTotalCoins;
    const TextAsset* leaderboardIds = nullptr;
    /// Store ids of the six coin packs.
    std::string productName1 = "starraid5000coins";
    std::string productName2 = "starraid12000coins";
    std::string productName3 = "starraid30000coins";
    std::string productName4 = "starraid60000coins";
    std::string productName5 = "starraid130000coins";
    std::string productName6 = "starraid350000coins";

    /// The ads, through the ads manager (nothing without one). An interstitial or rewarded ad shows only
    /// when one is ready. A rewarded ad that fails, is skipped or cannot show pays nothing and clears no
    /// requester flag: a flag left up is served by the next completed rewarded ad, whoever asked for it.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowInterstitials();
    void ShowRewardedAds();
    void RemoveAds();
    void ResetRemoveAds();
    /// Kept for scene-bound buttons; loading is the ads manager's own business.
    void LoadInterstitial() {}
    void LoadRewardedVideoAds() {}
    void SetupDefaultNetworkTexts() {}

    void Purchase_Product_IAP5000() { Purchase(productName1); }
    void Purchase_Product_IAP12000() { Purchase(productName2); }
    void Purchase_Product_IAP30000() { Purchase(productName3); }
    void Purchase_Product_IAP60000() { Purchase(productName4); }
    void Purchase_Product_IAP130000() { Purchase(productName5); }
    void Purchase_Product_IAP350000() { Purchase(productName6); }

    void Report_LB_BestScore();
    void Report_LB_BestDistance();
    void Report_LB_TotalCoins();
    void InitLeaderBoard();
    /// The three reports, then the banner.
    void OnEMRuntimeInitialized();
    /// Signed in: the three reports, then every leaderboard. Otherwise it only starts a sign-in.
    void ShowLeaderboardUI();
    void RequestRating();
    void RateClicked() { RequestRating(); }
    void ShareScreenshot();

    /// A rewarded ad was watched to the end: in this order, the wheel's free spin, the daily event's
    /// reward and the revive, each whose flag is 1 and whose feature is there to take it; each served
    /// flag is cleared, the others stay up for the next completed ad.
    void AdsManager_OnRewardedAdCompleted();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Purchase(const std::string& productId);
    void Report(const std::string& board, int value);
    void IAPManager_OnBuyPurchaseSuccessed(const std::string& id);

    EventToken purchaseSucceeded_;
    EventToken rewardedCompleted_;
};

}  // namespace henstorm
