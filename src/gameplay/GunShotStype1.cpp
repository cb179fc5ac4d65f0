/*
 * Turns the ship's fire level into a volley read from fixed tables of bullet offsets. Shoot picks
 * the table for the level and sends each entry to one of two helpers, which add the offsets to the
 * ship's position and call Fire. Straight bullets keep their sideways offset for the whole flight,
 * while angled ones have separate offsets for start and target. Both kinds start kMuzzleLift above
 * their listed height.
 */
#include "gameplay/GunShotStype1.h"

#include <array>
#include <span>

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
// Straight bullets leave a little above the angled ones' line.
constexpr float kMuzzleLift = 0.1f;

// Offsets from the ship: y is the start height and x the sideways offset of the target. For an
// angled shot z is the sideways offset of the start, not a depth; a straight shot starts at x and
// ignores z.
struct Shot {
    bool angled;
    float x, y, z;
};
constexpr Shot S(float x, float y) { return {false, x, y, 0}; }
constexpr Shot A(float x, float y, float z) { return {true, x, y, z}; }

// A(c + d, 0.6, d), A(c - d, 0.6, -d) is a pair of parallel bullets 2d apart shifted sideways by c.
constexpr std::array kLevel1{S(0, 0.6f)};
constexpr std::array kLevel2{S(0.08f, 0.6f), S(-0.08f, 0.6f)};
constexpr std::array kLevel3{S(0.15f, 0.5f), S(-0.15f, 0.5f), S(0, 0.6f)};
// With z at 0 the angled bullets leave from the ship's centre line and fan out to 1.1 units on
// either side at target height.
constexpr std::array kLevel4{A(1.1f, 0.6f, 0), A(-1.1f, 0.6f, 0), S(0, 0.6f)};
constexpr std::array kLevel5{A(1.8f, 0.6f, 0), A(-1.8f, 0.6f, 0), A(0.6f, 0.6f, 0), A(-0.6f, 0.6f, 0)};
constexpr std::array kLevel6{A(2.4f, 0.6f, 0), A(-2.4f, 0.6f, 0), A(1.2f, 0.6f, 0), A(-1.2f, 0.6f, 0),
                             S(0, 0.6f)};
constexpr std::array kLevel7{A(2.4f, 0.6f, 0),  A(-2.4f, 0.6f, 0), A(1.2f, 0.6f, 0),
                             A(-1.2f, 0.6f, 0), S(0.1f, 0.6f),     S(-0.1f, 0.6f)};
constexpr std::array kLevel8{A(2.4f, 0.6f, 0), A(-2.4f, 0.6f, 0), A(1.2f, 0.6f, 0), A(-1.2f, 0.6f, 0),
                             S(0.15f, 0.6f),   S(-0.15f, 0.6f),   S(0, 0.6f)};
// The first doubled angled bullets: 1.283 and 1.117 are c = 1.2 with d = 0.083, so they start
// 0.083 either side of the ship's centre and stay 0.166 apart.
constexpr std::array kLevel9{
    A(2.4f, 0.6f, 0),          A(-2.4f, 0.6f, 0),        A(1.283f, 0.6f, 0.083f), A(1.117f, 0.6f, -0.083f),
    A(-1.283f, 0.6f, -0.083f), A(-1.117f, 0.6f, 0.083f), S(0.08f, 0.6f),          S(-0.08f, 0.6f)};
constexpr std::array kLevel10{
    A(2.486f, 0.6f, 0.086f), A(2.314f, 0.6f, -0.086f), A(-2.486f, 0.6f, -0.086f), A(-2.314f, 0.6f, 0.086f),
    A(1.283f, 0.6f, 0.083f), A(1.117f, 0.6f, -0.083f), A(-1.283f, 0.6f, -0.083f), A(-1.117f, 0.6f, 0.083f),
    S(0.08f, 0.6f),          S(-0.08f, 0.6f)};
// Six parallel pairs centred on 3.0, 1.8 and 0.6 to each side, with no straight bullet.
constexpr std::array kLevel11{A(3.086f, 0.6f, 0.086f),   A(2.914f, 0.6f, -0.086f), A(-3.086f, 0.6f, -0.086f),
                              A(-2.914f, 0.6f, 0.086f),  A(1.882f, 0.6f, 0.082f),  A(1.718f, 0.6f, -0.082f),
                              A(-1.882f, 0.6f, -0.082f), A(-1.718f, 0.6f, 0.082f), A(0.68f, 0.6f, 0.08f),
                              A(0.52f, 0.6f, -0.08f),    A(-0.68f, 0.6f, -0.08f),  A(-0.52f, 0.6f, 0.08f)};
// Pairs centred on 3.6, 2.4 and 1.2 to each side plus a straight pair, 14 bullets in all.
constexpr std::array kLevel12{
    A(3.689f, 0.6f, 0.089f), A(3.511f, 0.6f, -0.089f), A(-3.689f, 0.6f, -0.089f), A(-3.511f, 0.6f, 0.089f),
    A(2.486f, 0.6f, 0.086f), A(2.314f, 0.6f, -0.086f), A(-2.486f, 0.6f, -0.086f), A(-2.314f, 0.6f, 0.086f),
    A(1.283f, 0.6f, 0.083f), A(1.117f, 0.6f, -0.083f), A(-1.283f, 0.6f, -0.083f), A(-1.117f, 0.6f, 0.083f),
    S(0.08f, 0.6f),          S(-0.08f, 0.6f)};

// Spans let tables of different lengths share one array. The order matters, because level n is
// read from index n - 1.
constexpr std::array<std::span<const Shot>, 12> kVolleys{kLevel1, kLevel2,  kLevel3,  kLevel4,
                                                         kLevel5, kLevel6,  kLevel7,  kLevel8,
                                                         kLevel9, kLevel10, kLevel11, kLevel12};
}  // namespace

void GunShotStype1::Shoot() {
    const int level = FireLevel();
    // Must come before the lookup: level 0, which FireLevel returns without a ship, would
    // otherwise wrap to a huge index.
    if (level < 1 || level > static_cast<int>(kVolleys.size())) return;
    for (const Shot& shot : kVolleys[static_cast<std::size_t>(level - 1)]) {
        if (shot.angled)
            InstantiateBulletRotate(shot.x, shot.y, shot.z);
        else
            InstantiateBullet(shot.x, shot.y);
    }
}

// The same x at both ends makes the flight vertical, so the bullet needs no turning.
void GunShotStype1::InstantiateBullet(float x, float y) {
    Vector3 p;
    if (!Origin(p)) return;
    Fire(bulletTemplate, {p.x + x, p.y + y + kMuzzleLift, 0}, {p.x + x, p.y + kTargetHeight, 0}, false);
}

// For a ship at (2, -3), the entry (1.2, 0.6, 0) starts at (2, -2.3) and flies to (3.2, 7.5).
void GunShotStype1::InstantiateBulletRotate(float x, float y, float z) {
    Vector3 p;
    if (!Origin(p)) return;
    Fire(bulletTemplate, {p.x + z, p.y + y + kMuzzleLift, 0}, {p.x + x, p.y + kTargetHeight, 0}, true);
}

HENSTORM_REGISTER_COMPONENT(GunShotStype1, &GunShotStype1::DeclareShared<GunShotStype1>);

}  // namespace henstorm
