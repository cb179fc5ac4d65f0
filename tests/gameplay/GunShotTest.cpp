/*
 * Fires three gun types and compares their bullets with tables of start, target and rotation.
 * Mount() ties a gun to the ship and the bullet templates; Volley() sets the ship's level, calls
 * Shoot() and reads the new entries in spawnOrder, which the templates' callbacks fill as bullets
 * appear. Tables are relative to the ship, and ExpectFlights() adds its position back. Other tests
 * leave the shooting to the frames and count spawned instances to check the interval, and the last
 * group looks at the looping sound of an enabled gun.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShipFixture.h"
#include "gameplay/BulletBehavior.h"
#include "gameplay/GunShot.h"
#include "gameplay/GunShotStype1.h"
#include "gameplay/GunShotStype2.h"
#include "gameplay/GunShotStype3.h"
#include "meta/FXSound.h"
#include "platform/audio/AudioSource.h"

namespace henstorm::test {
namespace {

constexpr float kTolerance = 1e-4f;
// Off the origin on both axes, so a gun that left out the ship's position would miss the expected
// starts and targets.
const Vector3 kShip{0.5f, -3.0f, 0};

// One bullet of a volley, relative to the ship: where it leaves, where it flies to, and whether it is
// turned along its flight.
struct Flight {
    // No target height is listed, because every flight ends 10.5 above the ship.
    float startX, startY, targetX;
    bool angled;
    int bullet = 0;  // template index (type 3)
};

// What a bullet really did, in world coordinates, whereas Flight is relative to the ship.
struct Fired {
    Vector3 start, target;
    float rotationZ;
    int bullet;
};

class GunShotTest : public ShipFixture {
protected:
    GunShotTest() {
        // k is captured by value, so each callback keeps its own template index after the loop has
        // moved on. All four write to the same list, which keeps the order between bullets of
        // different templates.
        for (int k = 0; k < 4; ++k)
            bullets.push_back(
                std::make_unique<LoggedTemplate>("Bullet" + std::to_string(k), [this, k](GameObject& root) {
                    root.AddComponent<BulletBehavior>();
                    spawnOrder.emplace_back(ObjectRef(root), k);
                }));
        // The ship is placed by moving its parent, so the guns have to work from its world
        // position.
        ship.transform().parent()->SetPosition(kShip);
    }

    template <class Gun>
    Gun& Mount() {
        Gun& gun = world->CreateObject("Gun").AddComponent<Gun>();
        gun.Player = ship.gameObject();
        // The type 3 gun takes a list of templates and the others a single pointer, so the branch
        // must be chosen at compile time; with a plain if, one side would not compile for each
        // type.
        if constexpr (std::is_same_v<Gun, GunShotStype3>) {
            for (auto& b : bullets) gun.bulletTemplate.push_back(&b->prefab);
        } else {
            gun.bulletTemplate = &bullets[0]->prefab;
        }
        return gun;
    }

    // Fires one volley at `level` and reads every bullet it spawned, in spawn order.
    std::vector<Fired> Volley(GunShot& gun, int level) {
        // The gun takes its level from the ship, not from an argument of Shoot().
        ship.valuegun = level;
        // Everything from this index on belongs to the coming volley; older bullets stay in the
        // list.
        const std::size_t seen = spawnOrder.size();
        gun.Shoot();
        std::vector<Fired> out;
        for (std::size_t i = seen; i < spawnOrder.size(); ++i) {
            GameObject* b = spawnOrder[i].first.Get();
            auto* flight = b->GetComponent<BulletBehavior>();
            // No frame runs between the shot and this check, so the bullet has not begun to move.
            EXPECT_EQ(b->transform().position(), flight->startPosition) << "spawned at its start";
            out.push_back({flight->startPosition, flight->targetPosition, b->transform().rotationZ(),
                           spawnOrder[i].second});
        }
        return out;
    }

    static void ExpectFlights(const std::vector<Fired>& fired, const std::vector<Flight>& expected) {
        // Ends this helper on a mismatch, so that the loop cannot index past the end of the fired
        // bullets. The calling test still goes on.
        ASSERT_EQ(fired.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Flight& e = expected[i];
            const Fired& f = fired[i];
            SCOPED_TRACE("bullet " + std::to_string(i));
            EXPECT_NEAR(f.start.x, kShip.x + e.startX, kTolerance);
            EXPECT_NEAR(f.start.y, kShip.y + e.startY, kTolerance);
            EXPECT_NEAR(f.target.x, kShip.x + e.targetX, kTolerance);
            EXPECT_NEAR(f.target.y, kShip.y + 10.5f, kTolerance);
            EXPECT_EQ(f.start.z, 0);
            EXPECT_EQ(f.bullet, e.bullet);
            if (e.angled) {
                ExpectUpAlongFlight(f);
            } else {
                EXPECT_EQ(f.rotationZ, 0) << "straight bullets keep the template's rotation";
            }
        }
    }

    // The bullet's up axis (0, 1) turned by its rotation points from its start to its target.
    static void ExpectUpAlongFlight(const Fired& f) {
        // Rotation is in degrees, counterclockwise, so turning (0, 1) gives (-sin, cos). A flight
        // of 2.4 to the right and 9.8 up needs about -13.8 degrees, which yields roughly (0.238,
        // 0.971), the same as the normalized flight.
        const float radians = f.rotationZ * 3.1415927f / 180;
        const Vector3 up{-std::sin(radians), std::cos(radians), 0};
        const Vector3 flight = (f.target - f.start).Normalized();
        EXPECT_NEAR(up.x, flight.x, kTolerance);
        EXPECT_NEAR(up.y, flight.y, kTolerance);
    }

    // Every volley is symmetric about the ship's x: each bullet has a mirror twin of the same template.
    static void ExpectMirrorSymmetric(const std::vector<Fired>& fired) {
        // Two bullets mirror each other when their x offsets from the ship add up to 0, at the
        // start and at the target. A straight centre bullet has offset 0 and so counts as its own
        // twin.
        for (const Fired& f : fired) {
            bool twin = false;
            for (const Fired& g : fired)
                twin = twin || (std::abs((g.start.x - kShip.x) + (f.start.x - kShip.x)) < kTolerance &&
                                std::abs((g.target.x - kShip.x) + (f.target.x - kShip.x)) < kTolerance &&
                                std::abs(g.start.y - f.start.y) < kTolerance && g.bullet == f.bullet);
            EXPECT_TRUE(twin) << "no mirror for the bullet leaving x " << f.start.x - kShip.x;
        }
    }

    // Held by pointer so that the templates keep their address as the list grows; the guns store
    // pointers to the prefabs inside.
    std::vector<std::unique_ptr<LoggedTemplate>> bullets;
    std::vector<std::pair<ObjectRef, int>> spawnOrder;  // every bullet and its template index
    Player& ship = Ship();
};

TEST_F(GunShotTest, VolleySizesByTypeAndLevel) {
    // Bullets per volley, with level 1 at index 0. Type 2 stops growing at level 5 and type 3 at
    // level 3; from there on they gain by shorter intervals or other templates.
    const int type1[12] = {1, 2, 3, 3, 4, 5, 6, 7, 8, 10, 12, 14};
    const int type2[12] = {1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5};
    const int type3[12] = {1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    auto& gun1 = Mount<GunShotStype1>();
    auto& gun2 = Mount<GunShotStype2>();
    auto& gun3 = Mount<GunShotStype3>();
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Shoot() is called directly and no frame is stepped, so the three mounted guns add no
        // volleys of their own.
        auto v1 = Volley(gun1, level), v2 = Volley(gun2, level), v3 = Volley(gun3, level);
        EXPECT_EQ(v1.size(), static_cast<std::size_t>(type1[level - 1]));
        EXPECT_EQ(v2.size(), static_cast<std::size_t>(type2[level - 1]));
        EXPECT_EQ(v3.size(), static_cast<std::size_t>(type3[level - 1]));
        ExpectMirrorSymmetric(v1);
        ExpectMirrorSymmetric(v2);
        ExpectMirrorSymmetric(v3);
    }
    // 0 and 13 are the nearest values outside the 12 levels; they must fire nothing rather than
    // fall back to the closest level.
    for (int level : {0, 13, -1}) {
        EXPECT_TRUE(Volley(gun1, level).empty()) << "level " << level;
        EXPECT_TRUE(Volley(gun2, level).empty()) << "level " << level;
        EXPECT_TRUE(Volley(gun3, level).empty()) << "level " << level;
    }
}

struct VolleyCase {
    const char* name;
    int level;
    std::vector<Flight> flights;
};

class GunShotStype1Volley : public GunShotTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(GunShotStype1Volley, FliesTheTablesPattern) {
    ExpectFlights(Volley(Mount<GunShotStype1>(), GetParam().level), GetParam().flights);
}

// Paired bullets fly parallel: both are shifted sideways by the same amount at start and target.
// At level 9, an aim of 1.2 with a shift of 0.083 gives 0.083 to 1.283 and -0.083 to 1.117. Level
// 11 does this for aims of 3, 1.8 and 0.6 on either side, which makes 12 bullets.
INSTANTIATE_TEST_SUITE_P(
    Levels, GunShotStype1Volley,
    ::testing::Values(
        VolleyCase{"Single", 1, {{0, 0.7f, 0, false}}},
        VolleyCase{
            "Three", 3, {{0.15f, 0.6f, 0.15f, false}, {-0.15f, 0.6f, -0.15f, false}, {0, 0.7f, 0, false}}},
        VolleyCase{"FirstFan", 4, {{0, 0.7f, 1.1f, true}, {0, 0.7f, -1.1f, true}, {0, 0.7f, 0, false}}},
        VolleyCase{"ParallelPairs",
                   9,
                   {{0, 0.7f, 2.4f, true},
                    {0, 0.7f, -2.4f, true},
                    {0.083f, 0.7f, 1.283f, true},
                    {-0.083f, 0.7f, 1.117f, true},
                    {-0.083f, 0.7f, -1.283f, true},
                    {0.083f, 0.7f, -1.117f, true},
                    {0.08f, 0.7f, 0.08f, false},
                    {-0.08f, 0.7f, -0.08f, false}}},
        VolleyCase{"Eleven",
                   11,
                   {{0.086f, 0.7f, 3.086f, true},
                    {-0.086f, 0.7f, 2.914f, true},
                    {-0.086f, 0.7f, -3.086f, true},
                    {0.086f, 0.7f, -2.914f, true},
                    {0.082f, 0.7f, 1.882f, true},
                    {-0.082f, 0.7f, 1.718f, true},
                    {-0.082f, 0.7f, -1.882f, true},
                    {0.082f, 0.7f, -1.718f, true},
                    {0.08f, 0.7f, 0.68f, true},
                    {-0.08f, 0.7f, 0.52f, true},
                    {-0.08f, 0.7f, -0.68f, true},
                    {0.08f, 0.7f, -0.52f, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunShotTest, Stype1TopLevelsAddOuterPairsToTheLevelBelow) {
    auto& gun = Mount<GunShotStype1>();
    // One gun fires all three volleys from the same spot, so their world positions can be compared
    // directly.
    const auto nine = Volley(gun, 9), ten = Volley(gun, 10), twelve = Volley(gun, 12);
    // Level 9 aims one bullet at 2.4 on each side; level 10 has a parallel pair there instead,
    // shifted by 0.086.
    ExpectFlights({ten.begin(), ten.begin() + 4}, {{0.086f, 0.7f, 2.486f, true},
                                                   {-0.086f, 0.7f, 2.314f, true},
                                                   {-0.086f, 0.7f, -2.486f, true},
                                                   {0.086f, 0.7f, -2.314f, true}});
    ExpectFlights({twelve.begin(), twelve.begin() + 4}, {{0.089f, 0.7f, 3.689f, true},
                                                         {-0.089f, 0.7f, 3.511f, true},
                                                         {-0.089f, 0.7f, -3.689f, true},
                                                         {0.089f, 0.7f, -3.511f, true}});
    auto same = [](const Fired& a, const Fired& b) {
        return Vector3::Distance(a.start, b.start) < kTolerance &&
               Vector3::Distance(a.target, b.target) < kTolerance;
    };
    // Level 10 is four new bullets followed by the last six of level 9, whose first two are the
    // single outer bullets that were replaced.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(same(ten[4 + i], nine[2 + i])) << "level 10 bullet " << 4 + i;
    // Level 12 puts four bullets aimed at 3.6 in front of the complete level 10 volley: 4 + 10 =
    // 14.
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(same(twelve[4 + i], ten[i])) << "level 12 bullet " << 4 + i;
}

class GunShotStype2Volley : public GunShotTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(GunShotStype2Volley, FliesTheTablesPattern) {
    ExpectFlights(Volley(Mount<GunShotStype2>(), GetParam().level), GetParam().flights);
}

// Used for levels 5, 8 and 12, which fire the same five bullets. Above level 5 the gain lies in
// the shorter interval.
const std::vector<Flight> kStype2Wide = {{0.24f, 0.45f, 0.24f, false},
                                         {-0.24f, 0.45f, -0.24f, false},
                                         {0.12f, 0.52f, 0.12f, false},
                                         {-0.12f, 0.52f, -0.12f, false},
                                         {0, 0.6f, 0, false}};

INSTANTIATE_TEST_SUITE_P(
    Levels, GunShotStype2Volley,
    ::testing::Values(
        VolleyCase{"Single", 1, {{0, 0.6f, 0, false}}},
        VolleyCase{"Two", 2, {{0.1f, 0.6f, 0.1f, false}, {-0.1f, 0.6f, -0.1f, false}}},
        VolleyCase{"Three", 3, {{0.2f, 0.5f, 0.2f, false}, {-0.2f, 0.5f, -0.2f, false}, {0, 0.6f, 0, false}}},
        VolleyCase{"Four",
                   4,
                   {{0.24f, 0.5f, 0.24f, false},
                    {-0.24f, 0.5f, -0.24f, false},
                    {0.08f, 0.6f, 0.08f, false},
                    {-0.08f, 0.6f, -0.08f, false}}},
        VolleyCase{"Five", 5, kStype2Wide}, VolleyCase{"Eight", 8, kStype2Wide},
        VolleyCase{"Twelve", 12, kStype2Wide}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunShotTest, Stype2VolleySetsTheIntervalForTheNextOne) {
    const float rates[12] = {0.1f,   0.1f,   0.1f,   0.1f,   0.1f,   0.091f,
                             0.083f, 0.075f, 0.067f, 0.059f, 0.051f, 0.045f};
    auto& gun = Mount<GunShotStype2>();
    for (int level = 1; level <= 12; ++level) {
        // 1 is not the interval of any level, so finding the right value proves that this volley
        // wrote it, even for the first five levels, which share 0.1.
        gun.fireRate = 1;
        Volley(gun, level);
        // The volley is fired first and the interval read after, as Shoot() itself replaces
        // fireRate.
        EXPECT_FLOAT_EQ(gun.fireRate, rates[level - 1]) << "level " << level;
    }
}

// Type 3: the pair (if any) of template `pair`, then the centre bullet of template `centre`.
struct Stype3Case {
    int level;
    int pair;  // -1: no pair
    int centre;
};

class GunShotStype3Volley : public GunShotTest, public ::testing::WithParamInterface<Stype3Case> {};

TEST_P(GunShotStype3Volley, PairThenCentreFromTheLevelsTemplates) {
    const Stype3Case& c = GetParam();
    std::vector<Flight> expected;
    if (c.pair >= 0) {
        // The side bullets spread outwards, from 0.27 beside the ship to 1.2 at the target, so
        // they are turned; the centre bullet is not.
        expected.push_back({0.27f, 0.6f, 1.2f, true, c.pair});
        expected.push_back({-0.27f, 0.6f, -1.2f, true, c.pair});
    }
    expected.push_back({0, 0.6f, 0, false, c.centre});
    ExpectFlights(Volley(Mount<GunShotStype3>(), c.level), expected);
}

// For example, level 8 is two bullets of template 1 and then one of template 3. Levels 1 and 2
// have no pair and differ in the centre template.
INSTANTIATE_TEST_SUITE_P(Levels, GunShotStype3Volley,
                         ::testing::Values(Stype3Case{1, -1, 0}, Stype3Case{2, -1, 1}, Stype3Case{3, 0, 0},
                                           Stype3Case{4, 0, 1}, Stype3Case{5, 0, 2}, Stype3Case{6, 1, 1},
                                           Stype3Case{7, 1, 2}, Stype3Case{8, 1, 3}, Stype3Case{9, 2, 2},
                                           Stype3Case{10, 2, 3}, Stype3Case{11, 3, 2}, Stype3Case{12, 3, 3}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(GunShotTest, Stype3WithTooFewTemplatesFiresWhatItHas) {
    auto& gun = Mount<GunShotStype3>();
    // Templates 0 and 1 remain. Level 8 loses its centre bullet, and level 12, which takes both
    // pair and centre from template 3, fires nothing at all.
    gun.bulletTemplate.resize(2);
    EXPECT_EQ(Volley(gun, 8).size(), 2u) << "pair of template 1, no centre of template 3";
    EXPECT_TRUE(Volley(gun, 12).empty());
}

TEST_F(GunShotTest, FiresOnceMoreThanTheIntervalHasPassedAtMostOncePerFrame) {
    auto& gun = Mount<GunShotStype1>();
    gun.fireRate = 0.1f;
    ship.valuegun = 1;
    // 0.03 s frames: volleys at 0.12, 0.24, ... (0.09 s after a volley is not yet enough).
    for (int frame = 0; frame < 40; ++frame) world.world().Step(0.03f);
    // Three frames make 0.09 s and four make 0.12 s, so a volley comes every fourth frame: 40 / 4
    // = 10.
    EXPECT_EQ(bullets[0]->instances.size(), 10u);

    // A frame far longer than the interval still fires one volley.
    const std::size_t before = bullets[0]->instances.size();
    // 0.5 s would hold several intervals of 0.1 s, but missed volleys are not made up for.
    world.world().Step(0.5f);
    EXPECT_EQ(bullets[0]->instances.size(), before + 1);
}

TEST_F(GunShotTest, NoVolleyOnceTheRunIsOverOrWhileTheGunIsOff) {
    auto& gun = Mount<GunShotStype1>();
    manager->gameOver = true;
    world.StepSeconds(1);
    EXPECT_TRUE(bullets[0]->instances.empty());

    manager->gameOver = false;
    // The run is on again here, so the silence that follows is due to the inactive gun alone.
    gun.gameObject().SetActive(false);
    world.StepSeconds(1);
    EXPECT_TRUE(bullets[0]->instances.empty()) << "only the mounted gun fires";
    gun.gameObject().SetActive(true);
    world.StepSeconds(0.2);
    EXPECT_FALSE(bullets[0]->instances.empty());
}

TEST_F(GunShotTest, Stype2TopLevelFiresEvery45Milliseconds) {
    auto& gun = Mount<GunShotStype2>();
    // Holds for the first volley only; that volley then sets the level 12 interval of 0.045 s.
    gun.fireRate = 0.5f;
    ship.valuegun = 12;
    std::vector<float> volleyTimes;
    for (int frame = 0; frame < 100; ++frame) {
        const std::size_t before = bullets[0]->instances.size();
        world.world().Step(0.01f);
        if (bullets[0]->instances.size() > before) {
            // A frame that fires brings one whole volley of five bullets, never two volleys at
            // once.
            EXPECT_EQ(bullets[0]->instances.size() - before, 5u);
            volleyTimes.push_back(Time::time());
        }
    }
    ASSERT_GE(volleyTimes.size(), 3u);
    EXPECT_GT(volleyTimes[0], 0.5f) << "the first volley waits for the scene's interval";
    // Four frames reach 0.04 s, which is short of 0.045 s, so the fifth one fires and volleys are
    // 0.05 s apart.
    for (std::size_t i = 1; i < volleyTimes.size(); ++i)
        EXPECT_NEAR(volleyTimes[i] - volleyTimes[i - 1], 0.05f, 0.001f) << "first 10 ms frame past 0.045 s";
}

struct GunSoundCase {
    const char* name;
    int type;
    float timeScale;
    int clip;  // index into the gun clips, -1: none
};

class GunShotSound : public GunShotTest, public ::testing::WithParamInterface<GunSoundCase> {};

TEST_P(GunShotSound, EnablingAGunLoopsItsSoundUnlessTheGameIsFrozen) {
    const GunSoundCase& c = GetParam();
    // Static, because the sound component keeps pointers to the clips and the fixture's world is
    // torn down after this function has returned.
    static const AudioClip clips[3] = {{"gun1", 1}, {"gun2", 1}, {"gun3", 1}};
    GameObject& player = world->CreateObject("FXSound");
    auto& sound = player.AddComponent<FXSound>();
    sound.SoundGun = &world->CreateObject("SoundGun").AddComponent<AudioSource>();
    sound.SoundGun->playOnAwake = false;
    sound.PlayerGun1 = &clips[0];
    sound.PlayerGun2 = &clips[1];
    sound.PlayerGun3 = &clips[2];

    // Set before the gun is enabled, as that is the moment when the sound is started or left out.
    Time::SetTimeScale(c.timeScale);
    // Created inactive, so that adding the component does not start the sound and SetActive() is
    // what is tested.
    GameObject& gun = world->CreateObject("Gun", nullptr, false);
    if (c.type == 1) gun.AddComponent<GunShotStype1>();
    if (c.type == 2) gun.AddComponent<GunShotStype2>();
    if (c.type == 3) gun.AddComponent<GunShotStype3>();
    gun.SetActive(true);

    if (c.clip < 0) {
        EXPECT_FALSE(sound.SoundGun->isPlaying());
        return;
    }
    EXPECT_EQ(sound.SoundGun->clip, &clips[c.clip]);
    EXPECT_TRUE(sound.SoundGun->isPlaying());
    EXPECT_TRUE(sound.SoundGun->loop());
}

// Type 2 appears twice: at half speed its sound still starts, while at time scale 0 nothing plays.
INSTANTIATE_TEST_SUITE_P(Types, GunShotSound,
                         ::testing::Values(GunSoundCase{"Type1", 1, 1, 0}, GunSoundCase{"Type2", 2, 0.5f, 1},
                                           GunSoundCase{"Type3", 3, 1, 2}, GunSoundCase{"Frozen", 2, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace henstorm::test
