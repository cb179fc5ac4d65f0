#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/EnabledComponents.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

class Listed : public Behaviour {
public:
    void OnEnable() override { EnabledComponents<Listed>::Of(gameObject().world()).Add(*this, slot_); }
    void OnDisable() override { EnabledComponents<Listed>::Of(gameObject().world()).Remove(slot_); }

private:
    std::uint32_t slot_ = EnabledComponents<Listed>::kUnlisted;
};

std::vector<const Listed*> ListOf(World& world) {
    std::vector<const Listed*> out;
    for (const auto& entry : EnabledComponents<Listed>::Of(world).entries()) out.push_back(entry.component);
    std::sort(out.begin(), out.end());
    return out;
}

// The list holds exactly the components that are enabled and active, through every way of leaving.
TEST(EnabledComponentsTest, FollowsEnablingDeactivationAndDestruction) {
    test::TestWorld world;
    std::vector<GameObject*> objects;
    std::vector<Listed*> components;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(&world->CreateObject("item"));
        components.push_back(&objects.back()->AddComponent<Listed>());
    }
    auto expect = [&](std::vector<int> live) {
        std::vector<const Listed*> want;
        for (int i : live) want.push_back(components[i]);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(ListOf(world.world()), want);
    };
    expect({0, 1, 2, 3, 4});
    components[1]->SetEnabled(false);  // from the middle: the last one takes its place
    expect({0, 2, 3, 4});
    objects[4]->SetActive(false);
    expect({0, 2, 3});
    components[1]->SetEnabled(true);
    objects[4]->SetActive(true);
    expect({0, 1, 2, 3, 4});
    world->Destroy(*objects[0]);
    world.Step();
    expect({1, 2, 3, 4});
}

// Lists are made on first use, also from a module's own pass (an SDK answer that opens a screen).
TEST(EnabledComponentsTest, AListFirstMadeDuringAModulePassJoinsTheNextPass) {
    struct Opener : EngineModule {
        void LateTick(World& world) override {
            if (opened++ == 0) world.CreateObject("screen").AddComponent<Listed>();
        }
        int opened = 0;
    };
    test::TestWorld world;
    auto& opener = world->AddModule(std::make_unique<Opener>());
    world.Step(3);
    EXPECT_EQ(opener.opened, 3);
    EXPECT_EQ(ListOf(world.world()).size(), 1u);
}

}  // namespace
}  // namespace henstorm
