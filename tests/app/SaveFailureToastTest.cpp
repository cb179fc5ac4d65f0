/*
 * Blocks a settings store from saving by holding the write lock on its file, then counts the
 * toasts the player sees. Install links the store to the world, and stepping the world gives
 * commits and retries their chance to run. A save that lands closes a stretch of failures, after
 * which a new failure shows a new toast.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SaveFailureToast.h"
#include "platform/sdk/OnScreenToast.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"
#include "support/WriteLockHolder.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

class SaveFailureToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("henstorm-savetoast-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        ASSERT_TRUE(store.Open((folder / "settings.db").string()));
        world.UseSettings(store);
        SaveFailureToast::Install(store, world.world());
    }
    void TearDown() override {
        // Unhooked while store and world both still exist; members are destroyed in reverse order,
        // so the world goes before the store.
        SaveFailureToast::Remove(store);
        store.Close();
        fs::remove_all(folder);
    }

    OnScreenToast& toast() { return static_cast<OnScreenToast&>(SdkServices::Of(world.world()).toast()); }

    fs::path folder;
    SettingsStore store;
    TestWorld world;
};

TEST_F(SaveFailureToastTest, ThePlayerIsToldOnceForEachStretchOfFailedSaves) {
    {
        WriteLockHolder other((folder / "settings.db").string());
        store.SetInt("Coins", 50);
        world.Step(30);  // the commit and several retries fail
        EXPECT_EQ(toast().showing(), SaveFailureToast::kMessage);
        EXPECT_EQ(toast().shownCount(), 1);
    }
    world.Step(70);  // a retry lands once the other program lets go
    // Shows that the save did land. Without this, an unchanged toast count would say nothing about
    // recovery.
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(toast().shownCount(), 1);

    WriteLockHolder again((folder / "settings.db").string());
    store.SetInt("Coins", 60);
    world.Step(1);
    EXPECT_EQ(toast().shownCount(), 2) << "failing again after a good save is news again";
}

}  // namespace
}  // namespace henstorm::test
