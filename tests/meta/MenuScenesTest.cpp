/*
 * Plays the real menu scenes from the asset directory: home, level map, item shop, coin shop and
 * loading screen. A test seeds the settings store, opens a scene in a new world, finds the scene's
 * controller by type and then presses buttons or keys and steps frames. The store belongs to the
 * fixture, so its values carry over from one Open to the next, whereas objects found in a world
 * are gone once another is opened. Later tests measure layout: what a banner covers, and what the
 * shop titles and the hovering chickens overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/LevelManager.h"
#include "gameplay/PlayScenes.h"
#include "meta/AllServicesControls.h"
#include "meta/BeforePlay.h"
#include "meta/BeforePlayControl.h"
#include "meta/DecoInMain.h"
#include "meta/Main.h"
#include "meta/SelectLevel.h"
#include "meta/StoredProgress.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/BannerAdScreen.h"
#include "platform/sdk/GameServicesScreen.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The shipped menu scenes, loaded with a store seeded by each test.
class MenuScenesTest : public ::testing::Test {
protected:
    // The bought shield is a static flag that outlives the world, so it is cleared here to keep it
    // out of later tests.
    ~MenuScenesTest() override { LevelManager::CheckBuyHeath = 0; }

    // Replaces the world, so references taken from an earlier one must not be used afterwards. A
    // failed ASSERT here leaves this helper only; the calling test runs on.
    void Open(const char* scene) {
        world = TestWorld::WithModules(HENSTORM_ASSET_DIR, 1, true);
        world->UseSettings(store);
        std::string error;
        ASSERT_TRUE(world->LoadScene(scene, &error)) << error;
        world->Step(2);
    }
    // Returns the last match in the world, so it is meant for types that the open scene holds
    // once.
    template <class T>
    T& Only() {
        T* found = nullptr;
        for (GameObject* object : (*world)->objects())
            if (T* c = object->GetComponent<T>()) found = c;
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Goes by the whole chain of parents: an object that is active under a closed panel does not
    // count as shown.
    static bool Shown(const ObjectRef& object) { return object && object->activeInHierarchy(); }

    SettingsStore store;
    std::unique_ptr<TestWorld> world;
};

TEST_F(MenuScenesTest, TheMapOpensTheLevelsWonAndTheNextAndScrollsToIt) {
    struct Case {
        int completed;
        int playable;   // levels 1 .. playable are interactable
        bool scrolled;  // below 3 won the map keeps its scene position
    };
    // Playable is one more than the levels won, up to the 23 that exist. With 5 won, levels 1 to 6
    // can be pressed, the first 5 carry the done mark and 5 path segments show.
    for (const Case& c : {Case{0, 1, false}, Case{2, 3, false}, Case{5, 6, true}, Case{23, 23, true}}) {
        SCOPED_TRACE(c.completed);
        store.SetInt("LevelCompleted", c.completed);
        Open("Map_Level");
        SelectLevel& map = Only<SelectLevel>();
        ASSERT_EQ(map.btn_Level.size(), 23u);
        ASSERT_EQ(map.ConnectLV.size(), 22u);
        for (int i = 0; i < 23; ++i) {
            SCOPED_TRACE(i);
            Button& button = *map.btn_Level[i].Get();
            EXPECT_EQ(button.interactable, i < c.playable);
            EXPECT_EQ(button.transform().GetChild(0)->gameObject().activeSelf(), i < c.playable - 1)
                << "done mark";
            if (i > 0) {
                // Segment i - 1 leads to the button at index i, so it shows exactly when that
                // level is playable; this is why 23 levels have 22 segments.
                EXPECT_EQ(Shown(map.ConnectLV[i - 1]), i < c.playable) << "path segment";
            }
        }
        // lastIndex counts from zero while the marker's text counts from one: with 5 won they are
        // 5 and "6".
        EXPECT_EQ(map.lastIndex, c.playable - 1);
        EXPECT_EQ(map.ImageCheck->GetComponentInChildren<Text>()->text, std::to_string(c.playable));
        const float position = Only<ScrollRect>().verticalNormalizedPosition();
        if (c.scrolled) {
            // With 5 won this is 4 / 23, about 0.17; with 23 won it is 22 / 23, about 0.96, near
            // the top of the map.
            EXPECT_NEAR(position, (c.completed - 1) / 23.0f, 1e-4);
        } else {
            EXPECT_NEAR(position, 0, 1e-4) << "the scene's own position, at the bottom";
        }
    }
}

TEST_F(MenuScenesTest, TheEndlessButtonOpensOnceLevelFourIsWonAndVibrationIsOnAgainAtHome) {
    // 3 and 4 lie on either side of the limit that unlocks the endless mode.
    for (int completed : {3, 4}) {
        SCOPED_TRACE(completed);
        store.SetInt("LevelCompleted", completed);
        // Switched off first, so that the 1 found below can only come from opening the home scene.
        DecoInMain::CheckVibrate = 0;
        Open("Main");
        DecoInMain& home = Only<DecoInMain>();
        EXPECT_EQ(home.EndlessBtn->interactable, completed >= 4);
        EXPECT_EQ(Shown(home.UnlockGameObj), completed < 4);
        EXPECT_EQ(DecoInMain::CheckVibrate, 1);
        EXPECT_TRUE(home.VibrateOnObj->activeSelf());
        EXPECT_FALSE(home.VibrateOffObj->activeSelf());
    }
}

TEST_F(MenuScenesTest, TheShopSellsOneItemAVisitAndStartChargesItAndLoadsTheLevel) {
    struct Case {
        const char* name;
        int coins;
        int item;       // bought first
        int secondTry;  // pressed after it, 0 for none
        int boughtItem;
        int coinsAfterStart;
    };
    // The gun costs 3000, the power 2000 and the shield 8000. The balance after the start shows
    // what was really charged: 2999 - 2000 = 999 and 20000 - 8000 = 12000. In the last two rows
    // the second item would be affordable too, so its refusal comes from the limit of one item.
    const Case cases[] = {
        {"2,999 cannot pay the gun", 2999, 1, 0, 0, 2999},
        {"2,999 pays the power", 2999, 2, 0, 2, 999},
        {"exactly 8,000 pays the shield", 8000, 3, 0, 3, 0},
        {"a second purchase is refused", 20000, 3, 2, 3, 12000},
        {"power from 5,000", 5000, 2, 1, 2, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static, so a shield bought in an earlier case would still count here.
        LevelManager::CheckBuyHeath = 0;
        store.SetInt("Coins", c.coins);
        store.SetInt("LevelCompleted", 4);
        Open("Map_Level");
        // Levels are picked by index from zero: 2 is stored as "Level", and the shop and the
        // loaded scene call it 3.
        Only<SelectLevel>().OnclickButtonLevel(2);
        world->Step();
        EXPECT_EQ(store.GetInt("Level"), 2);
        BeforePlay& shop = Only<BeforePlay>();
        ASSERT_TRUE(shop.gameObject().activeInHierarchy());
        EXPECT_EQ(shop.text_Level->text, "LEVEL 3");
        EXPECT_EQ(shop.text_Gold->text, std::to_string(c.coins));
        // Items are numbered from 1, and 0 in the table means that no second purchase is tried.
        for (int item : {c.item, c.secondTry})
            if (item != 0) shop.OnClick_Bough(item);
        EXPECT_EQ(store.GetInt("BoughtItem"), c.boughtItem);
        EXPECT_EQ(LevelManager::CheckBuyHeath, c.boughtItem == 3 ? 1 : 0);
        // The shop's gold text already shows the balance less the item, but the stored coins stay
        // untouched until Start is pressed.
        EXPECT_EQ(store.GetInt("Coins"), c.coins) << "nothing is charged before the start";
        shop.btn_Start->Press();
        world->Step();
        EXPECT_EQ((*world)->activeScene().name, "Level3");
        EXPECT_EQ(store.GetInt("Coins"), c.coinsAfterStart);
        // The level must begin at normal speed, whatever the menus did to the time scale.
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(MenuScenesTest, BackingOutOfTheShopChargesNothingAndRefusesAnotherPurchase) {
    store.SetInt("Coins", 9000);
    Open("Map_Level");
    SelectLevel& map = Only<SelectLevel>();
    map.OnclickButtonLevel(0);
    world->Step();
    BeforePlay& shop = Only<BeforePlay>();
    shop.OnClick_Bough(3);
    // 9000 - 8000 = 1000 is a preview; backing out brings the text back to 9000.
    EXPECT_EQ(shop.text_Gold->text, "1000");
    shop.btn_Back->Press();
    world->Step();
    EXPECT_FALSE(shop.gameObject().activeInHierarchy());
    EXPECT_EQ(LevelManager::CheckBuyHeath, 0) << "an unpaid shield gives no free revive";
    map.OnclickButtonLevel(0);
    world->Step();
    EXPECT_EQ(shop.text_Gold->text, "9000");
    EXPECT_EQ(store.GetInt("BoughtItem"), 0);
    // The power costs 2000 and 9000 coins are there, so the refusal is not about money: the first
    // purchase used up the visit even though it was dropped.
    shop.OnClick_Bough(2);
    EXPECT_EQ(store.GetInt("BoughtItem"), 0) << "one purchase a visit of the scene";
    EXPECT_EQ(shop.text_Gold->text, "9000");
}

// Coins bought in the coin shop beside the items count at once: back on the items the balance shows them
// (less what this opening bought) and they pay for an item.
TEST_F(MenuScenesTest, CoinsCreditedWhileTheShopIsOpenShowAndPay) {
    // The first round buys nothing before the coins arrive, the second buys the power for 2000 of
    // the 2500.
    for (int firstItem : {0, 2}) {
        SCOPED_TRACE(firstItem);
        store.SetInt("Coins", 2500);
        Open("Map_Level");
        Only<SelectLevel>().OnclickButtonLevel(0);
        world->Step();
        BeforePlay& shop = Only<BeforePlay>();
        if (firstItem != 0) shop.OnClick_Bough(firstItem);
        BeforePlayControl& coinShop = Only<BeforePlayControl>();
        coinShop.BP_ShowShop();
        // The coins are stored before the event is raised, and the event carries the new balance:
        // 2500 + 5000 = 7500.
        StoredProgress::Current().AddCoins(5000);  // as the store bridge credits a pack
        AllServicesControls::OnCoinsCredited.Raise(7500);
        coinShop.BP_ShowBeforePanel();
        world->Step();
        // Without an item the shop must show 7500, with the power 7500 - 2000 = 5500.
        const int expected = 7500 - BeforePlay::PriceOf(static_cast<ShopItem>(firstItem));
        EXPECT_EQ(shop.text_Gold->text, std::to_string(expected));
        if (firstItem == 0) {
            // The gun costs 3000, more than the 2500 the shop opened with, so this works only if
            // the new balance is used. It leaves 4500.
            shop.OnClick_Bough(1);
            EXPECT_EQ(store.GetInt("BoughtItem"), 1) << "the new coins pay for the gun";
            EXPECT_EQ(shop.text_Gold->text, "4500");
        }
    }
}

// The shop's back buttons sit beside its titles, not over them (the coin shop's once hid its "C").
TEST_F(MenuScenesTest, TheShopsBackButtonsAreClearOfItsTitles) {
    Open("Map_Level");
    Only<SelectLevel>().OnclickButtonLevel(0);
    world->Step();
    for (const char* view : {"Items", "CoinShop"}) {
        SCOPED_TRACE(view);
        // The views are looked up by path under the shop, so the coin shop is measured without
        // being opened.
        Transform* panel = Only<BeforePlay>().transform().Find(std::string("Box/") + view);
        ASSERT_NE(panel, nullptr);
        const Rect back = panel->Find("BackButton")->gameObject().GetComponent<RectTransform>()->rect();
        const Rect title = panel->Find("Title")->gameObject().GetComponent<RectTransform>()->rect();
        // Compares horizontal edges alone: the button must end at or before the point where the
        // title begins.
        EXPECT_LE(back.xMax(), title.xMin());
    }
}

// The back key closes the innermost open view: from the coin shop it goes back to the shop's items, and
// only the next press closes the shop and gives the key back to the map.
TEST_F(MenuScenesTest, TheBackKeyLeavesTheCoinShopForTheItemsBeforeItClosesTheShop) {
    Open("Map_Level");
    Only<SelectLevel>().OnclickButtonLevel(0);
    world->Step();
    BeforePlay& shop = Only<BeforePlay>();
    BeforePlayControl& views = Only<BeforePlayControl>();
    views.BP_ShowShop();
    world->Step();
    ASSERT_TRUE(Shown(views.ShopObj));

    world->input()->PressKey(KeyCode::Escape);
    // A second frame gives another listener the chance to react too, so a press that closed two
    // views would be caught.
    world->Step(2);
    EXPECT_FALSE(Shown(views.ShopObj));
    EXPECT_TRUE(Shown(views.BeforePlayObj));
    EXPECT_TRUE(Shown(shop.panel_BeforePlay)) << "one press closes one view";

    world->input()->PressKey(KeyCode::Escape);
    world->Step(2);
    EXPECT_FALSE(Shown(shop.panel_BeforePlay));
    EXPECT_EQ((*world)->activeScene().name, "Map_Level");
    world->input()->PressKey(KeyCode::Escape);
    world->Step(2);
    EXPECT_EQ((*world)->activeScene().name, "Main") << "the map has its back key again";
}

TEST_F(MenuScenesTest, TheBackKeyOpensAndClosesTheQuitPanelAtHomeAndLeavesTheMapForHome) {
    Open("Main");
    GameObject* quit = (*world)->Find("QuitPanel");
    // The lookup by name returns null for the closed panel; it finds the panel once the back key
    // has opened it.
    EXPECT_EQ(quit, nullptr) << "closed at start";
    world->input()->PressKey(KeyCode::Escape);
    world->Step(2);
    quit = (*world)->Find("QuitPanel");
    ASSERT_NE(quit, nullptr);
    world->input()->PressKey(KeyCode::Escape);
    world->Step(2);
    // Uses the pointer taken while the panel was open, as a lookup by name returns null for it
    // when closed.
    EXPECT_FALSE(quit->activeSelf()) << "the back key closes the panel it opened";
    EXPECT_EQ((*world)->activeScene().name, "Main");

    Open("Map_Level");
    world->input()->PressKey(KeyCode::Escape);
    world->Step(2);
    EXPECT_EQ((*world)->activeScene().name, "Main");
}

// A home popup's back key does all its close button does, and closes that popup alone: the settings
// give the scene tracker back its home state and pop out; the lucky wheel closes without the quit panel.
TEST_F(MenuScenesTest, AHomePopupsBackKeyDoesWhatItsCloseButtonDoes) {
    // Runs both popups through both ways of closing and expects the same end state from each of
    // the four combinations.
    for (const char* popupName : {"Setting1", "SpinWheel"}) {
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(popupName) + (byKey ? " by the back key" : " by the close button"));
            Open("Main");
            if (std::string(popupName) == "Setting1")
                Only<Main>().OnClick_Setting();
            else
                Only<DecoInMain>().OpenSpinWheel();
            world->Step(2);
            GameObject* popup = (*world)->Find(popupName);
            ASSERT_NE(popup, nullptr);
            if (byKey) {
                world->input()->PressKey(KeyCode::Escape);
            } else {
                std::vector<Button*> buttons;
                popup->GetComponentsInChildren(buttons);
                // The buttons are collected before one is pressed, so closing the popup does not
                // disturb the search.
                for (Button* button : buttons)
                    if (button->gameObject().name() == "CloseButton") button->Press();
            }
            world->Step(2);
            EXPECT_FALSE(popup->activeInHierarchy());
            EXPECT_EQ((*world)->Find("QuitPanel"), nullptr) << "the home screen did not hear the key";
            EXPECT_EQ(TrackingSceneController::CurrentState(), GameState::HomeScene);
            // A second press must reach the home screen, which proves that the popup gave the back
            // key back when it closed.
            world->input()->PressKey(KeyCode::Escape);
            world->Step(2);
            EXPECT_NE((*world)->Find("QuitPanel"), nullptr) << "the home screen has its back key again";
        }
    }
}

// The game services' screen (the RANKING buttons) lies over the home screen or the pause panel: a key
// pressed on it reaches it alone, so one back press closes only the screen and the confirm key does not
// press START or RESUME beneath it.
TEST_F(MenuScenesTest, TheGameServicesScreenTakesTheKeysFromTheScreenBeneath) {
    // Filled by Show and empty again once the screen is gone, which is how the test sees that a
    // key closed it.
    ComponentRef<GameServicesScreen> ranking;
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return}) {
        SCOPED_TRACE(key == KeyCode::Escape ? "back key" : "confirm key");
        Open("Main");
        GameServicesScreen::Show(world->world(), ranking, "LEADERBOARDS", {});
        world->Step();
        world->input()->PressKey(key);
        world->Step(2);
        EXPECT_EQ(ranking.Get(), nullptr) << "the key closes the screen";
        EXPECT_EQ((*world)->Find("QuitPanel"), nullptr);
        EXPECT_EQ((*world)->activeScene().name, "Main");

        // The same check over the pause panel: the first Escape pauses the level, then the
        // services screen is laid on top.
        Open("Level1");
        world->input()->PressKey(KeyCode::Escape);
        world->Step(2);
        ASSERT_EQ(PlayScenes::CheckPaused, 1);
        GameServicesScreen::Show(world->world(), ranking, "LEADERBOARDS", {});
        world->Step();
        world->input()->PressKey(key);
        world->Step(2);
        EXPECT_EQ(ranking.Get(), nullptr);
        EXPECT_EQ(PlayScenes::CheckPaused, 1) << "the pause panel stays under the screen";
        // Escape is used here whichever key closed the screen, because this step checks the pause
        // panel's own back key.
        world->input()->PressKey(KeyCode::Escape);
        world->Step(2);
        EXPECT_EQ(PlayScenes::CheckPaused, 0) << "the next back press resumes";
    }
}

// The lowest edge, in canvas units, of the scene's shown pictures and texts, leaving out layers as tall as
// the canvas (backgrounds, shades) and the platform's own views.
float LowestShownEdge(World& world) {
    float lowest = 1e9f;
    for (GameObject* object : world.objects()) {
        // Climbs to the topmost parent, because the platform's own views are told apart by a root
        // name that starts with "[".
        const Transform* root = &object->transform();
        while (root->parent()) root = root->parent();
        const auto* rect = object->GetComponent<RectTransform>();
        const bool drawn = object->GetComponent<Image>() || object->GetComponent<Text>();
        if (!rect || !drawn || !object->activeInHierarchy() || root->gameObject().name().starts_with("["))
            continue;
        const Rect r = rect->rect();
        // The canvas is 1920 units tall, so 1900 leaves out full-height layers that are meant to
        // reach under the banner.
        if (r.height < 1900) lowest = std::min(lowest, r.yMin());
    }
    return lowest;
}

// A banner at the bottom covers nothing of the home screen, the level map (its launch pad) or the shop on
// it: they make room above it, and go back where the scenes put them once it is hidden.
TEST_F(MenuScenesTest, AShownBannerCoversNothingOfTheMenus) {
    for (const char* screen : {"Main", "Map_Level", "shop"}) {
        SCOPED_TRACE(screen);
        Open(std::string(screen) == "Main" ? "Main" : "Map_Level");
        if (std::string(screen) == "shop") {
            Only<SelectLevel>().OnclickButtonLevel(0);
            world->Step();
        }
        // Measured before the banner exists, in the same world, as the position the layout must
        // return to.
        const float unbannered = LowestShownEdge(world->world());
        const AdSize adaptive =
            SdkServices::Of(world->world())
                .ads()
                .CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth);
        // Lives for one round of the loop, so it is destroyed before the next Open replaces its
        // world.
        BannerAdScreen banner(world->world(), "unit", adaptive, AdPosition::Bottom);
        banner.SetVisible(true);
        world->Step(2);
        // The banner is measured in pixels and the edges in canvas units; dividing by the scale
        // factor makes them comparable.
        const float bannerTop = banner.pixels().height / Only<Canvas>().scaleFactor();
        // Guards the next check, which a banner without height would pass without any room being
        // made.
        EXPECT_GT(bannerTop, 140);
        // The small allowance absorbs rounding from the division by the scale factor.
        EXPECT_GE(LowestShownEdge(world->world()), bannerTop - 0.01f);
        banner.SetVisible(false);
        world->Step(2);
        EXPECT_FLOAT_EQ(LowestShownEdge(world->world()), unbannered);
    }
}

// The decorative chickens hover clear of the home screen's buttons (a red one sat on the daily gift).
TEST_F(MenuScenesTest, TheHomesChickensHoverClearOfItsButtons) {
    Open("Main");
    world->StepSeconds(3);                               // all have flown in and hover, mid-bob
    // 1920 canvas units over 10 world units make 192 canvas units for one world unit.
    constexpr float kCanvasPerWorldUnit = 1920 / 10.0f;  // the camera shows 10 units of height
    std::vector<Rect> buttons;
    for (GameObject* object : (*world)->objects())
        if (object->GetComponent<Button>() && object->activeInHierarchy())
            buttons.push_back(object->GetComponent<RectTransform>()->rect());
    int chickens = 0;
    for (GameObject* object : (*world)->objects()) {
        if (object->name() != "DecoChicken") continue;
        ++chickens;
        const auto* look = object->GetComponentInChildren<SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        const Vector3 at = object->transform().position();
        // The sprite's size is in world units; the object's scale and the factor of 192 turn it
        // into canvas units.
        const Vector2 size = look->sprite->size * object->transform().localScale().x * kCanvasPerWorldUnit;
        // The bob's reach above and below.
        const Vector2 centre{540 + at.x * kCanvasPerWorldUnit, 960 + at.y * kCanvasPerWorldUnit};
        // The canvas centre is (540, 960), so a chicken at world (1, 2) has its centre at (732,
        // 1344). The box reaches 18 units below the picture and, being 36 taller, 18 above it,
        // which covers the whole bob and not just the current frame.
        const Rect drawn{centre.x - size.x / 2, centre.y - size.y / 2 - 18, size.x, size.y + 36};
        for (const Rect& button : buttons) {
            // Two boxes are apart when one ends before the other begins on either axis; edges that
            // just touch count as apart.
            const bool apart = drawn.xMax() <= button.xMin() || button.xMax() <= drawn.xMin() ||
                               drawn.yMax() <= button.yMin() || button.yMax() <= drawn.yMin();
            EXPECT_TRUE(apart) << "chicken at " << at.x << ", " << at.y << " over the button at " << button.x
                               << ", " << button.y;
        }
    }
    // Without this count the test would also pass if no chicken were found.
    EXPECT_EQ(chickens, 5);
}

TEST_F(MenuScenesTest, TheLoadingSceneOpensTheStoredSceneOrTheFirstAfterASecond) {
    // -1 leaves the key unset and must come first, since the store keeps what the later rounds
    // write.
    for (int stored : {-1, 0, 99}) {
        SCOPED_TRACE(stored);
        if (stored >= 0) store.SetInt("ScenesIDLoad", stored);
        Open("Loading");
        // 0.9 seconds is still short of the one-second wait, and the next 0.2 carry it past.
        world->StepSeconds(0.9);
        EXPECT_EQ((*world)->activeScene().name, "Loading");
        world->StepSeconds(0.2);
        EXPECT_EQ((*world)->activeScene().name, "Splash")
            << "build index 0, also for an index the build lacks";
    }
}

}  // namespace
}  // namespace henstorm::test
