/*
 * Pins down how the singleton bases treat a first copy, a second copy and a destroyed one. Small
 * probe classes derive from the component bases, and their hooks add to static counters that the
 * registered reset sets back to zero, so tests do not see each other's counts. The component tests
 * build objects in a TestWorld and look at Instance() again after the step that follows a
 * destruction. The plain singletons need no world and are tested through a bare struct.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/ManualSingleton.h"
#include "framework/core/ManualSingletonMono.h"
#include "framework/core/Singleton.h"
#include "framework/core/SingletonMono.h"
#include "framework/core/SingletonMonoDontDestroy.h"
#include "platform/engine/ClassStatics.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace henstorm {

// Probes of each base, counting the hooks the bases run.
class ProbeLongLived : public SingletonMonoDontDestroy<ProbeLongLived> {
public:
    // Static, so the counts add up over the copies and can still be read once a probe is gone.
    static inline int initialized = 0, destroyed = 0;

protected:
    void Initialization() override { ++initialized; }
    void Destroy() override { ++destroyed; }
};

class ProbeManual : public ManualSingletonMono<ProbeManual> {
public:
    static inline int initialized = 0;

protected:
    void Initialization() override { ++initialized; }
};

class ProbeOnDemand : public SingletonMono<ProbeOnDemand> {};

// A child of a long-lived probe: it must not wake under a duplicate.
class ProbeChild : public Behaviour {
public:
    static inline int awoken = 0;
    void Awake() override { ++awoken; }
};

HENSTORM_REGISTER_COMPONENT(ProbeOnDemand, [](ComponentDeclaration<ProbeOnDemand>&) {});
HENSTORM_CLASS_STATICS(SingletonProbes, [] {
    ProbeLongLived::initialized = ProbeLongLived::destroyed = ProbeManual::initialized = ProbeChild::awoken =
        0;
})

namespace test {
namespace {

// A scene holding a long-lived probe with a child, as the start-up scene holds the core and its managers.
GameObject& MakeLongLived(World& world) {
    // Created switched off, so that probe and child are both in place when SetActive(true) wakes
    // them, as with a loaded scene.
    GameObject& root = world.CreateObject("Core", nullptr, false);
    root.AddComponent<ProbeLongLived>();
    world.CreateObject("Child", &root).AddComponent<ProbeChild>();
    root.SetActive(true);
    return root;
}

TEST(SingletonMonoDontDestroyTest, TheFirstStaysForTheRunAndALaterCopyGoesWithoutInitialization) {
    TestWorld world;
    LogCapture log;
    GameObject& first = MakeLongLived(world.world());
    ASSERT_EQ(ProbeLongLived::Instance(), first.GetComponent<ProbeLongLived>());
    EXPECT_TRUE(first.longLived());

    // Held as an ObjectRef because the object is gone after the next step: the reference then
    // tests false, where a plain C++ reference would dangle.
    ObjectRef duplicate = MakeLongLived(world.world());
    EXPECT_FALSE(duplicate->activeSelf()) << "switched off at once";
    world.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(ProbeLongLived::initialized, 1);
    EXPECT_EQ(ProbeChild::awoken, 1) << "the duplicate's children never woke";
    EXPECT_EQ(ProbeLongLived::destroyed, 0) << "a duplicate goes silently";
    EXPECT_FALSE(log.Has("Orrin_LOG OnDestroy"));
    EXPECT_EQ(ProbeLongLived::Instance(), first.GetComponent<ProbeLongLived>());

    // Destroying the registered copy, unlike the duplicate, runs Destroy() and writes the log
    // line, and it leaves Instance() null.
    GameObject::Destroy(&first);
    world.Step();
    EXPECT_EQ(ProbeLongLived::Instance(), nullptr);
    EXPECT_EQ(ProbeLongLived::destroyed, 1);
    EXPECT_TRUE(log.Has("Orrin_LOG OnDestroy Core"));
}

TEST(ManualSingletonMonoTest, ASecondCopyStaysAliveUnregisteredAndTheRegistrationClearsWithTheFirst) {
    TestWorld world;
    EXPECT_EQ(ProbeManual::Instance(), nullptr) << "never searched nor created";
    GameObject& first = world->CreateObject("First");
    auto& registered = first.AddComponent<ProbeManual>();
    GameObject& second = world->CreateObject("Second");
    second.AddComponent<ProbeManual>();
    // Unlike the long-lived base, this one leaves the second copy active. Just the first is
    // registered and initialized, so the count stays at 1.
    world.Step();
    EXPECT_EQ(ProbeManual::Instance(), &registered);
    EXPECT_EQ(ProbeManual::initialized, 1);
    EXPECT_TRUE(second.activeInHierarchy());
    EXPECT_FALSE(first.longLived());

    GameObject::Destroy(&first);
    world.Step();
    EXPECT_EQ(ProbeManual::Instance(), nullptr);
}

TEST(SingletonMonoTest, AReadFindsTheSceneCopyOrMakesExactlyOneNamedObject) {
    TestWorld world;
    ProbeOnDemand* made = ProbeOnDemand::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "[@ProbeOnDemand]");
    EXPECT_EQ(ProbeOnDemand::Instance(), made);
    // One object after two reads: the second read returned the copy that the first had made.
    EXPECT_EQ(world->objectCount(), 1u);
    EXPECT_TRUE(ProbeOnDemand::IsInstanceValid());

    GameObject::Destroy(&made->gameObject());
    world.Step();
    EXPECT_FALSE(ProbeOnDemand::IsInstanceValid());
    auto& placed = world->CreateObject("Placed").AddComponent<ProbeOnDemand>();
    EXPECT_EQ(ProbeOnDemand::Instance(), &placed) << "the next read looks again and finds the scene's copy";
    EXPECT_EQ(world->objectCount(), 1u);

    // Reset() gives the object the plain class name, without the brackets used for one made on
    // demand.
    placed.Reset();
    EXPECT_EQ(placed.gameObject().name(), "ProbeOnDemand");
}

struct Counter {
    int value = 0;
};

TEST(PlainSingletonTest, OneInstancePerRunAndEachTestStartsFresh) {
    // Different values show that the two templates keep separate instances: with a shared Counter
    // the next check would read 4.
    Singleton<Counter>::instance().value = 3;
    ManualSingleton<Counter>::instance().value = 4;
    EXPECT_EQ(Singleton<Counter>::instance().value, 3);
    EXPECT_EQ(&ManualSingleton<Counter>::instance(), &ManualSingleton<Counter>::instance());
    ClassStatics::ResetAll();  // what the runner does before every test
    EXPECT_EQ(Singleton<Counter>::instance().value, 0);
    EXPECT_EQ(ManualSingleton<Counter>::instance().value, 0);
}

}  // namespace
}  // namespace test
}  // namespace henstorm
