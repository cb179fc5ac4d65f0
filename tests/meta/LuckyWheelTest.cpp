/*
 * Spins the home screen's prize wheel and follows the coins through it. The fixture wires a closed
 * panel in which each slot calls a prize handler by name, then opens it. A paid spin takes its
 * price at once and pays the slot after the wheel has stopped, so tests start a spin, let enough
 * time pass with Finish, and compare the balance with the prize table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "meta/AllServicesControls.h"
#include "meta/LuckyWheel.h"
#include "meta/RewardTally.h"
#include "meta/RewardedAdReceivers.h"
#include "meta/SpinWheelController.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The wheel panel as the home screen holds it: ten slots bound to the prize handlers in order, the paid
// and the ad button.
class LuckyWheelTest : public ::testing::Test {
protected:
    LuckyWheelTest() {
        test->UseSettings(store);
        World& world = test->world();
        // Created inactive and opened at the end of the constructor, once the references and slots
        // are in place.
        GameObject& panel = world.CreateObject("SpinWheel", nullptr, false);
        GameObject& disc = world.CreateObject("Wheel", &panel);
        GameObject& paid = world.CreateObject("SpinNormal", &panel);
        GameObject& ad = world.CreateObject("SpinAfterWatchAds", &panel);
        controller = &panel.AddComponent<SpinWheelController>();
        controller->SpinNormal = paid;
        controller->SpinAfterWatchAds = ad;
        controller->SpinAfterWatchAds1 = &ad.AddComponent<Button>();
        wheel = &panel.AddComponent<LuckyWheel>();
        wheel->wheel = disc;
        wheel->SpinNormalBtn = &paid.AddComponent<Button>();
        // Slot index 0 calls SpinResult1 and index 9 calls SpinResult10. Equal weights of 1 give
        // the slots the same chance.
        for (int i = 1; i <= 10; ++i)
            wheel->slots.push_back({1.0f, {MethodCall{controller, "SpinResult" + std::to_string(i), {}}}});
        panel.SetActive(true);
    }
    int Coins() const { return store.GetInt("Coins"); }
    // Lets the spin and the collect delay run out, with 0.2 seconds to spare so that the last
    // frame is surely past the end.
    void Finish() { test->StepSeconds(wheel->spinSeconds + wheel->collectDelay + 0.2); }

    // Coins by slot index, from zero; a 0 marks a slot that pays no coins. The order must match
    // the SpinResult handlers.
    static constexpr int kPrize[10] = {100, 0, 500, 0, 1000, 0, 50000, 0, 2000, 0};
    SettingsStore store;
    std::unique_ptr<TestWorld> test = TestWorld::WithModules();
    LuckyWheel* wheel = nullptr;
    SpinWheelController* controller = nullptr;
};

TEST_F(LuckyWheelTest, APaidSpinCosts100AndPaysTheSlotItLandsOnOnce) {
    // 150 coins pay for one spin. The 50 left are below the price, which is what brings up the ad
    // button.
    store.SetInt("Coins", 150);
    test->Step();
    EXPECT_TRUE(controller->SpinNormal->activeSelf());
    EXPECT_FALSE(controller->SpinAfterWatchAds->activeSelf());
    int finished = -1;
    EventToken token = wheel->onSpinFinished.Subscribe([&](int slot) { finished = slot; });

    wheel->StartSpinning();
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(wheel->SpinNormalBtn->interactable);
    test->Step();
    EXPECT_TRUE(controller->SpinAfterWatchAds->activeSelf()) << "the last 100 coins went: the ad button shows";
    Finish();
    // The landing slot is random, so the expected pay is looked up by it.
    const int slot = wheel->lastSlot();
    ASSERT_GE(slot, 0);
    EXPECT_EQ(finished, slot);
    EXPECT_EQ(Coins(), 50 + kPrize[slot]);
    EXPECT_EQ(RewardTally::Paid(RewardSource::Wheel), kPrize[slot]);
    EXPECT_TRUE(wheel->SpinNormalBtn->interactable);
    EXPECT_EQ(wheel->SlotAt(wheel->wheel->transform().localRotationZ()), slot) << "the selector points at it";
}

TEST_F(LuckyWheelTest, WithoutTheCoinsThePaidSpinDoesNothingAndTheAdSpinPaysOnlyWhenTheAdCompletes) {
    store.SetInt("Coins", 50);
    wheel->StartSpinning();
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(wheel->spinning());

    wheel->StartSpinningFreeAds();
    EXPECT_EQ(AllServicesControls::checkFreeSpinInt, 1);
    // Waits as long as a whole spin would take, to prove that the request alone does not start
    // one.
    Finish();
    EXPECT_EQ(wheel->lastSlot(), -1) << "no spin before the ad has completed";
    // Stands for the end of the ad: it clears the request flag and starts the spin that the next
    // Finish completes.
    EXPECT_TRUE(RewardedAdReceivers::Deliver(RewardedAdRequester::FreeSpin));
    EXPECT_EQ(AllServicesControls::checkFreeSpinInt, 0);
    EXPECT_EQ(Coins(), 50) << "the ad spin takes no coins";
    Finish();
    EXPECT_EQ(Coins(), 50 + kPrize[wheel->lastSlot()]);
}

TEST_F(LuckyWheelTest, WeightsDecideTheOddsAndEvenSlotsWithoutWeightNeverComeUp) {
    store.SetInt("Coins", 1000000);
    // Indexes 0, 2, 4, 6 and 8 keep their weight, and these are the paying slots. The odd indexes
    // must not come up in 30 spins.
    for (std::size_t i = 0; i < wheel->slots.size(); ++i) wheel->slots[i].weight = i % 2 == 0 ? 1.0f : 0.0f;
    for (int spin = 0; spin < 30; ++spin) {
        const int before = Coins();
        wheel->StartSpinning();
        Finish();
        EXPECT_EQ(wheel->lastSlot() % 2, 0);
        // The smallest prize is 100, which just covers the price, so a spin that pays can't leave
        // the balance 100 lower.
        EXPECT_GT(Coins(), before - 100) << "every spin pays";
    }
}

}  // namespace
}  // namespace henstorm::test
