#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/PlayScenes.h"
#include "gameplay/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm::test {

/// Remembers where each instance of a template appeared (placement happens before `OnEnable`).
class SpawnProbe : public Behaviour {
public:
    std::vector<Vector3>* positions = nullptr;
    void OnEnable() override {
        if (positions) positions->push_back(transform().position());
    }
};

/// A template built in code that logs its instances; `extra` adds components to each one. `position` is
/// the template's own position.
struct LoggedTemplate {
    explicit LoggedTemplate(std::string name, std::function<void(GameObject&)> extra = {},
                            Vector3 position = {})
        : prefab(
              std::move(name),
              [this, extra](World&, GameObject& root, std::string&) {
                  root.AddComponent<SpawnProbe>().positions = &positions;
                  if (extra) extra(root);
                  instances.emplace_back(root);
                  times.push_back(Time::time());
                  return true;
              },
              true, position) {}
    LoggedTemplate(const LoggedTemplate&) = delete;

    Prefab prefab;
    std::vector<Vector3> positions;
    std::vector<ObjectRef> instances;
    /// Game time of each spawn.
    std::vector<float> times;
};

/// The field of the ship's tests: standard modules with scripted input, a 540 × 960 screen (96 px per
/// unit) under a main camera at the origin, an in-memory settings store and a quiet game manager
/// (level 0: it neither resets the counters nor ends the run by itself).
class ShipFixture : public ::testing::Test {
protected:
    ShipFixture() {
        world.UseSettings(store);
        Screen::SetSize(540, 960);
        ResetClassLevelValues();
        GameObject& camera = world->CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        manager = &world->CreateObject("GameManager").AddComponent<GameManagerBehavior>();
    }
    ~ShipFixture() override {
        ResetClassLevelValues();
        Time::SetTimeScale(1);
    }

    static void ResetClassLevelValues() {
        PlayScenes::CheckPaused = 0;
        GameManagerBehavior::CoinsEarn = 0;
    }

    /// The ship as a scene has it: a root with the `Player` on its child "Player", three gun objects of
    /// which the mounted type's is active, and the aura, shield and hint objects (all hidden).
    Player& Ship(int mounted = 0, int level = 1) {
        GameObject& root = world->CreateObject("PlayerRoot");
        GameObject& body = world->CreateObject("Player", &root, false);
        body.SetTag("Player");
        Player& ship = body.AddComponent<Player>();
        ship.numberStypeLast = mounted;
        ship.valuegun = level;
        for (int type = 0; type < 3; ++type)
            ship.StypeGun.emplace_back(
                world->CreateObject("Gun" + std::to_string(type), &root, type == mounted));
        GameObject& aura = world->CreateObject("FlyPower", &root, false);
        world->CreateObject("AuraA", &aura, false);
        world->CreateObject("AuraB", &aura, false);
        ship.FlyPower = aura;
        ship.SaveZone = world->CreateObject("SaveZone", &root, false);
        ship.PauseObj = world->CreateObject("PauseObj", &root, false);
        body.SetActive(true);
        return ship;
    }

    static bool Shown(const ObjectRef& object) { return object && object->activeSelf(); }

    SettingsStore store;  // outlives the world, whose settings it is
    std::unique_ptr<TestWorld> test = TestWorld::WithModules();
    TestWorld& world = *test;
    GameManagerBehavior* manager = nullptr;
};

}  // namespace henstorm::test
