/*
 * Drives Animator through small state machines and checks which state it is in and what its clips
 * did to the scene. Helper functions build a controller, link it and hand it over as a shared
 * constant; the fixture then puts an Animator with that controller on one object and steps the
 * world in frames of 1/60 second. Parameters set between steps take effect in the next step, so
 * the order of set, step and check matters. Further tests build a controller from scene JSON and
 * check the messages for bad data, both when decoding and when linking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// Receives animation events.
class AnimationReceiver : public Behaviour {
public:
    int pings = 0;
    int hits = 0;
    void Ping() { ++pings; }
    void Hit(int amount) { hits += amount; }
};

// Clip events name their method as text, so the methods must be registered under these names to be
// found. One takes no argument and the other an int, which covers both shapes of call.
HENSTORM_REGISTER_COMPONENT(AnimationReceiver, [](ComponentDeclaration<AnimationReceiver>& d) {
    d.Method("Ping", &AnimationReceiver::Ping);
    d.Method("Hit", &AnimationReceiver::Hit);
});

// An empty path means the animated object itself; otherwise the path names a child below it.
AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
    return {std::move(path), property, std::move(keys)};
}

AnimationClip Clip(float length, bool loop, std::vector<AnimationTrack> tracks = {},
                   std::vector<AnimationEvent> events = {}) {
    return {"clip", length, loop, std::move(tracks), std::move(events)};
}

// Value is what the parameter must equal, so passing false makes a condition that holds while a
// bool is off.
AnimatorCondition When(std::string parameter, bool value = true) { return {std::move(parameter), value}; }

// Linking needs a controller that can still be changed, so it happens before the move into a
// shared const one. A failure is reported with EXPECT, because ASSERT cannot be used in a function
// that returns a value.
std::shared_ptr<const AnimatorController> Linked(AnimatorController controller) {
    std::string error;
    EXPECT_TRUE(controller.Link(error)) << error;
    return std::make_shared<const AnimatorController>(std::move(controller));
}

// Idle (looping) -> Show on the trigger "Open"; Show scales its object up from 0 to 2 and slides
// the child "panel" to x = 10 over one second, then holds.
std::shared_ptr<const AnimatorController> ShowController() {
    AnimatorController c;
    c.parameters = {{"Open", AnimatorParameter::Type::Trigger}};
    // No default state is named, and the tests expect a start in Idle, the first of the list.
    c.states = {
        {"Idle", Clip(1, true)},
        {"Show", Clip(1, false,
                      {Track("", AnimatedProperty::Scale, {{0, {0, 0, 1}}, {1, {2, 2, 1}}}),
                       Track("panel", AnimatedProperty::Position, {{0, {0, 0, 0}}, {1, {10, 0, 0}}})})}};
    c.transitions = {{"Idle", "Show", {When("Open")}}};
    return Linked(std::move(c));
}

// Idle <-> Walk on the bool "Moving"; from any state the trigger "Jump" leads to Jump, which
// returns to Idle when its half-second clip has played.
std::shared_ptr<const AnimatorController> MoveController() {
    AnimatorController c;
    c.parameters = {{"Moving", AnimatorParameter::Type::Bool}, {"Jump", AnimatorParameter::Type::Trigger}};
    c.states = {{"Idle", Clip(1, true)}, {"Walk", Clip(0.5f, true)}, {"Jump", Clip(0.5f, false)}};
    // This transition has no conditions, so only the exit time holds it back. It is measured in
    // clip lengths: 1 means the end of the half-second Jump clip.
    AnimatorTransition land{"Jump", "Idle", {}};
    land.hasExitTime = true;
    land.exitTime = 1;
    c.transitions = {{"Idle", "Walk", {When("Moving")}},
                     {"Walk", "Idle", {When("Moving", false)}},
                     {"", "Jump", {When("Jump")}},
                     land};
    return Linked(std::move(c));
}

class AnimatorTest : public ::testing::Test {
protected:
    Animator& Make(std::shared_ptr<const AnimatorController> controller) {
        // Each call adds another Animator to the same object. Tests that call this in a loop
        // disable the previous one first, so that two animators do not drive the object together.
        animator = &object.AddComponent<Animator>();
        animator->controller = std::move(controller);
        return *animator;
    }

    TestWorld world;
    // The object comes out of the world, so the world has to be declared, and thus built, before
    // it.
    GameObject& object = world->CreateObject("animated");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerTakesTheTransitionAndKeysApplyOverTime) {
    GameObject& panel = world->CreateObject("panel", &object);
    Animator& a = Make(ShowController());
    world.Step(5);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // Idle has no tracks, so five frames of it must leave the scale alone.
    EXPECT_EQ(object.transform().localScale(), Vector3(1, 1, 1));

    a.SetTrigger("Open");
    EXPECT_TRUE(a.GetBool("Open"));
    world.Step();
    EXPECT_EQ(a.currentStateName(), "Show");
    EXPECT_FALSE(a.GetBool("Open")) << "the transition consumes its trigger";
    // The step that takes the transition also applies the new state at time 0, so the scale jumps
    // from 1 to the first key, 0, before it grows.
    EXPECT_NEAR(object.transform().localScale().x, 0, 1e-5f);

    // Thirty frames are half of the one-second clip: halfway from 0 to 2 gives a scale of 1, and
    // halfway from 0 to 10 puts the panel at 5.
    world.Step(30);
    EXPECT_NEAR(object.transform().localScale().x, 1, 1e-3f);
    EXPECT_NEAR(object.transform().localScale().z, 1, 1e-5f);
    EXPECT_NEAR(panel.transform().localPosition().x, 5, 1e-2f);

    // The clip has now run 90 frames, past its end. The last keys are held while normalized time
    // counts on beyond 1, and with no transition leading out the state stays Show.
    world.Step(60);
    EXPECT_EQ(object.transform().localScale(), Vector3(2, 2, 1));
    EXPECT_NEAR(panel.transform().localPosition().x, 10, 1e-5f);
    EXPECT_GT(a.normalizedTime(), 1);
    EXPECT_EQ(a.currentStateName(), "Show");
}

TEST_F(AnimatorTest, BoolConditionsAnyStateTriggersAndExitTime) {
    Animator& a = Make(MoveController());
    a.SetBool("Moving", true);
    world.Step();
    EXPECT_EQ(a.currentStateName(), "Walk");
    world.Step(10);
    EXPECT_EQ(a.currentStateName(), "Walk") << "a bool keeps holding, it is not consumed";
    a.SetBool("Moving", false);
    world.Step();
    EXPECT_EQ(a.currentStateName(), "Idle");

    a.SetTrigger("Jump");
    world.Step();
    EXPECT_EQ(a.currentStateName(), "Jump");
    // Jump lasts 30 frames. After 28 of them the clip is at about 0.47 s and still holds the
    // state; three more take it past 0.5 s and the exit transition fires.
    world.Step(28);
    EXPECT_EQ(a.currentStateName(), "Jump");
    world.Step(3);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggerResetBeforeTheUpdateTakesNoTransition) {
    Animator& a = Make(ShowController());
    a.SetTrigger("Open");
    // Conditions are looked at during the step, so a trigger cleared before it leaves no trace.
    a.ResetTrigger("Open");
    world.Step(3);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsCallTheRegisteredMethodOncePerPass) {
    auto& receiver = object.AddComponent<AnimationReceiver>();
    AnimatorController c;
    // Ping sits at the very start of the clip, which checks that an event at time 0 fires on the
    // first pass and again after each wrap.
    c.states = {{"Loop", Clip(0.5f, true, {}, {{0, "Ping", {}}, {0.25f, "Hit", 3}})},
                {"Once", Clip(0.5f, false, {}, {{0.25f, "Hit", 100}})}};
    Animator& a = Make(Linked(std::move(c)));

    // In 0.9 s the Ping at 0 falls at 0 and 0.5, giving 2 calls, and the Hit of 3 falls at 0.25
    // and 0.75, giving 6.
    world.StepSeconds(0.9);  // passes start at 0 and 0.5
    EXPECT_EQ(receiver.pings, 2);
    EXPECT_EQ(receiver.hits, 6);

    // Play enters the state directly, without a transition. Its Hit carries 100, so a total of 106
    // shows exactly one call and none from the loop left behind.
    a.Play("Once");
    world.StepSeconds(2);
    EXPECT_EQ(receiver.hits, 106) << "a clip that does not loop fires its events once";
    EXPECT_EQ(receiver.pings, 2);
}

TEST_F(AnimatorTest, UpdateModeDecidesWhetherAPausedGameAnimates) {
    // Show has a track for a child called panel, so the child is there for it.
    world->CreateObject("panel", &object);
    for (Animator::UpdateMode mode : {Animator::UpdateMode::Normal, Animator::UpdateMode::UnscaledTime}) {
        Animator& a = Make(ShowController());
        a.updateMode = mode;
        a.SetTrigger("Open");
        Time::SetTimeScale(0);
        world.Step(31);  // the transition, then half a second of Show
        // The time scale is global, so it goes back to 1 before any check and before the next mode
        // runs.
        Time::SetTimeScale(1);
        EXPECT_EQ(a.currentStateName(), "Show");
        // Triggers still work when time stands still: both modes reach Show. In Normal mode its
        // clip then stays at time 0 with scale 0, while unscaled time runs 30 frames and reaches
        // 1.
        const float expected = mode == Animator::UpdateMode::Normal ? 0.0f : 1.0f;
        EXPECT_NEAR(object.transform().localScale().x, expected, 1e-3f);
        // Switched off so that this animator does not write the scale while the next mode is
        // tested.
        a.SetEnabled(false);
    }
}

TEST_F(AnimatorTest, ReenablingStartsOverUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Animator& a = Make(MoveController());
        a.keepStateOnDisable = keep;
        a.SetBool("Moving", true);
        world.Step();
        object.SetActive(false);
        object.SetActive(true);
        // No step runs after the object is switched on again, so this is the state that enabling
        // itself left behind. Without keepStateOnDisable the parameters are reset too; otherwise a
        // Moving that was still true would lead straight back to Walk.
        EXPECT_EQ(a.currentStateName(), keep ? "Walk" : "Idle");
        EXPECT_EQ(a.GetBool("Moving"), keep);
        a.SetEnabled(false);
    }
}

TEST_F(AnimatorTest, TracksDriveColourActivityAndUIPosition) {
    auto& image = object.AddComponent<Image>();
    GameObject& badge = world->CreateObject("badge", &object);
    GameObject& label = world->CreateObject("label", &object);
    auto& labelRect = label.AddComponent<RectTransform>();
    AnimatorController c;
    c.states = {{"Pulse", Clip(1, false,
                               {Track("", AnimatedProperty::Color, {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}),
                                Track("badge", AnimatedProperty::Active, {{0, {0}}, {0.5f, {1}}}),
                                Track("label", AnimatedProperty::Position, {{0, {0, 0}}, {1, {10, 20}}}),
                                Track("label", AnimatedProperty::RotationZ, {{0, {0}}, {1, {90}}})})}};
    Make(Linked(std::move(c)));

    // Fifteen frames are a quarter of the clip: red falls from 1 to 0.75, the label reaches a
    // quarter of (10, 20), and its rotation a quarter of 90 degrees, 22.5.
    world.Step(15);
    EXPECT_NEAR(image.color.r, 0.75f, 1e-3f);
    EXPECT_NEAR(image.color.b, 0.25f, 1e-3f);
    EXPECT_FALSE(badge.activeSelf()) << "activity steps, it does not blend";
    EXPECT_NEAR(labelRect.anchoredPosition.x, 2.5f, 1e-2f);
    EXPECT_NEAR(labelRect.anchoredPosition.y, 5, 1e-2f);
    EXPECT_EQ(label.transform().localPosition(), Vector3(0, 0, 0)) << "UI objects move by their rect";
    EXPECT_NEAR(label.transform().localRotationZ(), 22.5f, 1e-2f);

    // At 35 frames the clip is at about 0.58 s, past the key at 0.5 that switches the badge on.
    world.Step(20);
    EXPECT_TRUE(badge.activeSelf());
}

TEST_F(AnimatorTest, ReplacingTheControllerRestartsInItsDefaultState) {
    Animator& a = Make(MoveController());
    a.SetBool("Moving", true);
    world.Step();
    // The controller is a plain field, so nothing is called on assignment. The new default state
    // must show at once, before the next step, and a null controller must give an empty name.
    a.controller = ShowController();
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.controller = nullptr;
    EXPECT_EQ(a.currentStateName(), "");
    a.SetTrigger("Open");  // logged, harmless
    world.Step();
}

// Decodes the "controller" field of an Animator as a scene file would.
class ControllerField : public FieldContext, public ReferenceResolver {
public:
    // Decoding and applying are two steps, as in a scene load. Decoding returns an empty function
    // when the data is bad, so the animator is not touched and the result is false; the reason is
    // then read from failure().
    bool Apply(const char* json, Animator& animator) {
        const auto* field = ComponentRegistry::Find<Animator>()->fields().Find("controller");
        Applier<Component> apply = field->decode(nlohmann::json::parse(json), *this);
        if (apply) apply(animator, *this);
        return static_cast<bool>(apply);
    }

private:
    // Both base classes need these answers. They find nothing and record nothing, which is enough
    // here because the controller data in these tests names no scene object or template.
    int ObjectIndex(std::string_view) override { return -1; }
    void RequireComponent(int, const ComponentType&) override {}
    void RequireMethod(std::string) override {}
    const Prefab* TemplateNamed(std::string_view, std::string&) override { return nullptr; }
    GameObject* ObjectAt(int) const override { return nullptr; }
};

TEST_F(AnimatorTest, ControllerReadFromSceneDataRuns) {
    auto& receiver = object.AddComponent<AnimationReceiver>();
    auto& image = object.AddComponent<Image>();
    Animator& a = Make(nullptr);
    ControllerField field;
    // The data leans on the reader's tolerance: the scale keys are listed with time 1 before time
    // 0, one value is a list and the other a bare number, the default state is not the first one,
    // and Closed has no clip.
    ASSERT_TRUE(field.Apply(R"({
        "parameters": [{"name": "Open", "type": "Trigger"}],
        "defaultState": "Closed",
        "states": [
          {"name": "Opening", "speed": 2, "clip": {"name": "open", "length": 1,
            "tracks": [{"property": "Scale", "keys": [{"time": 1, "value": [1]}, {"time": 0, "value": 0}]},
                       {"property": "Color", "keys": [{"time": 0, "value": [1, 0, 0]}]}],
            "events": [{"time": 1, "method": "Hit", "arg": 7}]}},
          {"name": "Closed"}],
        "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open"}]}]
      })",
                            a))
        << field.failure();
    EXPECT_EQ(a.currentStateName(), "Closed");
    a.SetTrigger("Open");
    world.Step(16);  // the transition, then 0.25 s at double speed
    // Fifteen frames at speed 2 put the clip at 0.5 s, halfway between the scales 0 and 1.
    EXPECT_EQ(object.transform().localScale(), Vector3(0.5f, 0.5f, 1)) << "a single scale value is uniform";
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1})) << "a colour without alpha is opaque";
    world.StepSeconds(1);
    // The event lies exactly on the end of the clip and must still fire, once, though the clip
    // does not loop.
    EXPECT_EQ(receiver.hits, 7);
}

TEST_F(AnimatorTest, BadControllerDataFailsWithItsReason) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"states": []})", "the controller has no states"},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "Size", "keys": []}]}}]})",
         "unknown value \"Size\""},
        {R"({"states": [{"name": "A", "clip": {"tracks": [{"keys": [{"time": 0, "value": "x"}]}]}}]})",
         "expected a number, a bool or a list of 1 to 4 numbers"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "state 'B' does not exist"},
        {R"({"states": [{"name": "A", "clip": {"events": [{"time": 0}]}}]})", "\"method\": name"},
    };
    Animator& a = Make(nullptr);
    for (const auto& c : cases) {
        // A new field for each case keeps the reason of an earlier failure from satisfying this
        // one.
        ControllerField field;
        EXPECT_FALSE(field.Apply(c.json, a)) << c.json;
        EXPECT_NE(field.failure().find(c.message), std::string::npos) << field.failure();
    }
    // One animator serves all the cases, so a null controller here shows that none of the bad data
    // was applied even in part.
    EXPECT_EQ(a.controller, nullptr);
}

TEST(AnimatorControllerTest, LinkNamesTheFirstProblem) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*breakIt)(AnimatorController&);
        const char* message;
    };
    const Case cases[] = {
        {"no states", [](AnimatorController& c) { c.states.clear(); }, "has no states"},
        {"unknown target state", [](AnimatorController& c) { c.transitions[0].to = "Nope"; },
         "transition 0: state 'Nope' does not exist"},
        {"unknown parameter",
         [](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "Shut"; },
         "parameter 'Shut' does not exist"},
        {"unknown default", [](AnimatorController& c) { c.defaultState = "Gone"; }, "default state 'Gone'"},
        {"duplicate state", [](AnimatorController& c) { c.states[1].name = "Idle"; },
         "state 'Idle' is declared twice"},
        {"track without keys", [](AnimatorController& c) { c.states[1].clip.tracks[0].keys.clear(); },
         "state 'Show': track 0 (Scale) has no keys"},
        {"short colour",
         [](AnimatorController& c) {
             // The trailing 2 is the number of values the key counts as having, so this colour is
             // too short although four numbers are written. It is added after Show's own two
             // tracks and so is reported as track 2.
             c.states[1].clip.tracks.push_back(Track("", AnimatedProperty::Color, {{0, {1, 0, 0, 0}, 2}}));
         },
         "track 2 (Color) key 0 needs at least 3 values"},
    };
    for (const Case& c : cases) {
        // Each case breaks its own copy of a valid controller, so the one fault it adds is the
        // only thing Link can complain about.
        AnimatorController controller = *ShowController();
        c.breakIt(controller);
        std::string error;
        EXPECT_FALSE(controller.Link(error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(controller.linked());
    }
}

}  // namespace
}  // namespace henstorm::test
