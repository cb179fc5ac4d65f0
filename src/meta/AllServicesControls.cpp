/*
 * Passes the game's requests for ads, purchases, leaderboards and sharing on to the framework's
 * managers, which are looked up at each call and skipped when absent. Outcomes come back as
 * events, to which the claimed instance is subscribed while enabled. A purchase adds coins to the
 * stored progress and raises OnCoinsCredited; a completed rewarded ad is delivered to the features
 * whose static flags are up. Awake has to claim Instance before OnEnable runs, since OnEnable
 * subscribes only the holder.
 */
#include "meta/AllServicesControls.h"

#include "framework/ads/AdsManager.h"
#include "framework/purchases/IAPManager.h"
#include "framework/social/ETypeAppShare.h"
#include "framework/social/SocialManager.h"
#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/LeaderboardIds.h"
#include "meta/RewardedAdReceivers.h"
#include "meta/StoredProgress.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

// A flag whose feature is not in the scene stays up: the next completed ad serves it.
void Serve(int& flag, RewardedAdRequester requester) {
    if (flag != 1 || !RewardedAdReceivers::HasReceiver(requester)) return;
    // Lowered before the delivery, so a receiver that raises the flag again while handling the
    // reward keeps its new request.
    flag = 0;
    RewardedAdReceivers::Deliver(requester);
}

}  // namespace

// Puts the requester flags back to 0 and drops the coin listeners, as static members would
// otherwise carry them over.
HENSTORM_CLASS_STATICS(AllServicesControls, [] {
    AllServicesControls::checkFreeSpinInt = 0;
    AllServicesControls::isFreeAd = 0;
    AllServicesControls::isTakeHeath = 0;
    AllServicesControls::OnCoinsCredited.Clear();
})

void AllServicesControls::Awake() {
    // The slot is already held by another copy, so this one switches itself off and reads no
    // leaderboard ids.
    if (!Instance.ClaimLongLived(*this)) {
        gameObject().SetActive(false);
        return;
    }
    LeaderboardIds ids;
    std::string error;
    // Without an id file the ids set in the scene stay in force.
    if (!leaderboardIds) return;
    // The file is parsed into a local record and copied over only after success, so a bad file
    // leaves all three scene ids as they were instead of a mixture.
    if (!LeaderboardIds::Read(leaderboardIds->text, ids, error)) {
        Log::Warning("AllServicesControls: " + leaderboardIds->name + ": " + error);
        return;
    }
    leaderboardBestScore = ids.leaderboardBestScore;
    leaderboardBestStage = ids.leaderboardBestStage;
    leaderboardTotalCoins = ids.leaderboardTotalCoins;
}

void AllServicesControls::OnEnable() {
    // A copy that lost the claim must not subscribe, or one purchase would be credited twice.
    if (Instance != this) return;
    // Both handlers capture this object, so their tokens must be reset before it goes away;
    // OnDisable does that, and enabling the object again subscribes afresh.
    purchaseSucceeded_ = IAPManager::OnBuyPurchaseSuccessed.Subscribe(
        [this](const std::string& id, bool, const std::string&) { IAPManager_OnBuyPurchaseSuccessed(id); });
    rewardedCompleted_ = AdsManager::OnRewardedAdCompleted.Subscribe(
        [this](ERewardedAdNetwork, const std::string&, double) { AdsManager_OnRewardedAdCompleted(); });
}

void AllServicesControls::OnDisable() {
    purchaseSucceeded_.Reset();
    rewardedCompleted_.Reset();
}

void AllServicesControls::OnDestroy() { Instance.Release(*this); }

// ---- Ads ----

void AllServicesControls::ShowBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBannerAds();
}

void AllServicesControls::HideBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBannerAds();
}

void AllServicesControls::DestroyBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->DestroyBannerAds();
}

void AllServicesControls::ShowInterstitials() {
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsInterstitialAdsReady(true)) ads->ShowInterstitialAds(-1, {}, "", {}, false);
}

void AllServicesControls::ShowRewardedAds() {
    // The outcome arrives through the manager's events.
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsRewardAdsReady(true)) ads->ShowRewardAds();
}

// No copy of the choice is kept here: without an ads manager the call has no effect.
void AllServicesControls::RemoveAds() {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetRemoveAds(true);
}

void AllServicesControls::ResetRemoveAds() {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetRemoveAds(false);
}

// One ad can pay several features: with checkFreeSpinInt and isTakeHeath both at 1 and both
// receivers present, the free spin and the revive are served by the same ad.
void AllServicesControls::AdsManager_OnRewardedAdCompleted() {
    Serve(checkFreeSpinInt, RewardedAdRequester::FreeSpin);
    Serve(isFreeAd, RewardedAdRequester::DailyEventReward);
    Serve(isTakeHeath, RewardedAdRequester::Revive);
}

// ---- Purchases ----

void AllServicesControls::Purchase(const std::string& productId) {
    // This only opens the purchase. The coins arrive later, through the success event, and never
    // from here.
    if (IAPManager* purchases = IAPManager::Instance()) purchases->BuyProductByID(productId);
}

void AllServicesControls::IAPManager_OnBuyPurchaseSuccessed(const std::string& id) {
    const IAPManager* purchases = IAPManager::Instance();
    // The amount comes from the product entry for this id, not from the event. A missing manager
    // ends in the same warning as an unknown id.
    const IAPProductInfo* product = purchases ? purchases->GetProductInfoById(id) : nullptr;
    if (!product) {
        Log::Warning("AllServicesControls: a purchase of '" + id +
                     "', which the game does not sell, credits nothing");
        return;
    }
    // The new balance is saved before the event is raised, so a listener that reads the stored
    // progress finds the same coins as the value it is handed.
    StoredProgress progress = StoredProgress::Current();
    const int balance = progress.AddCoins(product->Coin);
    progress.Save();
    FXSound::PlayOneShot(FXSound::THIS ? FXSound::THIS->PlayerGetItem : nullptr);
    OnCoinsCredited.Raise(balance);
}

// ---- Leaderboards and sharing ----

void AllServicesControls::Report(const std::string& board, int value) {
    if (SocialManager* social = SocialManager::Instance()) social->SetLeaderBoard(board, value);
}

void AllServicesControls::Report_LB_BestScore() {
    const SettingsStore* store = SettingsStore::Current();
    // Without a settings store the reported score is 0.
    Report(leaderboardBestScore, store ? GameKeys::BestScoreAll.Read(*store) : 0);
}

void AllServicesControls::Report_LB_BestDistance() {
    // The value sent is the stored LevelCompleted, not a measured distance.
    Report(leaderboardBestStage, StoredProgress::Current().LevelCompleted());
}

void AllServicesControls::Report_LB_TotalCoins() {
    Report(leaderboardTotalCoins, StoredProgress::Current().Coins());
}

void AllServicesControls::InitLeaderBoard() {
    Report_LB_BestScore();
    Report_LB_BestDistance();
    Report_LB_TotalCoins();
}

void AllServicesControls::OnEMRuntimeInitialized() {
    InitLeaderBoard();
    ShowBanner();
}

void AllServicesControls::ShowLeaderboardUI() {
    SocialManager* social = SocialManager::Instance();
    if (!social) return;
    // The sign-in's outcome is not awaited, so the boards open only on a later call, once the
    // login has succeeded.
    if (!social->IsLoginGameServiceSuccess()) return social->SigninSocialServices();
    // Reported first, so the current values are sent before the boards open.
    InitLeaderBoard();
    social->ShowLeaderBoard(true);
}

void AllServicesControls::RequestRating() {
    if (SocialManager* social = SocialManager::Instance()) social->OpenRateGame();
}

void AllServicesControls::ShareScreenshot() {
    if (SocialManager* social = SocialManager::Instance())
        social->ShareNative("", "", "", ETypeAppShare::None, true);
}

// The strings are the names that scene data and scene-bound buttons refer to, so they must stay
// unchanged when a C++ member is renamed. The three methods with empty bodies are listed too, so
// buttons bound to them still find a target.
HENSTORM_REGISTER_COMPONENT(AllServicesControls, [](ComponentDeclaration<AllServicesControls>& d) {
    d.Field("leaderboardBestScore", &AllServicesControls::leaderboardBestScore);
    d.Field("leaderboardBestStage", &AllServicesControls::leaderboardBestStage);
    d.Field("leaderboardTotalCoins", &AllServicesControls::leaderboardTotalCoins);
    d.Field("leaderboardIds", &AllServicesControls::leaderboardIds);
    d.Field("productName1", &AllServicesControls::productName1);
    d.Field("productName2", &AllServicesControls::productName2);
    d.Field("productName3", &AllServicesControls::productName3);
    d.Field("productName4", &AllServicesControls::productName4);
    d.Field("productName5", &AllServicesControls::productName5);
    d.Field("productName6", &AllServicesControls::productName6);
    d.Method("ShowBanner", &AllServicesControls::ShowBanner);
    d.Method("HideBanner", &AllServicesControls::HideBanner);
    d.Method("DestroyBanner", &AllServicesControls::DestroyBanner);
    d.Method("ShowInterstitials", &AllServicesControls::ShowInterstitials);
    d.Method("ShowRewardedAds", &AllServicesControls::ShowRewardedAds);
    d.Method("RemoveAds", &AllServicesControls::RemoveAds);
    d.Method("ResetRemoveAds", &AllServicesControls::ResetRemoveAds);
    d.Method("LoadInterstitial", &AllServicesControls::LoadInterstitial);
    d.Method("LoadRewardedVideoAds", &AllServicesControls::LoadRewardedVideoAds);
    d.Method("SetupDefaultNetworkTexts", &AllServicesControls::SetupDefaultNetworkTexts);
    d.Method("Purchase_Product_IAP5000", &AllServicesControls::Purchase_Product_IAP5000);
    d.Method("Purchase_Product_IAP12000", &AllServicesControls::Purchase_Product_IAP12000);
    d.Method("Purchase_Product_IAP30000", &AllServicesControls::Purchase_Product_IAP30000);
    d.Method("Purchase_Product_IAP60000", &AllServicesControls::Purchase_Product_IAP60000);
    d.Method("Purchase_Product_IAP130000", &AllServicesControls::Purchase_Product_IAP130000);
    d.Method("Purchase_Product_IAP350000", &AllServicesControls::Purchase_Product_IAP350000);
    d.Method("Report_LB_BestScore", &AllServicesControls::Report_LB_BestScore);
    d.Method("Report_LB_BestDistance", &AllServicesControls::Report_LB_BestDistance);
    d.Method("Report_LB_TotalCoins", &AllServicesControls::Report_LB_TotalCoins);
    d.Method("InitLeaderBoard", &AllServicesControls::InitLeaderBoard);
    d.Method("OnEMRuntimeInitialized", &AllServicesControls::OnEMRuntimeInitialized);
    d.Method("ShowLeaderboardUI", &AllServicesControls::ShowLeaderboardUI);
    d.Method("RequestRating", &AllServicesControls::RequestRating);
    d.Method("RateClicked", &AllServicesControls::RateClicked);
    d.Method("ShareScreenshot", &AllServicesControls::ShareScreenshot);
});

}  // namespace henstorm
