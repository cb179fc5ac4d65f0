#pragma once

#include <vector>

#include "framework/ads/WebViewRequestData.h"
#include "framework/ads/WebViewRowData.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class AdsManager;
class UIRowAppController;

/// The cross-promotion side of `AdsManager`: house ads for the maker's other applications. It fetches the
/// configuration, then (when `activeAds`) the list of applications and every icon, one after another;
/// then it can show one random application as a banner row or the whole list as a panel. Nothing starts
/// it by itself: scene controls (or `--show-ad`) call it. A new load stops the one running. Main thread.
class WebViewAds {
public:
    explicit WebViewAds(AdsManager& manager) : manager_(manager) {}

    /// Fills the request with the device's values and hides the panel and the banner.
    void InitWebViewScroll();
    /// Fetches the configuration (and then the list, when it is on).
    void LoadWebViewScroll();
    /// Fetches the list again, then the icons.
    void LoadFileDataWebView();
    /// The panel with the list; false unless loaded and there is a panel.
    bool ShowInterstitialWebView();
    bool IsBannerWebViewReady() const;
    /// One random application whose icon arrived (up to six picks) in the banner row; true when one shows.
    bool ShowBannerWebView();
    /// Hides the banner holder; true when it was showing.
    bool HideBannerWebView();
    /// A download from the banner moves it on to another application.
    void RowAppControllerBanner_OnDownload() { ShowBannerWebView(); }

    WebViewRequestData webViewRequestData;
    std::vector<WebViewRowData> webViewRowDatas;
    bool isLoadWebViewCompleted = false;

private:
    Routine AsynLoadFileConfigWebView();
    Routine AsynLoadFileDataWebView();
    Routine AsynLoadContentDataWebView();
    /// Starts `routine` in place of the load running.
    void StartLoad(Routine routine);
    /// The banner row, made from the panel's row template on first use; nullptr without a panel.
    UIRowAppController* BannerRow();

    AdsManager& manager_;
    RoutineHandle loading_;
    ComponentRef<UIRowAppController> rowAppControllerBanner;
    EventToken bannerDownload_;
};

}  // namespace henstorm
