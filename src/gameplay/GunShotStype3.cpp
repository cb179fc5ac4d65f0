/*
 * Fires a centre bullet at each level from 1 to 12, joined from level 3 by a mirrored angled pair.
 * The level selects bullet templates rather than more bullets: Shoot reads two indices from the
 * table, and Template turns each into a prefab for Fire.
 */
#include "gameplay/GunShotStype3.h"

#include <array>

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr int kNoPair = -1;

// Bullet templates per level: the angled pair's (if any) and the centre bullet's.
struct Volley {
    int pair;
    int centre;
};
// Indexed by level - 1: level 2 reads {kNoPair, 1}, a lone centre bullet, and level 8 reads {1,
// 3}, a pair of template 1 around a centre of template 3.
constexpr std::array<Volley, 12> kVolleys{{{kNoPair, 0},
                                           {kNoPair, 1},
                                           {0, 0},
                                           {0, 1},
                                           {0, 2},
                                           {1, 1},
                                           {1, 2},
                                           {1, 3},
                                           {2, 2},
                                           {2, 3},
                                           {3, 2},
                                           {3, 3}}};
constexpr float kPairSpread = 1.2f;
constexpr float kPairOffset = 0.27f;
constexpr float kMuzzle = 0.6f;
}  // namespace

void GunShotStype3::Shoot() {
    const int level = FireLevel();
    if (level < 1 || level > static_cast<int>(kVolleys.size())) return;
    const Volley& volley = kVolleys[static_cast<std::size_t>(level - 1)];
    if (volley.pair != kNoPair) {
        // Both x values change sign together, so the paths don't cross: the pair starts 0.54 apart
        // and is 2.4 apart at the target height.
        InstantiateBulletRotate(kPairSpread, kMuzzle, kPairOffset, volley.pair);
        InstantiateBulletRotate(-kPairSpread, kMuzzle, -kPairOffset, volley.pair);
    }
    InstantiateBullet(0, kMuzzle, volley.centre);
}

// Here x shifts the target alone; Shoot passes 0, which makes the path vertical.
void GunShotStype3::InstantiateBullet(float x, float y, int bullet) {
    Vector3 p;
    if (!Origin(p)) return;
    Fire(Template(bullet), {p.x, p.y + y, 0}, {p.x + x, p.y + kTargetHeight, 0}, false);
}

void GunShotStype3::InstantiateBulletRotate(float x, float y, float z, int bullet) {
    Vector3 p;
    if (!Origin(p)) return;
    Fire(Template(bullet), {p.x + z, p.y + y, 0}, {p.x + x, p.y + kTargetHeight, 0}, true);
}

const Prefab* GunShotStype3::Template(int bullet) const {
    // The list is scene data and may be shorter than the table expects, so the index is checked
    // before use.
    if (bullet < 0 || bullet >= static_cast<int>(bulletTemplate.size())) return nullptr;
    return bulletTemplate[static_cast<std::size_t>(bullet)];
}

HENSTORM_REGISTER_COMPONENT(GunShotStype3, &GunShotStype3::DeclareShared<GunShotStype3>);

}  // namespace henstorm
