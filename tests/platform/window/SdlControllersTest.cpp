/*
 * Checks how controller buttons and the left stick reach the game's input sample, using a virtual
 * SDL joystick in place of hardware. Each helper changes the virtual device and then calls `Pump`,
 * which passes the resulting events to `controllers`, which in turn updates `input`; `Poll` reads
 * the outcome. A poll also uses up latched presses, so the number of polls matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/window/SdlControllers.h"
#include "platform/window/SdlInput.h"

namespace henstorm {
namespace {

// A controller plugged in and out through SDL's virtual joysticks, its events handed to the controllers
// as the window's event loop hands them.
class SdlControllersTest : public ::testing::Test {
protected:
    // The members are built before this runs. After a skip the test body is left out but
    // `TearDown` still runs, so it has to cope with a device that was never plugged in.
    void SetUp() override {
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
            GTEST_SKIP() << "SDL's game controllers are not available";
    }
    void TearDown() override {
        if (device) SDL_JoystickClose(device);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        Pump();
    }

    void Plug() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The virtual setters work on an opened joystick, so the fixture holds a handle of its
        // own.
        device = SDL_JoystickOpen(index);
        ASSERT_NE(device, nullptr) << SDL_GetError();
        Pump();
    }
    void Unplug() {
        SDL_JoystickClose(device);
        // Null and -1 tell `TearDown` that nothing is left to close or detach.
        device = nullptr;
        SDL_JoystickDetachVirtual(index);
        index = -1;
        Pump();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(device, button, down ? 1 : 0);
        Pump();
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(device, axis, value);
        Pump();
    }
    void Pump() {
        // Turns the state set on the virtual device into queued events; without it the loop below
        // would find no change.
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event)) controllers.Handle(event, &input);
    }
    InputSample Poll() {
        InputSample sample;
        input.Poll(sample);
        return sample;
    }

    SdlControllers controllers;
    SdlInput input;
    int index = -1;
    SDL_Joystick* device = nullptr;
};

TEST_F(SdlControllersTest, APluggedControllersButtonsAreTheGamesKeysUntilItIsUnplugged) {
    Plug();
    ASSERT_EQ(controllers.count(), 1);
    struct Case {
        SDL_GameControllerButton button;
        KeyCode key;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, KeyCode::Return},   {SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
                 {SDL_CONTROLLER_BUTTON_BACK, KeyCode::Escape}, {SDL_CONTROLLER_BUTTON_START, KeyCode::P},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow}};
    for (const Case& c : cases) {
        Button(c.button, true);
        EXPECT_TRUE(Poll().keys.Has(c.key)) << KeyName(c.key);
        Button(c.button, false);
        EXPECT_FALSE(Poll().keys.Has(c.key)) << KeyName(c.key);
    }

    // Left held on purpose, so that only the unplugging can release it.
    Button(SDL_CONTROLLER_BUTTON_START, true);
    Unplug();
    EXPECT_EQ(controllers.count(), 0);
    Poll();  // the press was latched for one poll
    EXPECT_TRUE(Poll().keys.Empty()) << "unplugging lets go of the button it held";
}

TEST_F(SdlControllersTest, TheLeftStickMovesBeyondItsDeadZoneWithYUp) {
    Plug();
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 5000);  // about 0.15: inside the dead zone
    EXPECT_EQ(Poll().stick, (Vector2{}));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_NEAR(Poll().stick.x, 1.0f, 1e-4f);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    // SDL's vertical axis grows downwards, so the sign is flipped. 32768 / 32767 is about 1.00003,
    // within the tolerance even if the value is not clamped.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away from the player: up
    const Vector2 up = Poll().stick;
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    EXPECT_EQ(up.x, 0.0f);
    Unplug();
    EXPECT_EQ(Poll().stick, (Vector2{})) << "unplugging centres the stick";
}

}  // namespace
}  // namespace henstorm
