/*
 * Plays a fixed list of autopilot answers through AutopilotDriver and checks what the scripted
 * input reports. In each frame BeforeFrame comes first and takes the next answer, then Poll reads
 * the press and pointer that came of it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "app/AutopilotDriver.h"
#include "platform/input/ScriptedInput.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// Answers from a list: a place to press, or nothing.
class ListedAutopilot : public Autopilot {
public:
    explicit ListedAutopilot(std::deque<std::optional<Vector2>> answers) : answers_(std::move(answers)) {}
    bool NextPress(World&, Vector2& screenPixels) override {
        // The list must hold an answer for each call, since front() on an empty deque is
        // undefined.
        const std::optional<Vector2> next = answers_.front();
        answers_.pop_front();
        if (next) screenPixels = *next;
        return next.has_value();
    }

private:
    std::deque<std::optional<Vector2>> answers_;
};

TEST(AutopilotDriverTest, PressesMovesAndLiftsAsTheAutopilotSays) {
    TestWorld world;
    ScriptedInput input;
    AutopilotDriver driver(std::make_unique<ListedAutopilot>(std::deque<std::optional<Vector2>>{
                               Vector2{10, 20}, Vector2{30, 40}, std::nullopt, std::nullopt}),
                           input);
    InputSample sample;
    // Once the answers are nullopt, pressed turns false but the pointer stays at {30, 40}, the
    // last place pressed.
    const struct {
        bool pressed;
        Vector2 pointer;
    } expected[] = {{true, {10, 20}}, {true, {30, 40}}, {false, {30, 40}}, {false, {30, 40}}};
    for (const auto& e : expected) {
        driver.BeforeFrame(world.world());
        input.Poll(sample);
        EXPECT_EQ(sample.pressed, e.pressed);
        EXPECT_EQ(sample.pointer, e.pointer);
    }
}

}  // namespace
}  // namespace henstorm::test
