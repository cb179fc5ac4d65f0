#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "framework/ads/AdsFixture.h"
#include "framework/ads/UIRowAppController.h"
#include "framework/ads/UIWebViewScrollController.h"
#include "platform/net/WebRequest.h"
#include "platform/render/sdl/PngFile.h"
#include "platform/scene/Prefab.h"
#include "platform/sdk/LoggedUrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "support/LocalServer.h"

namespace henstorm::test {
namespace {

std::string Png() {
    Image32 image(4, 4);
    std::string bytes, error;
    EXPECT_TRUE(PngFile::Encode(image, bytes, error)) << error;
    return bytes;
}

/// An ad manager with the house-ad views (a panel with its row template, a banner holder) and a
/// loopback server for the configuration, the list, the icons and the App Store lookup.
class CrossPromotionTest : public AdsFixture {
protected:
    CrossPromotionTest() {
        server.Answer("/config",
                      R"({"activeAds": true, "linkRequestAndroid": ")" + server.Url("/apps/") + R"("})");
        server.Answer("/a.png", Png());
        server.Answer("/c.png", Png());
        server.Answer("/lookup", R"({"results": [{"artworkUrl60": ")" + server.Url("/c.png") + R"("}]})");
    }

    // Alpha and Chess have icons (Chess through the App Store); Broken's icon is missing.
    std::string ThreeApps() const {
        return R"([{"id": "a", "offname": "Alpha", "image": ")" + server.Url("/a.png") +
               R"(", "link": "https://store.example/alpha"},
                   {"id": "b", "offname": "Broken", "image": ")" +
               server.Url("/gone.png") + R"("},
                   {"id": "c", "offname": "Chess", "description": "Mate in two",
                    "linkPreview": "https://apps.example/us/app/chess/id123456789?mt=8",
                    "link": "https://store.example/chess"}])";
    }

    AdsManager& MakeHouseAds() {
        AdsManager& ads = MakeAds({}, false);
        ads.urlWebViewConfig = server.Url("/config");
        ads.urlAppStoreSite = "https://apps.example/";
        ads.urlAppStoreLookup = server.Url("/lookup");
        GameObject& panelObject = world->CreateObject("Panel", nullptr, false);
        auto& panel = panelObject.AddComponent<UIWebViewScrollController>();
        panel.rowTemplate = &rowTemplate;
        panel.rectContent = &world->CreateObject("Content", &panelObject).AddComponent<RectTransform>();
        auto& close = world->CreateObject("Close", &panelObject).AddComponent<Button>();
        panel.btnClose = &close;
        panelObject.SetActive(true);
        ads.webViewScrollController = &panel;
        ads.bannerWebViewTF = &world->CreateObject("BannerHolder");
        ads.InitWebViewScroll();
        return ads;
    }

    /// Steps frames in real time (the server answers on its own threads) until `done`; false when that
    /// has not come in 30 s.
    bool StepUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Steps until the list and its icons are in.
    bool Load(AdsManager& ads) {
        world.Step();  // the load starts a frame later
        return StepUntil([&] { return ads.webView().isLoadWebViewCompleted; });
    }

    UIWebViewScrollController& Panel(AdsManager& ads) { return *ads.webViewScrollController.Get(); }
    /// The shown rows' names, top to bottom.
    std::vector<std::string> PanelRows(AdsManager& ads) {
        std::vector<std::string> names;
        Transform& content = Panel(ads).rectContent->gameObject().transform();
        for (Transform* child : content.children())
            if (child->gameObject().activeSelf())
                names.push_back(child->gameObject().GetComponent<UIRowAppController>()->data.offname);
        return names;
    }

    LocalServer server;
    Prefab rowTemplate{"HouseAdRow", [](World& w, GameObject& root, std::string&) {
                           auto& row = root.AddComponent<UIRowAppController>();
                           root.AddComponent<RectTransform>().sizeDelta = {900, 200};
                           row.iconApp = &w.CreateObject("Icon", &root).AddComponent<Image>();
                           row.textNameApp = &w.CreateObject("Name", &root).AddComponent<Text>();
                           row.textDescriptionApp = &w.CreateObject("About", &root).AddComponent<Text>();
                           row.btnDownload = &w.CreateObject("Get", &root).AddComponent<Button>();
                           return true;
                       }};
};

TEST_F(CrossPromotionTest, TheListAndItsIconsLoadAndOnlyAppsWithAnIconAreShown) {
    server.Answer("/apps", ThreeApps());
    AdsManager& ads = MakeHouseAds();
    EXPECT_FALSE(ads.webViewScrollController->gameObject().activeSelf()) << "hidden at first";
    ads.LoadWebViewScroll();
    ASSERT_TRUE(Load(ads));
    EXPECT_EQ(server.Gets("/apps"), 1) << "the address without its trailing slash";
    const auto& rows = ads.webView().webViewRowDatas;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].IsCorrectData());
    EXPECT_TRUE(rows[1].isIconAppError) << "no file behind its address";
    EXPECT_TRUE(rows[2].IsCorrectData()) << "through the App Store lookup";
    EXPECT_EQ(server.Gets("/lookup"), 1);
    EXPECT_EQ(rows[0].icon->name, "web:" + server.Url("/a.png"));

    EXPECT_TRUE(ads.ShowInterstitialWebView());
    EXPECT_TRUE(ads.webViewScrollController->gameObject().activeSelf());
    EXPECT_EQ(PanelRows(ads), (std::vector<std::string>{"Alpha", "Chess"}));
    auto* chess = ads.webViewScrollController->rectContent->gameObject().transform().GetChild(1);
    EXPECT_EQ(chess->gameObject().GetComponent<UIRowAppController>()->iconApp->sprite, rows[2].icon);

    ASSERT_TRUE(ads.IsBannerWebViewReady());
    EXPECT_TRUE(ads.ShowBannerWebView());
    GameObject& holder = *ads.bannerWebViewTF.Get();
    EXPECT_TRUE(holder.activeSelf());
    ASSERT_EQ(holder.transform().childCount(), 1u);
    GameObject& banner = holder.transform().GetChild(0)->gameObject();
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_FLOAT_EQ(banner.transform().localScale().x, 0.75f);
    auto* bannerRow = banner.GetComponent<UIRowAppController>();
    EXPECT_NE(bannerRow->data.id, "b") << "never the one without an icon";

    // Its download button opens the application's page and moves the banner on.
    auto& opener = static_cast<LoggedUrlOpener&>(SdkServices::Of(world.world()).urls());
    const std::string page = bannerRow->data.link;
    bannerRow->btnDownload->Press();
    EXPECT_EQ(opener.opened, std::vector<std::string>{page});
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_TRUE(ads.HideBannerWebView());
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(CrossPromotionTest, WithEveryIconFailingTheBannerHolderShowsNoRow) {
    server.Answer("/apps", R"([{"id": "x", "image": ")" + server.Url("/gone.png") + R"("},
                                {"id": "y", "linkPreview": "https://apps.example/app/id7"}])");
    server.Answer("/lookup", R"({"results": [{"trackName": "no artwork"}]})");
    AdsManager& ads = MakeHouseAds();
    ads.LoadWebViewScroll();
    ASSERT_TRUE(Load(ads));
    EXPECT_TRUE(ads.webView().webViewRowDatas[1].isIconAppError) << "the lookup had no artwork";
    EXPECT_FALSE(ads.ShowBannerWebView());
    GameObject& holder = *ads.bannerWebViewTF.Get();
    EXPECT_TRUE(holder.activeSelf());
    for (Transform* child : holder.transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
    EXPECT_TRUE(ads.ShowInterstitialWebView()) << "the panel opens, empty";
    EXPECT_TRUE(PanelRows(ads).empty());
}

TEST_F(CrossPromotionTest, EveryThirdCloseOfThePanelFetchesTheListAgain) {
    server.Answer("/apps", ThreeApps());
    AdsManager& ads = MakeHouseAds();
    ads.LoadWebViewScroll();
    ASSERT_TRUE(Load(ads));
    Button& close = *Panel(ads).btnClose.Get();
    for (int press = 1; press <= 3; ++press) {
        ASSERT_TRUE(ads.ShowInterstitialWebView());
        close.Press();
        EXPECT_FALSE(Panel(ads).gameObject().activeSelf()) << press;
        // The list is fetched again on its own thread: whether its GET has arrived yet is a race, so
        // the load's state tells whether one started.
        EXPECT_EQ(ads.webView().isLoadWebViewCompleted, press < 3) << press;
    }
    ASSERT_TRUE(Load(ads));
    EXPECT_EQ(server.Gets("/apps"), 2);
    EXPECT_EQ(Panel(ads).countClickBtnClose, 0);
}

TEST_F(CrossPromotionTest, OffOrUnreachableTheFeatureStaysOffAndTheBuiltInTextsStandIn) {
    // The server's configuration switches it off: no list is asked for.
    server.Answer("/config",
                  R"({"activeAds": false, "linkRequestAndroid": ")" + server.Url("/apps") + R"("})");
    AdsManager& ads = MakeHouseAds();
    ads.LoadWebViewScroll();
    // Told by the load's state: the list's address in force is the one the server's answer gave.
    const std::string& listAddress = ads.webView().webViewRequestData.webViewConfigData.linkRequestAndroid;
    ASSERT_TRUE(StepUntil([&] { return listAddress == server.Url("/apps"); }));
    world.StepSeconds(0.5);
    // A list asked for would still be on its way or already read.
    EXPECT_EQ(WebRequest::InFlight(), 0);
    EXPECT_TRUE(ads.webView().webViewRowDatas.empty());
    EXPECT_EQ(server.Gets("/apps"), 0);
    EXPECT_FALSE(ads.IsBannerWebViewReady());
    EXPECT_FALSE(ads.ShowBannerWebView());
    EXPECT_FALSE(ads.ShowInterstitialWebView());

    // A configuration that does not read gives way to the built-in one, and no list to the built-in list.
    server.Answer("/config", R"({"activeAds": "on"})");
    const TextAsset config{"config/WebView.json", R"({"activeAds": true, "linkRequestAndroid": ")" +
                                                      server.Url("/missing") + R"("})"};
    const TextAsset list{"config/WebViewApps.json", ThreeApps()};
    ads.webViewConfigAsset = &config;
    ads.textWebViewDataDefault = &list;
    ads.LoadWebViewScroll();
    ASSERT_TRUE(Load(ads));
    EXPECT_TRUE(log.Has("Orrin AdsManager cross-promotion configuration refused: member 'activeAds'"));
    EXPECT_EQ(ads.webView().webViewRowDatas.size(), 3u);
    EXPECT_TRUE(ads.ShowBannerWebView());
}

}  // namespace
}  // namespace henstorm::test
