/*
 * Checks the controller that collects a formation's members into a list and sends them diving at
 * the ship one after another. A test builds the flock, adjusts the controller if needed, has it
 * collect the members and then records the frame on which each is chosen. Default frames last an
 * eighth of a second, so the 2 s opening wait is 16 frames and orders come 5 frames apart. Much of
 * the rest concerns which list entries get an order: gone members, empty entries and those past
 * the 35th.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "gameplay/ChickenControl.h"
#include "gameplay/RandomBulletEnemy.h"

namespace henstorm::test {
namespace {

// A formation of members parked off centre (so chosen members keep waiting and can be read), a flock
// controller on a wave object and the ship below.
class ChickenControlTest : public EnemyFixture {
protected:
    void Build(int members, bool checkHunt = true) {
        house = &House(5);
        anchor = &world->CreateObject("ChickenStartHunt");
        for (int i = 0; i < members; ++i) {
            MoveEnemy& member = Enemy(house);
            // Members stand in one row of six x positions from -2.5 to 2.5, so member 6 shares its
            // place with member 0. Only child order matters to the list.
            member.transform().SetLocalPosition({static_cast<float>(i % 6) - 2.5f, 3, 0});
            flock.push_back(&member);
        }
        GameObject& wave = world->CreateObject("Wave");
        control = &wave.AddComponent<ChickenControl>();
        control->ChickenHouse = *house;
        control->ChickenStartHunt = *anchor;
        control->checkHunt = checkHunt;
        control->timeHunt = 1.5f;
        control->HeSovy = 0.3f;
        control->HeSoElapse_time = 2.5f;
        ship = &Ship();
        ship->transform().parent()->SetPosition({1, -3, -2});
    }

    /// Runs frames, noting for each member the frame on which it was chosen to dive (-1: never).
    std::vector<int> ChosenFrames(int frames, float seconds = kFrame) {
        // Frame numbers count from 1 at this call, not from the start of the world. Destroyed
        // members must be set to null in the flock first, since these are plain pointers.
        std::vector<int> chosen(flock.size(), -1);
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1, seconds);
            for (std::size_t i = 0; i < flock.size(); ++i)
                if (chosen[i] < 0 && flock[i] && flock[i]->checkInHunt) chosen[i] = frame;
        }
        return chosen;
    }

    GameObject* house = nullptr;
    GameObject* anchor = nullptr;
    ChickenControl* control = nullptr;
    Player* ship = nullptr;
    std::vector<MoveEnemy*> flock;
};

TEST_F(ChickenControlTest, CollectsTheFormationInChildOrderAndHandsOutTheDiveShape) {
    Build(3);
    control->MakeArrayWithChicken();
    ASSERT_GE(control->chicken.size(), 35u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(control->chicken[i].Get(), &flock[i]->gameObject());
        EXPECT_FLOAT_EQ(flock[i]->HeSovy, 0.3f);
        EXPECT_FLOAT_EQ(flock[i]->HeSoelapse_time, 2.5f);
    }
    EXPECT_FALSE(control->chicken[3]);
}

TEST_F(ChickenControlTest, DivesGoOutInChildOrderOneEveryHalfSecondAfterTheStartDelay) {
    Build(4);
    control->MakeArrayWithChicken();
    const std::vector<int> chosen = ChosenFrames(40);

    // 2.0 s (16 frames) of waiting, then an order once strictly more than 0.5 s (5 frames) has passed.
    EXPECT_EQ(chosen, (std::vector<int>{21, 26, 31, 36}));
    // The fourth order went out on frame 36 and the next is due on 41, so the count still stands
    // at 4 after 40 frames.
    EXPECT_EQ(control->chickenCount, 4);
    Frames(1);
    EXPECT_EQ(control->chickenCount, 35) << "the empty rest of the list is passed over in one order";
    for (MoveEnemy* member : flock) {
        EXPECT_EQ(member->ChickenHouse.Get(), house);
        EXPECT_EQ(member->ChickenStartHunt.Get(), anchor);
        EXPECT_FLOAT_EQ(member->timeHunt, 1.5f);
    }
}

TEST_F(ChickenControlTest, OrdersAreHalfASecondApartMeasuredInFineFrames) {
    Build(3);
    control->timeBeginHunt = 0;
    control->MakeArrayWithChicken();
    // 0.03 s frames: strictly more than 0.5 s is 17 frames (0.51 s); 0.6 s would take 21.
    const std::vector<int> chosen = ChosenFrames(60, 0.03f);
    // Only the gaps are compared, so the exact frame of the first order does not matter.
    ASSERT_GT(chosen[0], 0);
    EXPECT_EQ(chosen[1] - chosen[0], 17);
    EXPECT_EQ(chosen[2] - chosen[1], 17);
}

TEST_F(ChickenControlTest, ADiveIsPlannedFromTheMemberToTheShip) {
    Build(1);
    control->MakeArrayWithChicken();
    // The first order falls on frame 21, so the plan is read on the very frame it was made, while
    // the member still waits at its start.
    ChosenFrames(21);
    ASSERT_TRUE(flock[0]->checkInHunt);
    const Vector3 from = flock[0]->transform().position();
    EXPECT_FLOAT_EQ(flock[0]->PlayerY, -3);
    // The sideways speed is the distance to the ship's x of 1 spread over the 1.5 s dive; from x
    // -2.5 it would be 3.5 / 1.5, about 2.33.
    EXPECT_FLOAT_EQ(flock[0]->vx, (1 - from.x) / 1.5f);
}

TEST_F(ChickenControlTest, AWaveWithoutHuntingNeverDives) {
    Build(3, false);
    control->MakeArrayWithChicken();
    EXPECT_EQ(ChosenFrames(80), (std::vector<int>(3, -1)));
    EXPECT_FALSE(control->beginHunt);
}

TEST_F(ChickenControlTest, MembersGoneBeforeTheirTurnAreSkipped) {
    Build(4);
    control->MakeArrayWithChicken();
    GameObject::Destroy(&flock[0]->gameObject());
    GameObject::Destroy(&flock[2]->gameObject());
    flock[0] = flock[2] = nullptr;
    const std::vector<int> chosen = ChosenFrames(60);
    // The gone member's turn is not lost: the order due on frame 21 passes straight on to the next
    // live one.
    EXPECT_EQ(chosen[1], 21);
    EXPECT_EQ(chosen[3], 26) << "the next order goes to the next live member";
}

TEST_F(ChickenControlTest, OnlyTheFirst35MembersDiveAndNoneOnceTheyAreAllGone) {
    Build(37);
    control->MakeArrayWithChicken();
    for (int i = 0; i < 35; ++i) {
        GameObject::Destroy(&flock[static_cast<std::size_t>(i)]->gameObject());
        flock[static_cast<std::size_t>(i)] = nullptr;
    }
    // 200 frames are 25 s, ample time for members 35 and 36 to be chosen if the list reached that
    // far.
    const std::vector<int> chosen = ChosenFrames(200);
    EXPECT_EQ(chosen[35], -1);
    EXPECT_EQ(chosen[36], -1);
    EXPECT_EQ(control->chickenCount, 35);
}

TEST_F(ChickenControlTest, AFullFlockSendsItsFirst35) {
    Build(40);
    control->MakeArrayWithChicken();
    // A fortieth order would fall on frame 16 + 5 * 40 = 216, so this run is long enough to show
    // that the last five are left out and not merely late.
    const std::vector<int> chosen = ChosenFrames(16 + 5 * 41);
    for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(chosen[i] > 0, i < 35) << "member " << i;
}

TEST_F(ChickenControlTest, NoOrdersWhileTheShipIsGoneAndOneAsSoonAsItIsBack) {
    Build(2);
    control->MakeArrayWithChicken();
    GameObject& root = ship->transform().parent()->gameObject();
    root.SetActive(false);
    EXPECT_EQ(ChosenFrames(40), (std::vector<int>(2, -1)));
    root.SetActive(true);
    // The interval has long passed during the 5 s without a ship, so one frame is enough for the
    // order.
    Frames(1);
    EXPECT_TRUE(flock[0]->checkInHunt);
}

struct CollectionSizeCase {
    int children;
};

class ChickenControlCollectionSize : public ChickenControlTest,
                                     public ::testing::WithParamInterface<CollectionSizeCase> {};

TEST_P(ChickenControlCollectionSize, OutsideOneTo59TheListStaysEmptyButTheWaitStillRuns) {
    Build(GetParam().children);
    control->MakeArrayWithChicken();
    for (const ObjectRef& member : control->chicken) EXPECT_FALSE(member);
    // One frame past the 16 of the opening wait.
    Frames(17);
    EXPECT_TRUE(control->beginHunt);
    EXPECT_EQ(ChosenFrames(20), (std::vector<int>(flock.size(), -1)));
}

// The two sizes just outside the accepted range.
INSTANTIATE_TEST_SUITE_P(Sizes, ChickenControlCollectionSize,
                         ::testing::Values(CollectionSizeCase{0}, CollectionSizeCase{60}));

TEST_F(ChickenControlTest, AChildWithoutMoveEnemyDoesNotStopTheCollection) {
    Build(2);
    world->CreateObject("Decoration", house);
    MoveEnemy& late = Enemy(house);
    flock.push_back(&late);
    control->MakeArrayWithChicken();
    // The decoration keeps its place as an empty entry, so the late member lands at index 3, yet
    // it is chosen on frame 31 as if nothing stood between.
    EXPECT_FALSE(control->chicken[2]);
    EXPECT_EQ(control->chicken[3].Get(), &late.gameObject());
    const std::vector<int> chosen = ChosenFrames(40);
    EXPECT_EQ(chosen, (std::vector<int>{21, 26, 31}));
}

TEST_F(ChickenControlTest, TheFirstFrameTellsTheFormationWhetherItFiresThisWave) {
    for (bool fires : {true, false}) {
        GameObject& formation = House();
        RandomBulletEnemy& fire = formation.AddComponent<RandomBulletEnemy>();
        // Starting from the opposite value means the check passes only if the controller really
        // wrote it.
        fire.begin = !fires;
        ChickenControl& wave = world->CreateObject("Wave").AddComponent<ChickenControl>();
        wave.willSpawnBullet = fires;
        Frames(1);
        EXPECT_EQ(fire.begin, fires);
        // Both objects go before the second round, so the next controller cannot meet the old
        // formation.
        GameObject::Destroy(&formation);
        GameObject::Destroy(&wave.gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace henstorm::test
