#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "framework/core/OrrinCoreManager.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/TextAsset.h"
#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace henstorm::test {

/// A world with the standard modules, an in-memory settings store and the SDK stand-ins played from a
/// sandbox text, and a way to make the core object as the start-up scene holds it.
class FrameworkFixture : public ::testing::Test {
protected:
    explicit FrameworkFixture(const std::string& sandboxText = "{}") {
        world.UseSettings(store);
        Sandbox sandbox;
        std::string error;
        EXPECT_TRUE(sandbox.Parse(sandboxText, "test sandbox", error)) << error;
        auto services = SdkServices::FromSandbox(sandbox, world.world(), {}, error);
        EXPECT_TRUE(services) << error;
        if (services) world->AddModule(std::move(services));
    }

    /// A core object (inactive until `wake`) whose built-in configuration is `builtIn`; `setUp` fills
    /// its scene fields before it wakes.
    OrrinCoreManager& MakeCore(const std::function<void(OrrinCoreManager&)>& setUp = {}) {
        GameObject& object = world->CreateObject("OrrinCoreManager", nullptr, false);
        auto& core = object.AddComponent<OrrinCoreManager>();
        core.textConfigDefault = &builtIn;
        if (setUp) setUp(core);
        object.SetActive(true);
        return core;
    }

    /// Steps frames (sleeping a little, as web answers come in real time) until `done` or 30 s pass (a bound for a loaded machine).
    bool StepUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    LogCapture log;
    SettingsStore store;  // outlives the world, whose settings it is
    std::unique_ptr<TestWorld> test = TestWorld::WithModules();
    TestWorld& world = *test;
    TextAsset builtIn{"config/Test.json", R"({"TargetFrameRate": 45, "IsDebug": true})"};
};

}  // namespace henstorm::test
