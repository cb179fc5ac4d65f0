/*
 * Checks that a debug build stops with a message when engine rules are broken: destroying at once
 * from OnEnable, loading a scene from Update, or creating an object from another thread. Acting
 * lets a case supply its callback as a lambda.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// Runs `act` from the callback it names.
class Acting : public Behaviour {
public:
    std::function<void(Acting&)> onEnable, update;
    void OnEnable() override {
        if (onEnable) onEnable(*this);
    }
    void Update() override {
        if (update) update(*this);
    }
};

// The contracts of docs/engine.md that debug builds assert; release builds trust the caller.
TEST(EngineContractDeathTest, BreakingARuleStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserted in debug builds only";
#else
    // Starts the child process by running the test program afresh instead of only forking, which
    // matters because one case starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The object is created inactive so that onEnable is set before SetActive runs it.
    EXPECT_DEATH(
        {
            TestWorld world;
            GameObject& object = world->CreateObject("x", nullptr, false);
            object.AddComponent<Acting>().onEnable = [](Acting& a) {
                a.gameObject().world().DestroyImmediate(a.gameObject());
            };
            object.SetActive(true);
        },
        "DestroyImmediate inside a walk");
    EXPECT_DEATH(
        {
            TestWorld world;
            world->CreateObject("x").AddComponent<Acting>().update = [](Acting& a) {
                a.gameObject().world().LoadSceneNow(0);
            };
            world.Step(2);
        },
        "LoadSceneNow from a callback");
    EXPECT_DEATH(
        {
            TestWorld world;
            std::thread([&] { world->CreateObject("elsewhere"); }).join();
        },
        "its own thread");
#endif
}

}  // namespace
}  // namespace henstorm::test
