/*
 * Checks which bullets a boss attack fires for each pattern number: how many, from which offsets,
 * towards which points and how fast. Tables describe the first and last bullet of a volley
 * relative to the boss, and ExpectBullet turns them into world positions. Patterns 3, 4 and 14 are
 * sweeps that release their bullets one at a time over many frames, so those tests step the world,
 * while the other volleys are read straight after Shoot. The fixture's logged template keeps every
 * bullet in firing order, so a test notes the count before firing and looks only at what came
 * after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossFixture.h"

namespace henstorm::test {
namespace {

class BossShotTest : public BossFixture {};

// One bullet of a volley: where it starts (from the boss), where it heads and how fast.
struct Expected {
    Vector2 start;   // offset from the boss
    Vector2 toward;  // offset of the target from the start, unless aimed
    bool aimed;      // through the ship and as far again
    float speed;
};
// Bullets built with D keep the speed of their template, 2; those from M and Aimed must carry the
// attack's speed, 3, which is the default that the fixture's Attack sets. The two values differ so
// that a mix-up shows.
constexpr float kOwn = BossFixture::kTemplateSpeed;
constexpr float kSpeed = 3;
Expected M(float x, float y, float a, float b) { return {{x, y}, {a, b}, false, kSpeed}; }
Expected Aimed(float x, float y) { return {{x, y}, {}, true, kSpeed}; }
// Straight down to 10.5 below the boss.
Expected D(float x, float y) { return {{x, y}, {0, -10.5f - y}, false, kOwn}; }

// What one volley must hold: its size and the bullets at its two ends. Those in between are only
// counted.
struct PatternCase {
    int pattern;
    std::size_t bullets;
    Expected first;
    Expected last;
};

void ExpectBullet(const BulletEnemy& flight, const Expected& e, const char* which) {
    SCOPED_TRACE(which);
    const Vector3 start{BossFixture::kBoss.x + e.start.x, BossFixture::kBoss.y + e.start.y, 0};
    const Vector3 ship = BossFixture::kShip;
    // An aimed target is the start mirrored through the ship. From the boss itself, (0.5, 2), with
    // the ship at (1, -3), that gives (2 - 0.5, -6 - 2) = (1.5, -8).
    const Vector3 target = e.aimed ? Vector3{2 * ship.x - start.x, 2 * ship.y - start.y, 0}
                                   : Vector3{start.x + e.toward.x, start.y + e.toward.y, 0};
    EXPECT_NEAR(flight.startPosition.x, start.x, 1e-5f);
    EXPECT_NEAR(flight.startPosition.y, start.y, 1e-5f);
    EXPECT_NEAR(flight.targetPosition.x, target.x, 1e-5f);
    EXPECT_NEAR(flight.targetPosition.y, target.y, 1e-5f);
    EXPECT_FLOAT_EQ(flight.speed, e.speed);
    // Turned so that its up axis points along its flight.
    const float expected = std::atan2(target.y - start.y, target.x - start.x) * 180 / 3.1415927f - 90;
    // Straight up gives 0, right -90 and straight down -180. The expected angle is not folded into
    // another range, so rotationZ must report the same turn.
    EXPECT_NEAR(flight.transform().rotationZ(), expected, 1e-3f);
}

TEST_F(BossShotTest, EachVolleyFiresItsBulletsFromItsStartPoints) {
    // D(0, -1.7) starts at y = 0.3 and heads 8.8 down, to y = -8.5, which is 10.5 below the boss.
    // Together with the sweep tables further down, these rows cover patterns 1 to 14.
    const PatternCase cases[] = {
        {1, 7, M(0, 0, -4, -6.92f), M(0, 0, 4, -6.92f)},
        {2, 1, Aimed(0, 0), Aimed(0, 0)},
        {5, 21, D(0, -1.7f), M(-0.92f, -1.55f, 4, 6.92f)},
        {6, 3, Aimed(0, -1.7f), Aimed(0.92f, -1.55f)},
        {7, 4, Aimed(-0.92f, -1.55f), M(0, -1.7f, 0, -8)},
        {8, 27, M(0.64f, -0.3f, 1.4f, -7.9f), M(0, -1.16f, 4, 6.92f)},
        {9, 15, M(0.64f, -0.3f, -4, -6.92f), Aimed(0, -1.16f)},
        {10, 3, Aimed(0, -1.16f), Aimed(0.64f, -0.3f)},
        {11, 7, M(0, -1.7f, -4, -6.92f), M(0, -1.7f, 4, -6.92f)},
        {12, 1, Aimed(0, -1.7f), Aimed(0, -1.7f)},
        {13, 7, M(0, -1.7f, -4, -6.92f), M(0, -1.7f, 4, -6.92f)},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        // A total of 2 leaves the attack unfinished after one volley. Reaching the total would set
        // countBullet back to 0 and the check for 1 below would fail.
        BossShot& attack = Attack(c.pattern, 2, 1000);  // fires only when asked
        attack.gameObject().SetActive(true);
        const std::size_t before = bullet.instances.size();
        attack.Shoot();
        // No frame runs between Shoot and this call, so the whole volley is still in the field and
        // Fired leaves none out.
        const std::vector<BulletEnemy*> volley = Fired(before);
        ASSERT_EQ(volley.size(), c.bullets);
        ExpectBullet(*volley.front(), c.first, "first");
        ExpectBullet(*volley.back(), c.last, "last");
        EXPECT_EQ(attack.countBullet, 1);
        attack.gameObject().SetActive(false);
    }
}

TEST_F(BossShotTest, PatternEightMirrorsItsFirstVolley) {
    // With a total of 3, the second volley is not the last one, so the attack does not end inside
    // this test.
    BossShot& attack = Attack(8, 3, 1000);
    attack.gameObject().SetActive(true);
    attack.Shoot();
    const std::size_t second = bullet.instances.size();
    attack.Shoot();
    const std::vector<BulletEnemy*> later = Fired(second);
    ASSERT_EQ(later.size(), 27u);
    // Only the x of each direction changes sign against the first volley: 1.4 becomes -1.4 and 4
    // becomes -4, while the start points stay the same.
    ExpectBullet(*later.front(), M(0.64f, -0.3f, -1.4f, -7.9f), "first of a later volley");
    ExpectBullet(*later.back(), M(0, -1.16f, -4, 6.92f), "last of a later volley");
}

TEST_F(BossShotTest, PatternThirteenSpeedsUpEachVolleyThenEndsTheAttack) {
    BossShot& attack = Attack(13, 4, 0.1f, 3);
    attack.gameObject().SetActive(true);
    std::vector<float> speeds;
    // Stepping one frame at a time separates the volleys: a frame that adds bullets counts as one
    // volley, and its front bullet gives the speed. The cap of 40 frames ends the loop if the
    // attack never finishes.
    for (int frame = 0; frame < 40 && !controller->spawnedAll; ++frame) {
        const std::size_t before = bullet.instances.size();
        Frames(1);
        const std::vector<BulletEnemy*> volley = Fired(before);
        if (!volley.empty()) speeds.push_back(volley.front()->speed);
    }
    // Each volley is 1 faster than the one before, starting from the attack's own speed of 3, and
    // the fourth is the last since the total is 4.
    EXPECT_EQ(speeds, (std::vector<float>{3, 4, 5, 6}));
    EXPECT_TRUE(controller->spawnedAll);
    EXPECT_EQ(attack.countBullet, 0) << "ready to start over";
}

TEST_F(BossShotTest, UnknownPatternsFireNothingAndNeverEnd) {
    // These two numbers lie just outside the patterns in use, 1 to 14. The total is 1, so a single
    // counted volley would already end the attack and set spawnedAll.
    for (int pattern : {0, 15}) {
        SCOPED_TRACE(pattern);
        BossShot& attack = Attack(pattern, 1);
        attack.gameObject().SetActive(true);
        Frames(20);
        EXPECT_TRUE(bullet.instances.empty());
        EXPECT_FALSE(controller->spawnedAll);
        attack.gameObject().SetActive(false);
    }
}

TEST_F(BossShotTest, NoVolleyWhileTheShipIsDestroyed) {
    BossShot& attack = Attack(12, 5);
    // The ship goes inactive before the attack wakes, so there is no frame in which a volley could
    // slip out. The count staying at 0 shows that a skipped volley is not counted either.
    ship->transform().parent()->gameObject().SetActive(false);
    attack.gameObject().SetActive(true);
    Frames(10);
    EXPECT_TRUE(bullet.instances.empty());
    EXPECT_EQ(attack.countBullet, 0);
}

// --- sweeps ----------------------------------------------------------------------------------------

struct SweepCase {
    int pattern;
    std::size_t bullets;
    Expected first;
    Expected last;
    // A zero-based index into the bullets in firing order. Zero can mean none because bullet 0 is
    // already checked as the first.
    std::size_t turn;  // a bullet on the way back of the there-and-back sweep (0: none)
    Expected atTurn;
};

Expected R(float a, float b) { return M(0, 0, a, b); }

TEST_F(BossShotTest, SweepsFireOneBulletEveryStepAlongTheirPointsThenEndTheAttack) {
    const SweepCase cases[] = {
        {3, 24, R(-7.9f, -1.4f), R(4, 6.92f), 0, {}},
        {14, 24, M(0, -1.7f, -7.9f, -1.4f), M(0, -1.7f, 4, 6.92f), 0, {}},
        {4, 32, R(-7.9f, -1.4f), R(-7.51f, -2.61f), 17, R(7.51f, -2.61f)},
    };
    constexpr float kStep = 0.01f;
    for (const SweepCase& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        // The cases share one controller, so the flag left by the previous sweep has to be cleared
        // or the wait loop below would end at once.
        controller->spawnedAll = false;
        BossShot& attack = Attack(c.pattern, 1, 1000);
        attack.gameObject().SetActive(true);
        const std::size_t before = bullet.instances.size();
        attack.Shoot();
        EXPECT_EQ(attack.countBullet, 1) << "the sweep is counted when it starts";
        const float began = Time::time();
        float ended = 0;
        // The slowest case, 32 bullets at up to 0.08 s each, needs about 2.6 s; 500 frames of 0.01
        // s leave room for it.
        for (int frame = 0; frame < 500 && !controller->spawnedAll; ++frame) {
            Frames(1, kStep);
            ended = Time::time();
        }
        ASSERT_TRUE(controller->spawnedAll);
        EXPECT_EQ(attack.countBullet, 0);
        const std::size_t fired = bullet.instances.size() - before;
        EXPECT_EQ(fired, c.bullets);
        // One bullet per 0.07 s step; each wait ends on the first frame past it.
        const float nominal = static_cast<float>(c.bullets) * 0.07f;
        // For 24 bullets the nominal time is 1.68 s, so the sweep must take between 1.67 s and
        // 1.93 s: each wait may run over by up to a frame, with one frame to spare.
        EXPECT_GE(ended - began, nominal - kStep);
        EXPECT_LE(ended - began, nominal + static_cast<float>(c.bullets + 1) * kStep);
        attack.gameObject().SetActive(false);
    }
}

TEST_F(BossShotTest, SweepBulletsHeadAlongTheirPoints) {
    // Fired at the last frame of each step, so each bullet is read before it moves.
    const SweepCase cases[] = {
        {14, 24, M(0, -1.7f, -7.9f, -1.4f), M(0, -1.7f, 4, 6.92f), 0, {}},
        {4, 32, R(-7.9f, -1.4f), R(-7.51f, -2.61f), 17, R(7.51f, -2.61f)},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE("pattern " + std::to_string(c.pattern));
        BossShot& attack = Attack(c.pattern, 1, 1000);
        attack.gameObject().SetActive(true);
        const std::size_t before = bullet.instances.size();
        attack.Shoot();
        std::vector<Vector3> starts, targets;
        for (int frame = 0; frame < 60 && starts.size() < c.bullets; ++frame) {
            const std::size_t seen = bullet.instances.size();
            Frames(1);
            // Bullets are collected on the frame they appear, since Fired drops those that have
            // left the field and early ones may be gone before the sweep ends.
            for (BulletEnemy* flight : Fired(seen)) {
                starts.push_back(flight->startPosition);
                targets.push_back(flight->targetPosition);
            }
        }
        // Compares with everything spawned, so a bullet that was fired but not collected above
        // shows up here rather than as a shifted index.
        ASSERT_EQ(bullet.instances.size() - before, c.bullets);
        auto check = [&](std::size_t i, const Expected& e) {
            SCOPED_TRACE(i);
            const Vector3 start{kBoss.x + e.start.x, kBoss.y + e.start.y, 0};
            EXPECT_NEAR(starts[i].x, start.x, 1e-5f);
            EXPECT_NEAR(starts[i].y, start.y, 1e-5f);
            EXPECT_NEAR(targets[i].x, start.x + e.toward.x, 1e-5f);
            EXPECT_NEAR(targets[i].y, start.y + e.toward.y, 1e-5f);
        };
        check(0, c.first);
        check(c.bullets - 1, c.last);
        if (c.turn) check(c.turn, c.atTurn);
        attack.gameObject().SetActive(false);
    }
}

TEST_F(BossShotTest, ASweepStartedPartWayFiresTheRestOfItsPoints) {
    BossShot& attack = Attack(3, 1, 1000);
    attack.gameObject().SetActive(true);
    // Starts the routine directly at the point (7.9, 1.4) instead of at the first one, (-7.9,
    // -1.4). Only 6 of the 24 bullets remain, and the attack still ends as after a full sweep.
    attack.StartRoutine(attack.Wait(0, 0, 7.9f, 1.4f));
    Frames(20);
    EXPECT_EQ(bullet.instances.size(), 6u);
    EXPECT_TRUE(controller->spawnedAll);
}

TEST_F(BossShotTest, ASweepStopsWithItsAttack) {
    BossShot& attack = Attack(3, 1, 1000);
    attack.gameObject().SetActive(true);
    attack.Shoot();
    Frames(5);
    // Switching the attack object off must also stop the routine running on it: the 40 frames that
    // follow add nothing to the 5 bullets, and the attack is not reported as finished.
    attack.gameObject().SetActive(false);
    Frames(40);
    EXPECT_EQ(bullet.instances.size(), 5u);
    EXPECT_FALSE(controller->spawnedAll);
}

}  // namespace
}  // namespace henstorm::test
