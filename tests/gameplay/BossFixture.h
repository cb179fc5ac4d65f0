#pragma once

#include <vector>

#include "EnemyFixture.h"
#include "gameplay/BossShot.h"
#include "gameplay/BulletBossControl.h"
#include "gameplay/BulletEnemy.h"

namespace henstorm::test {

/// A boss at B = (0.5, 2) (tagged "boss") with an inactive attack controller and the attack objects
/// under it, the ship at (1, −3), and a logged enemy-bullet template whose own speed is 2.
class BossFixture : public EnemyFixture {
public:
    static constexpr Vector3 kBoss{0.5f, 2, 0};
    static constexpr Vector3 kShip{1, -3, 0};
    static constexpr float kTemplateSpeed = 2;

protected:
    BossFixture() {
        ship = &Ship();
        ship->transform().parent()->SetPosition(kShip);
        boss = &world->CreateObject("Boss");
        boss->SetTag("boss");
        boss->transform().SetPosition(kBoss);
        controllerObject = &world->CreateObject("BossGuns", boss, false);
        controller = &controllerObject->AddComponent<BulletBossControl>();
        attacks = &world->CreateObject("Attacks", boss);
    }

    /// An inactive attack of the controller (appended to its list) firing `pattern`.
    BossShot& Attack(int pattern, int totalBullet = 1, float fireRate = 0.1f, float speed = 3) {
        GameObject& object = world->CreateObject("Attack" + std::to_string(pattern), attacks, false);
        BossShot& attack = object.AddComponent<BossShot>();
        attack.valueStypeGun = pattern;
        attack.totalBullet = totalBullet;
        attack.fireRate = fireRate;
        attack.speedBullet = speed;
        attack.bulletTemplate = &bullet.prefab;
        attack.Boss = boss;
        attack.bulletBossControl = controllerObject;
        controller->Level.emplace_back(object);
        return attack;
    }

    /// The flights of bullets fired so far, from index `from` on (bullets still in the field only).
    std::vector<BulletEnemy*> Fired(std::size_t from = 0) {
        std::vector<BulletEnemy*> flights;
        for (std::size_t i = from; i < bullet.instances.size(); ++i)
            if (GameObject* shot = bullet.instances[i].Get())
                flights.push_back(shot->GetComponent<BulletEnemy>());
        return flights;
    }

    LoggedTemplate bullet{"BossBullet",
                          [](GameObject& root) { root.AddComponent<BulletEnemy>().speed = kTemplateSpeed; }};
    Player* ship = nullptr;
    GameObject* boss = nullptr;
    GameObject* controllerObject = nullptr;
    BulletBossControl* controller = nullptr;
    GameObject* attacks = nullptr;  // where the attack objects sit: active, so they run on their own
};

}  // namespace henstorm::test
