/*
 * Runs a DataManager in a test world over a settings store that the test owns. Stored values are
 * seeded before the manager is made, and the world is stepped once before loaded counters are
 * read. A change is then checked in up to three places: the getter, the stored key and the value
 * raised to subscribers. The last test puts two managers in one world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() { world.UseSettings(store); }

    DataManager& Make() { return world->CreateObject("DataManager").AddComponent<DataManager>(); }

    // Declared before the world, so it is destroyed after the world that uses it.
    SettingsStore store;
    TestWorld world;
};

TEST_F(DataManagerTest, AFreshStoreGivesTenFreeAdsAndOneViewLeavesNine) {
    DataManager& manager = Make();
    world.Step();
    EXPECT_EQ(manager.FreeAdNumber(), 10);
    EXPECT_EQ(manager.intCheckForAds(), 0);
    EXPECT_EQ(manager.IntAds(), 0);

    std::vector<int> raised;
    EventToken token = DataManager::FreeAdNumberUpdated.Subscribe([&](int n) { raised.push_back(n); });
    manager.RemoveFreeAdNumber(1);
    EXPECT_EQ(store.GetInt("FreeAdsNumber"), 9);
    // 10 - 1 = 9, then 9 + 10 = 19: adding is not capped at the ten of a fresh store.
    manager.AddFreeAdNumber(10);
    EXPECT_EQ(store.GetInt("FreeAdsNumber"), 19);
    EXPECT_EQ(raised, (std::vector<int>{9, 19}));
}

TEST_F(DataManagerTest, EachCounterLoadsWritesAndRaisesItsOwnKeyAndEvent) {
    store.SetInt("FreeAdsNumber", 4);
    store.SetInt("CheckForAds", 2);
    store.SetInt("IntAds", 7);
    DataManager& manager = Make();
    world.Step();
    EXPECT_EQ(manager.FreeAdNumber(), 4);
    EXPECT_EQ(manager.intCheckForAds(), 2);
    EXPECT_EQ(manager.IntAds(), 7);

    int checkRaised = -1, intRaised = -1;
    EventToken a = DataManager::intCheckForAdsUpdated.Subscribe([&](int n) { checkRaised = n; });
    EventToken b = DataManager::IntAdsUpdated.Subscribe([&](int n) { intRaised = n; });
    // 2 + 3 and 7 - 2 both give 5, so the separate variables, started at -1, show that both events
    // fired.
    manager.AddCheckForADS(3);
    manager.RemoveIntAds(2);
    EXPECT_EQ(checkRaised, 5);
    EXPECT_EQ(intRaised, 5);
    EXPECT_EQ(store.GetInt("CheckForAds"), 5);
    EXPECT_EQ(store.GetInt("IntAds"), 5);
    EXPECT_EQ(store.GetInt("FreeAdsNumber"), 4);

    manager.SetFreeAdNumber(1);  // the property neither stores nor notifies
    EXPECT_EQ(store.GetInt("FreeAdsNumber"), 4);
    manager.Reset();
    // The setter left 1 in memory; after Reset the counter matches the stored 4 again.
    EXPECT_EQ(manager.FreeAdNumber(), 4);
}

TEST_F(DataManagerTest, TheFreeAdCountNeverGoesBelowZero) {
    store.SetInt("FreeAdsNumber", 1);
    DataManager& manager = Make();
    world.Step();
    // 1 - 3 would be -2; the count and the stored value both stop at 0.
    manager.RemoveFreeAdNumber(3);
    EXPECT_EQ(manager.FreeAdNumber(), 0);
    EXPECT_EQ(store.GetInt("FreeAdsNumber"), 0);
}

TEST_F(DataManagerTest, ALaterManagerRemovesItselfAndTheFirstStaysTheInstance) {
    DataManager& first = Make();
    world.Step();
    DataManager& second = Make();
    // Taken while the second manager is alive, because its plain reference must not be used once
    // the next step has destroyed the object.
    const ObjectRef secondObject = second.gameObject();
    EXPECT_EQ(DataManager::Instance.Get(), &first);
    world.Step();
    EXPECT_FALSE(secondObject.Get());
    EXPECT_EQ(DataManager::Instance.Get(), &first);
    EXPECT_TRUE(first.gameObject().longLived());
}

}  // namespace
}  // namespace henstorm::test
