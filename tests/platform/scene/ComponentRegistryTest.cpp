/*
 * Exercises the component registry through the probe components: looking types up, adding them to
 * objects, and calling their methods by name at once, after a delay or through a stored
 * MethodCall. ProbeTarget records what was called in its fields, which the tests read back.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneProbes.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(ComponentRegistryTest, FindsTypesByNameAndByDynamicType) {
    TestWorld world;
    const ComponentType* type = ComponentRegistry::Find("ProbeTarget");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(ComponentRegistry::Find<ProbeTarget>(), type);
    // Type names must match exactly, including case, unlike scene names.
    EXPECT_EQ(ComponentRegistry::Find("probetarget"), nullptr);

    GameObject& object = world->CreateObject("o");
    Component& added = type->AddTo(object);
    EXPECT_NE(dynamic_cast<ProbeTarget*>(&added), nullptr);
    EXPECT_EQ(ComponentRegistry::TypeOf(added), type);
    EXPECT_EQ(type->FindOn(object), &added);
    EXPECT_TRUE(type->DerivesFrom<Behaviour>());
    EXPECT_FALSE(type->IsA(*ComponentRegistry::Find("ProbeBehaviour")));
}

TEST(ComponentRegistryTest, InvokeCallsTheRegisteredMethodAfterTheDelay) {
    TestWorld world;
    auto& target = world->CreateObject("o").AddComponent<ProbeTarget>();
    target.Invoke("Press", 0.5f);
    // The delay is 0.5 seconds: 0.4 falls short of it, and the further 0.2 makes 0.6 and passes
    // it.
    world.StepSeconds(0.4);
    EXPECT_EQ(target.presses, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(target.presses, 1);
}

struct CallCase {
    const char* method;
    MethodArg arg;
    // The result CallMethod must return, false when the method is unknown or the argument does not
    // fit.
    bool called;
};

TEST(ComponentRegistryTest, CallMethodFitsTheArgumentOrRefuses) {
    TestWorld world;
    auto& target = world->CreateObject("o").AddComponent<ProbeTarget>();
    const CallCase cases[] = {
        {"Add", 4, true},
        {"SetScale", 2, true},
        {"SetScale", 0.5f, true},
        {"SetLabel", std::string("x"), true},
        {"Press", true, true},  // an argument a method does not take is ignored
        {"Add", std::string("4"), false},
        {"Add", {}, false},
        {"Missing", {}, false},
    };
    for (const CallCase& c : cases)
        EXPECT_EQ(ComponentRegistry::CallMethod(target, c.method, c.arg), c.called) << c.method;
    // Add contributed 4 and Press 1; the refused calls left the count alone. Order matters for the
    // scale, as the later 0.5 replaces the 2.
    EXPECT_EQ(target.presses, 5);
    EXPECT_FLOAT_EQ(target.lastFloat, 0.5f);
    EXPECT_EQ(target.label, "x");
}

TEST(ComponentRegistryTest, MethodCallReadsAsEmptyOnceItsTargetIsGone) {
    TestWorld world;
    GameObject& object = world->CreateObject("o");
    auto& target = object.AddComponent<ProbeTarget>();
    MethodCall call{&target, "Add", 3};
    EXPECT_TRUE(call.Invoke());
    EXPECT_EQ(target.presses, 3);
    GameObject::Destroy(&object);
    // A frame passes after Destroy, so the second Invoke meets a call whose target is gone and
    // must return false rather than touch it.
    world.Step();
    EXPECT_FALSE(call.Invoke());
}

}  // namespace
}  // namespace henstorm::test
