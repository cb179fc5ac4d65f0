/*
 * Drives the input module with scripted input and checks what the game reads through the static
 * Input calls. The script is changed first, then a world step samples it, and only then are the
 * values compared. The tests cover mouse and touch phases, key edges, the combined move direction,
 * focus changes and the drag callbacks sent to a pressed object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/Camera.h"

namespace henstorm {
namespace {

class DragCounter : public Behaviour {
public:
    void OnMouseDrag() override { ++drags; }
    int drags = 0;
};

class InputModuleTest : public ::testing::Test {
protected:
    InputModuleTest() {
        world.MakeCurrent();
        Screen::SetSize(540, 960);
        auto backend = std::make_unique<ScriptedInput>();
        // The raw pointer is taken before ownership moves to the module; it stays usable as long
        // as the world keeps that module.
        script = backend.get();
        world.AddModule(std::make_unique<InputModule>(std::move(backend)));
    }
    void Step() { world.Step(1 / 60.f); }

    World world;
    ScriptedInput* script = nullptr;
};

TEST_F(InputModuleTest, ScriptedPressReachesTheFacadeFrameByFrame) {
    struct Frame {
        bool down, held, up;
        int touches;
        TouchPhase phase;
        Vector2 position;  // bottom-left origin
    };
    auto expect = [](const Frame& f, int frame) {
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButton(0), f.held) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up) << "frame " << frame;
        EXPECT_FALSE(Input::GetMouseButton(1));
        // ASSERT leaves only this lambda, not the test, but it does stop GetTouch(0) from being
        // read when the touch count is wrong.
        ASSERT_EQ(Input::touchCount(), f.touches) << "frame " << frame;
        if (f.touches == 0) return;
        EXPECT_EQ(Input::GetTouch(0).phase, f.phase) << "frame " << frame;
        EXPECT_EQ(Input::GetTouch(0).position, f.position) << "frame " << frame;
        EXPECT_EQ(Input::mousePosition(), Vector3(f.position)) << "frame " << frame;
    };

    script->Press({100, 200});
    Step();
    // Script positions count down from the top, the facade counts up from the bottom: on the
    // 960-pixel screen y = 200 becomes 960 - 200 = 760.
    expect({true, true, false, 1, TouchPhase::Began, {100, 760}}, 1);
    Step();
    expect({false, true, false, 1, TouchPhase::Stationary, {100, 760}}, 2);
    script->MoveTo({120, 150});
    Step();
    expect({false, true, false, 1, TouchPhase::Moved, {120, 810}}, 3);
    // In facade coordinates: 120 - 100 = 20 and 810 - 760 = 50, so moving up the screen is
    // positive.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 50));
    script->Lift();
    Step();
    // The lift frame still reports one touch, at the last position, so a game can see where it
    // ended; the touch is gone a frame later.
    expect({false, false, true, 1, TouchPhase::Ended, {120, 810}}, 4);
    Step();
    expect({false, false, false, 0, TouchPhase::Ended, {}}, 5);

    // A tap takes two frames, one with the press and one with the release, so both edges can be
    // seen.
    script->Tap({10, 10});
    Step();
    expect({true, true, false, 1, TouchPhase::Began, {10, 950}}, 6);
    Step();
    expect({false, false, true, 1, TouchPhase::Ended, {10, 950}}, 7);
}

TEST_F(InputModuleTest, BackKeyIsDownForOneFrame) {
    script->PressKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputModuleTest, KeysHaveEdgesAndTheMoveKeysAndStickPointTogether) {
    script->HoldKey(KeyCode::P, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P) && Input::GetKey(KeyCode::P));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    script->HoldKey(KeyCode::P, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    EXPECT_FALSE(Input::GetKey(KeyCode::P));

    struct Case {
        std::vector<KeyCode> held;
        Vector2 stick;
        Vector2 move;
    };
    // Two keys add up to (1, 1), whose length is the square root of 2; scaling to length 1 gives
    // about 0.707 on each axis. The shorter stick vector (0.5, -0.25) passes unchanged.
    const float diagonal = 1 / std::sqrt(2.0f);
    const Case cases[] = {
        {{}, {}, {}},
        {{KeyCode::RightArrow}, {}, {1, 0}},
        {{KeyCode::A}, {}, {-1, 0}},
        {{KeyCode::W, KeyCode::UpArrow}, {}, {0, 1}},
        {{KeyCode::LeftArrow, KeyCode::D}, {}, {0, 0}},  // both ways at once cancel
        {{KeyCode::UpArrow, KeyCode::RightArrow}, {}, {diagonal, diagonal}},
        {{}, {0.5f, -0.25f}, {0.5f, -0.25f}},
        {{KeyCode::RightArrow}, {1, 0}, {1, 0}},  // never faster than full speed
    };
    for (const Case& c : cases) {
        for (KeyCode key : c.held) script->HoldKey(key, true);
        script->SetStick(c.stick);
        Step();
        EXPECT_NEAR(Input::moveDirection().x, c.move.x, 1e-6f);
        EXPECT_NEAR(Input::moveDirection().y, c.move.y, 1e-6f);
        // Released without a step of its own; the next case's step sees the old keys up and the
        // new ones down.
        for (KeyCode key : c.held) script->HoldKey(key, false);
    }
}

TEST_F(InputModuleTest, AFocusLossIsReportedInTheFrameItHappens) {
    Step();
    EXPECT_TRUE(Input::hasFocus());
    script->SetFocus(false);
    Step();
    EXPECT_TRUE(Input::focusLost());
    EXPECT_FALSE(Input::hasFocus());
    Step();
    // Only the frame of the loss reports it, while hasFocus keeps the lasting state.
    EXPECT_FALSE(Input::focusLost());
    script->SetFocus(true);
    Step();
    EXPECT_TRUE(Input::hasFocus());
    EXPECT_FALSE(Input::focusLost());
}

TEST_F(InputModuleTest, DragGoesToTheEnabledBehavioursOfThePressedObjectWhileHeld) {
    world.AddModule(std::make_unique<PhysicsWorld2D>());
    world.CreateObject("camera").AddComponent<Camera>();
    GameObject& ship = world.CreateObject("ship");
    ship.AddComponent<CircleCollider2D>().radius = 0.5f;
    auto& enabled = ship.AddComponent<DragCounter>();
    auto& disabled = ship.AddComponent<DragCounter>();
    disabled.SetEnabled(false);

    script->Press({270, 480});  // the centre of the screen: world (0, 0)
    Step();
    EXPECT_EQ(enabled.drags, 0) << "not in the frame the press began";
    Step();
    script->MoveTo({500, 900});  // leaving the collider does not end the drag
    Step();
    // The press frame counts nothing, the held frame and the moved frame one each: 2. The target
    // is fixed at the press, not looked up again under the pointer.
    EXPECT_EQ(enabled.drags, 2);
    script->Lift();
    Step();
    Step();
    EXPECT_EQ(enabled.drags, 2) << "no drag once lifted";
    EXPECT_EQ(disabled.drags, 0);

    script->Press({10, 10});  // misses the ship
    Step();
    Step();
    EXPECT_EQ(enabled.drags, 2);
}

}  // namespace
}  // namespace henstorm
