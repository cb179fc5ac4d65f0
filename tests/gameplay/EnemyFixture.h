#pragma once

#include <string>
#include <vector>

#include "ShipFixture.h"
#include "gameplay/MoveEnemy.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"

namespace henstorm::test {

/// The ship's field plus what enemies, their fire and their drops need: the formation container, path
/// markers, enemies and frames of a chosen length (1/8 s by default: exact in binary, so intervals of
/// game time end on known frames).
class EnemyFixture : public ShipFixture {
protected:
    static constexpr float kFrame = 0.125f;

    /// Runs `frames` frames of `seconds` each.
    void Frames(int frames, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) world->Step(seconds);
    }

    /// The formation container "ChickenHouse" at x.
    GameObject& House(float x = 0) {
        GameObject& house = world->CreateObject("ChickenHouse");
        house.transform().SetPosition({x, 0, 0});
        return house;
    }

    /// Marker objects for a path.
    std::vector<ObjectRef> Path(const std::vector<Vector3>& points) {
        std::vector<ObjectRef> markers;
        for (const Vector3& p : points) {
            GameObject& marker = world->CreateObject("Marker");
            marker.transform().SetPosition(p);
            markers.emplace_back(marker);
        }
        return markers;
    }

    /// An enemy tagged `tag` under `parent` (a root without one), following `path` at `speed`.
    MoveEnemy& Enemy(GameObject* parent, std::vector<ObjectRef> path = {}, float speed = 4,
                     std::string tag = "enemy") {
        GameObject& body = world->CreateObject("Chicken", parent, false);
        body.SetTag(tag);
        body.AddComponent<CircleCollider2D>().isTrigger = true;
        MoveEnemy& enemy = body.AddComponent<MoveEnemy>();
        enemy.waypoints = std::move(path);
        enemy.speed = speed;
        enemy.beginMove = !enemy.waypoints.empty();
        body.SetActive(true);
        return enemy;
    }

    /// The collider of a ship made by `Ship()`.
    static Collider2D& Body(Player& ship) {
        Collider2D* collider = ship.gameObject().GetComponent<Collider2D>();
        return collider ? *collider : ship.gameObject().AddComponent<CircleCollider2D>();
    }
};

}  // namespace henstorm::test
