/*
 * Runs a world with its modules on a small asset folder written for each test. One test loads a
 * scene by name, turns the ship's world position into a touch point and counts the drag callbacks;
 * the other checks that a failed load changes nothing. DragCounter is registered below so that
 * scene files can name it, and its counter is what the touch test reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

class DragCounter : public Behaviour {
public:
    void OnMouseDrag() override { ++drags; }
    int drags = 0;
    int id = 0;
};

}  // namespace
}  // namespace henstorm

using henstorm::ComponentDeclaration;
using henstorm::DragCounter;
// Makes the type known by the name that Field.json uses and lets its "id" value fill the member;
// "drags" is not declared, so scene files cannot set it.
HENSTORM_REGISTER_COMPONENT(DragCounter,
                            [](ComponentDeclaration<DragCounter>& d) { d.Field("id", &DragCounter::id); });

namespace henstorm {
namespace {

namespace fs = std::filesystem;

// A tiny asset folder: one scene with a camera and a draggable ship at (1, -3).
class StandardWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("henstorm-standard-" + std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "prefabs");
        std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Field", "Broken"]})";
        // Parses as JSON but names a component type that is not registered, so loading fails while
        // the scene is built.
        std::ofstream(root / "scenes" / "Broken.json")
            << R"({"objects": [{"id": "x", "components": [{"type": "Nope"}]}]})";
        std::ofstream(root / "scenes" / "Field.json") << R"({"objects": [
            {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
            {"id": "ship", "name": "Player", "transform": {"position": [1, -3, 0]},
             "components": [{"type": "DragCounter", "id": 7}, {"type": "CircleCollider2D", "radius": 0.5}]}
        ]})";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(StandardWorldTest, LoadsASceneAndDeliversDragsFromScriptedTouches) {
    auto test = test::TestWorld::WithModules(root.string());
    std::string error;
    ASSERT_TRUE(test->LoadScene("field", &error)) << error;  // names compare without regard to case
    GameObject* ship = GameObject::Find("Player");
    ASSERT_NE(ship, nullptr);
    auto* counter = ship->GetComponent<DragCounter>();
    EXPECT_EQ(counter->id, 7);

    Vector3 pixels = Camera::main()->WorldToScreenPoint(ship->transform().position());
    // Screen points count y from the bottom and touches count it from the top, so y is turned
    // over.
    Vector2 topLeft{pixels.x, static_cast<float>(Screen::height()) - pixels.y};
    test->input()->Press(topLeft);
    // Four frames with the finger down give three drags, as the press frame itself counts none;
    // the two frames after Lift add none either.
    test->Step(4);
    test->input()->Lift();
    test->Step(2);
    EXPECT_EQ(counter->drags, 3) << "from the frame after the press to the last frame it was held";
}

TEST_F(StandardWorldTest, ASceneThatDoesNotLoadLeavesTheCurrentSceneStanding) {
    auto test = test::TestWorld::WithModules(root.string());
    ASSERT_TRUE(test->LoadScene("Field"));
    std::string error;
    EXPECT_FALSE(test->LoadScene("Broken", &error));
    EXPECT_NE(error.find("Nope"), std::string::npos) << error;
    EXPECT_NE(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(test->world().activeScene().name, "Field");
}

}  // namespace
}  // namespace henstorm
