#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

std::vector<std::string> ScenesInBuildList() {
    std::ifstream in(std::string(HENSTORM_ASSET_DIR) + "/scenes/build.json");
    const nlohmann::json build = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> scenes;
    if (build.is_object() && build["scenes"].is_array())
        for (const auto& name : build["scenes"])
            if (name.is_string()) scenes.push_back(name);
    return scenes;
}

// "id-ish" path of an object for messages: its names from the root.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

// Every button of every shipped scene does something: each call bound in the scene reaches a live
// component that has the method, and a button without scene calls has been wired by a component once
// every panel holding it has opened (the end screens, the shop and the quit panel bind theirs on
// their first frame).
class SceneButtonsTest : public testing::TestWithParam<std::string> {};

TEST_P(SceneButtonsTest, EveryButtonIsWiredToAnOperationThatExists) {
    SettingsStore store;
    auto world = test::TestWorld::WithModules(HENSTORM_ASSET_DIR, 1, true);
    world->UseSettings(store);
    std::string error;
    ASSERT_TRUE(world->LoadScene(GetParam(), &error)) << error;

    std::vector<Button*> buttons;
    for (GameObject* object : (*world)->objects())
        if (!object->transform().parent()) object->GetComponentsInChildren(buttons, true);
    // Open every panel on the way to a button, as the game would before the button can be pressed.
    for (Button* button : buttons)
        for (Transform* up = &button->transform(); up; up = up->parent()) up->gameObject().SetActive(true);
    world->Step(2);

    for (Button* button : buttons) {
        SCOPED_TRACE(PathOf(button->gameObject()));
        for (const MethodCall& call : button->onClick.calls) {
            Component* target = call.target.Get();
            ASSERT_NE(target, nullptr) << call.method << ": its target is gone";
            const ComponentType* type = ComponentRegistry::TypeOf(*target);
            ASSERT_NE(type, nullptr);
            EXPECT_NE(type->FindMethod(call.method), nullptr) << type->name() << " has no " << call.method;
        }
        // A button shown as disabled for good (the testbed's sample) may do nothing; any other must.
        if (!button->interactable) continue;
        EXPECT_GT(button->onClick.calls.size() + button->onClick.listenerCount(), 0u)
            << "a button that does nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SceneButtonsTest, testing::ValuesIn(ScenesInBuildList()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace henstorm
