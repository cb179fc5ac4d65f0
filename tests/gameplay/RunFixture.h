#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayScenes.h"
#include "meta/TrackingSceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace henstorm::test {

/// A play scene built in code: a seeded world, an in-memory settings store, the scene tracker in a
/// chosen state, and a game manager wired to labels and panels. Class-level counters start at 0.
/// Frames last 1/64 s, exact in binary, so whole seconds of game time end on a known frame.
class RunFixture : public ::testing::Test {
protected:
    RunFixture() {
        world.UseSettings(store);
        ResetClassLevelValues();
        tracker = &world->CreateObject("Tracker").AddComponent<TrackingSceneController>();
    }
    ~RunFixture() override {
        ResetClassLevelValues();
        Time::SetTimeScale(1);
    }

    static void ResetClassLevelValues() {
        GameManagerBehavior::CoinsEarn = 0;
        PlayScenes::CheckPaused = 0;
        LevelManager::CheckBuyHeath = 0;
    }

    /// A label on its own, inactive object named `name`.
    Text& Label(const std::string& name) {
        GameObject& object = world->CreateObject(name, nullptr, false);
        return object.AddComponent<Text>();
    }

    /// An active "GameManager" for level `scenesValue` with every label and panel set; the state is
    /// the tracker's when the manager starts (first frame).
    GameManagerBehavior& Manager(int scenesValue, GameState state) {
        tracker->gameState = state;
        GameObject& object = world->CreateObject("GameManager", nullptr, false);
        auto& manager = object.AddComponent<GameManagerBehavior>();
        manager.scenesValue = scenesValue;
        manager.waveLabel = &Label("waveLabel");
        manager.waveMax = &Label("waveMax");
        manager.finalwave = &Label("finalwave");
        manager.CoinText = &Label("CoinText");
        manager.Level_Infor = &Label("Level_Infor");
        manager.powerText = &Label("powerText");
        manager.scoreIngame = &Label("scoreIngame");
        manager.panel_Victory = &world->CreateObject("panel_Victory", nullptr, false);
        manager.panel_LevelFailedUIController = &world->CreateObject("panel_Failed", nullptr, false);
        manager.PauseBtn = &world->CreateObject("PauseBtn");
        object.SetActive(true);
        return manager;
    }

    static bool Shown(const ComponentRef<Text>& label) { return label && label->gameObject().activeSelf(); }
    static bool Shown(const ObjectRef& object) { return object && object->activeSelf(); }

    static constexpr float kFrame = 1.0f / 64.0f;
    SettingsStore store;  // outlives the world, whose settings it is
    TestWorld world{1, kFrame};
    TrackingSceneController* tracker = nullptr;
};

}  // namespace henstorm::test
