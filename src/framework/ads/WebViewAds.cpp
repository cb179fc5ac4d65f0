/*
 * Loads and shows the house ads. A load is one chain of routines: configuration, then the list of
 * applications, then the icons one by one, with a built-in text standing in where a download gives
 * nothing usable. `loading_` holds the chain so that a new load can replace it, and
 * `isLoadWebViewCompleted` turns true only at its end. The banner and the panel both read
 * `webViewRowDatas` and refuse to show until that flag is set. `InitWebViewScroll` should run
 * before a load, because the list request sends the device values it fills in.
 */
#include "framework/ads/WebViewAds.h"

#include <cmath>
#include <memory>

#include "framework/ads/AdsManager.h"
#include "framework/ads/UIWebViewScrollController.h"
#include "framework/ads/WebViewIcon.h"
#include "framework/core/utils/LocalClock.h"
#include "framework/core/utils/WebFetch.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm {
namespace {

// A pick that is not correct is drawn again this many times at most.
constexpr int kRepicks = 5;

// Local time's offset from UTC in hours: "-8", "1", "5.5".
std::string TimeZoneText() {
    // Dividing as a double keeps half-hour zones: 19800 seconds gives 5.5, printed as "5.500000"
    // and trimmed to "5.5". For -28800 the text "-8.000000" is trimmed to "-8." and then loses its
    // point. The point also stops the trimming, so the zero of "10" survives.
    const double hours = static_cast<double>(LocalClock::OffsetSeconds(LocalClock::Now())) / 3600;
    std::string text = std::to_string(hours);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The body of a successful GET of `url`, "" otherwise.
Routine Fetch(std::string url, std::string& text) {
    // The callback writes through a reference into the caller's frame, so the caller must await
    // this routine and keep `text` alive until it ends. Both callers pass an empty string and
    // treat one that is still empty as a failed fetch.
    co_await WebFetch::AsyncGetDataFromUrl(std::move(url), [&text](const std::string& body) { text = body; });
}

}  // namespace

void WebViewAds::InitWebViewScroll() {
    WebViewRequestData& r = webViewRequestData;
    r.devicename = SdkServices::Of(manager_.gameObject().world()).device().model();
    r.width = Screen::width();
    r.height = Screen::height();
    r.timezone = TimeZoneText();
    // The request has separate language and region parameters, but both get the system language
    // here.
    r.language = r.region = Application::systemLanguage();
    r.platform = 1;
    if (UIWebViewScrollController* panel = manager_.webViewScrollController.Get()) panel->HideWebViewScroll();
    if (GameObject* holder = manager_.bannerWebViewTF.Get()) holder->SetActive(false);
}

void WebViewAds::LoadWebViewScroll() {
    // Cleared here because the configuration routine does not do it: if the new configuration
    // turns the ads off, the list step is not reached and the panel would go on offering the old
    // list.
    isLoadWebViewCompleted = false;
    StartLoad(AsynLoadFileConfigWebView());
}

// Uses the configuration already in memory and does not look at `activeAds`. With the ads off the
// list still loads and the panel can show it, while `IsBannerWebViewReady` keeps the banner back.
void WebViewAds::LoadFileDataWebView() { StartLoad(AsynLoadFileDataWebView()); }

void WebViewAds::StartLoad(Routine routine) {
    // The running load may be walking the list that the new one replaces.
    if (loading_) manager_.StopRoutine(loading_);
    // The later steps are awaited inside this routine, so this one handle stands for the whole
    // chain.
    loading_ = manager_.StartRoutine(std::move(routine));
}

Routine WebViewAds::AsynLoadFileConfigWebView() {
    co_await NextFrame{};
    std::string text;
    if (!manager_.urlWebViewConfig.empty()) co_await Fetch(manager_.urlWebViewConfig, text);
    WebViewConfigData& config = webViewRequestData.webViewConfigData;
    std::string error;
    // `Parse` changes `config` only when it succeeds, so a refused text leaves the earlier values
    // in place. Clearing `text` sends a refused answer down the same path as a failed fetch.
    if (!text.empty() && !WebViewConfigData::Parse(text, config, error)) {
        Log::Warning("Orrin AdsManager cross-promotion configuration refused: " + error);
        text.clear();
    }
    // The built-in text stands in for a fetch that failed or was refused.
    if (text.empty() && manager_.webViewConfigAsset &&
        !WebViewConfigData::Parse(manager_.webViewConfigAsset->text, config, error))
        Log::Warning("Orrin AdsManager built-in cross-promotion configuration refused: " + error);
    // Tested after both attempts, so the value may come from the fetched text, the built-in one
    // or, if neither was read, from what `config` held before.
    if (config.activeAds) co_await AsynLoadFileDataWebView();
}

Routine WebViewAds::AsynLoadFileDataWebView() {
    isLoadWebViewCompleted = false;
    std::string text;
    // Without a configured address the link is empty; the fetch is skipped and the built-in list
    // is used.
    if (const std::string link = webViewRequestData.CreateRequestLink(); !link.empty())
        co_await Fetch(link, text);
    std::string error;
    if (!text.empty() && !WebViewRowData::ParseList(text, webViewRowDatas, error)) {
        Log::Warning("Orrin AdsManager cross-promotion list refused: " + error);
        text.clear();
    }
    // `ParseList` replaces the rows only on success. If this text is refused as well, the rows of
    // an earlier load stay and go on to the icon step; on a first load the list is then empty and
    // that step gives up.
    if (text.empty() && manager_.textWebViewDataDefault &&
        !WebViewRowData::ParseList(manager_.textWebViewDataDefault->text, webViewRowDatas, error))
        Log::Warning("Orrin AdsManager built-in cross-promotion list refused: " + error);
    co_await AsynLoadContentDataWebView();
}

Routine WebViewAds::AsynLoadContentDataWebView() {
    co_await NextFrame{};
    if (webViewRowDatas.empty()) {
        Log::Info("AsynLoadContentWebView Failed!");
        isLoadWebViewCompleted = false;
        co_return;
    }
    const WebViewIcon::AppStore appStore{manager_.urlAppStoreSite, manager_.urlAppStoreLookup};
    // `row` refers into the vector across several frames, so nothing may add, remove or replace
    // rows while this loop runs. A failed icon only marks its own row, and the loop goes on to the
    // next.
    for (WebViewRowData& row : webViewRowDatas) {
        co_await WebViewIcon::Load(row, appStore);
        co_await NextFrame{};
    }
    co_await NextFrame{};
    Log::Info("AsynLoadContentWebView Completed!");
    // Completed means that every row was tried, not that every icon arrived. Whoever shows a row
    // still has to ask `IsCorrectData`.
    isLoadWebViewCompleted = true;
}

bool WebViewAds::ShowInterstitialWebView() {
    UIWebViewScrollController* panel = manager_.webViewScrollController.Get();
    return isLoadWebViewCompleted && panel && !webViewRowDatas.empty() &&
           panel->ShowWebViewScroll(webViewRowDatas);
}

bool WebViewAds::IsBannerWebViewReady() const {
    return isLoadWebViewCompleted && webViewRequestData.webViewConfigData.activeAds;
}

bool WebViewAds::ShowBannerWebView() {
    // Returns before touching the row or the holder, so a call made while a load is running leaves
    // the banner as it was.
    if (!IsBannerWebViewReady() || webViewRowDatas.empty()) return false;
    GameObject* holder = manager_.bannerWebViewTF.Get();
    UIRowAppController* row = BannerRow();
    const auto pick = [this] {
        return &webViewRowDatas[static_cast<std::size_t>(
            ServiceRandom::Range(0, int(webViewRowDatas.size()) - 1))];
    };
    const WebViewRowData* picked = pick();
    // Draws may repeat a row, so six picks can miss the one good row of a long list. False
    // therefore does not mean that no row could be shown.
    for (int again = 0; again < kRepicks && !picked->IsCorrectData(); ++again) picked = pick();
    const bool shows = row && holder && picked->IsCorrectData();
    // When every pick failed, the row is hidden so that it does not keep showing the previous
    // application.
    if (row) row->gameObject().SetActive(shows);
    if (shows) {
        row->SetupRowApp(*picked);
        Transform& transform = row->gameObject().transform();
        transform.SetParent(&holder->transform(), false);
        // Position and scale are relative to the parent, so they are set once the row hangs under
        // the holder.
        transform.SetLocalPosition({});
        const float scale = manager_.scaleBannerWebView;
        transform.SetLocalScale({scale, scale, scale});
    }
    if (holder) holder->SetActive(true);
    return shows;
}

UIRowAppController* WebViewAds::BannerRow() {
    // The row is made once and reused; it is made again only if the reference no longer finds it.
    if (UIRowAppController* row = rowAppControllerBanner.Get()) return row;
    UIWebViewScrollController* panel = manager_.webViewScrollController.Get();
    UIRowAppController* row = panel ? panel->CreateRowAppController() : nullptr;
    if (!row) return nullptr;
    rowAppControllerBanner = row;
    // Subscribed only where the row is created, so one download moves the banner on once, however
    // often it has been shown. The callback captures `this`, so the subscription must not outlive
    // this object.
    bannerDownload_ = row->OnDownload.Subscribe([this] { RowAppControllerBanner_OnDownload(); });
    return row;
}

bool WebViewAds::HideBannerWebView() {
    GameObject* holder = manager_.bannerWebViewTF.Get();
    if (!holder || !holder->activeSelf()) return false;
    // Only the holder is switched off; the row stays under it for the next `ShowBannerWebView`.
    holder->SetActive(false);
    return true;
}

}  // namespace henstorm
