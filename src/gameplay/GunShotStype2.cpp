/*
 * Fires volleys of straight bullets, with pattern and pace taken from a table by fire level. Shoot
 * finds the row, stores its interval in fireRate and passes each shot offset to InstantiateBullet,
 * which adds the gun's origin and calls Fire. Levels 1 to 12 have a row; any other level fires
 * nothing and leaves fireRate as it was.
 */
#include "gameplay/GunShotStype2.h"

#include <array>
#include <span>

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
struct Shot {
    float x, y;
};

constexpr std::array<Shot, 1> kLevel1{{{0, 0.6f}}};
constexpr std::array<Shot, 2> kLevel2{{{0.1f, 0.6f}, {-0.1f, 0.6f}}};
constexpr std::array<Shot, 3> kLevel3{{{0.2f, 0.5f}, {-0.2f, 0.5f}, {0, 0.6f}}};
constexpr std::array<Shot, 4> kLevel4{{{0.24f, 0.5f}, {-0.24f, 0.5f}, {0.08f, 0.6f}, {-0.08f, 0.6f}}};
// From level 5 on the volley stays the same and only the interval shrinks.
constexpr std::array<Shot, 5> kLevel5Up{
    {{0.24f, 0.45f}, {-0.24f, 0.45f}, {0.12f, 0.52f}, {-0.12f, 0.52f}, {0, 0.6f}}};

struct Volley {
    float fireRate;
    std::span<const Shot> shots;
};
// Row level - 1 serves a level: level 6 reads row 5, the five-bullet volley at 0.091. The spans
// refer to the constant arrays above, which must keep static storage for them to stay valid.
constexpr std::array<Volley, 12> kVolleys{{{0.1f, kLevel1},
                                           {0.1f, kLevel2},
                                           {0.1f, kLevel3},
                                           {0.1f, kLevel4},
                                           {0.1f, kLevel5Up},
                                           {0.091f, kLevel5Up},
                                           {0.083f, kLevel5Up},
                                           {0.075f, kLevel5Up},
                                           {0.067f, kLevel5Up},
                                           {0.059f, kLevel5Up},
                                           {0.051f, kLevel5Up},
                                           {0.045f, kLevel5Up}}};
}  // namespace

void GunShotStype2::Shoot() {
    const int level = FireLevel();
    if (level < 1 || level > static_cast<int>(kVolleys.size())) return;
    const Volley& volley = kVolleys[static_cast<std::size_t>(level - 1)];
    fireRate = volley.fireRate;  // applies from the next volley
    for (const Shot& shot : volley.shots) InstantiateBullet(shot.x, shot.y);
}

void GunShotStype2::InstantiateBullet(float x, float y) {
    // Start and target get the same x offset, so the bullet climbs vertically. Without an origin
    // this one shot is dropped.
    Vector3 p;
    if (!Origin(p)) return;
    Fire(bulletTemplate, {p.x + x, p.y + y, 0}, {p.x + x, p.y + kTargetHeight, 0}, false);
}

HENSTORM_REGISTER_COMPONENT(GunShotStype2, &GunShotStype2::DeclareShared<GunShotStype2>);

}  // namespace henstorm
