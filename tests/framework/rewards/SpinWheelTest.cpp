/*
 * Lets UISpinWheel and UIDailyReward spin in a test world and checks where the disc stops, how
 * long it turns and which class announces the end. A wheel spins by itself on its first frame, and
 * later spins need PlaySpin. The piece is already known while the disc turns, so the tests can
 * work out the end time and angle in advance.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/rewards/UIDailyReward.h"
#include "framework/rewards/UISpinWheel.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

template <class Wheel>
Wheel& MakeWheel(World& world) {
    // Created inactive so that the disc is assigned before the wheel's first frame turns it.
    GameObject& object = world.CreateObject("Wheel panel", nullptr, false);
    GameObject& disc = world.CreateObject("Disc", &object);
    auto& wheel = object.AddComponent<Wheel>();
    wheel.spinWheelTF = disc;
    object.SetActive(true);
    return wheel;
}

// Each spin ends four turns plus the chosen piece's offset in the negative direction, after
// 1.5 × (piece / 8 + 4) seconds; every piece can come up.
TEST(SpinWheel, EverySpinTurnsFourTimesToItsPieceInTheTimeItsPieceTakes) {
    auto test = TestWorld::WithModules();
    UISpinWheel& wheel = MakeWheel<UISpinWheel>(test->world());
    EXPECT_EQ(wheel.PieceSelect(), 1) << "before the first frame";
    int spins = 0;
    EventToken token = UISpinWheel::OnSpinCompleted.Subscribe([&] { ++spins; });
    std::set<int> seen;
    for (int spin = 0; spin < 40; ++spin) {
        if (spin > 0) wheel.PlaySpin();
        else test->Step();  // the first frame spins by itself
        const int piece = wheel.PieceSelect();
        ASSERT_GE(piece, 1);
        ASSERT_LE(piece, 8);
        seen.insert(piece);
        // Piece 1 takes 1.5 × 4.125 = 6.1875 s and piece 8 takes 7.5 s. The steps below stop 0.05
        // s before that time and then 0.05 s after it.
        const float seconds = 1.5f * (piece / 8.0f + 4.0f);
        const int before = spins;
        test->StepSeconds(seconds - 0.05);
        EXPECT_EQ(spins, before) << "still turning just before " << seconds << " s";
        test->StepSeconds(0.1);
        ASSERT_EQ(spins, before + 1);
        // Piece 3, for example, ends at -(90 + 1440) = -1530 degrees. The angle is not wrapped to
        // one turn and does not add up from spin to spin.
        EXPECT_NEAR(wheel.spinWheelTF->transform().localRotationZ(), -(45.0f * (piece - 1) + 1440.0f), 1e-3f);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(wheel.angleOfPiece, 45.0f);
}

TEST(SpinWheel, EachClassRaisesOnlyItsOwnCompletion) {
    auto test = TestWorld::WithModules();
    int wheelSpins = 0, giftSpins = 0;
    EventToken a = UISpinWheel::OnSpinCompleted.Subscribe([&] { ++wheelSpins; });
    EventToken b = UIDailyReward::OnSpinCompleted.Subscribe([&] { ++giftSpins; });
    MakeWheel<UIDailyReward>(test->world());
    // Longer than the slowest spin by the formula above, 7.5 s for piece 8.
    test->StepSeconds(8);
    EXPECT_EQ(giftSpins, 1);
    EXPECT_EQ(wheelSpins, 0);
}

}  // namespace
}  // namespace henstorm::test
