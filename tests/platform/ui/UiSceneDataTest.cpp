/*
 * Loads a whole menu from scene text and checks that the data became working, connected
 * components, then checks that faulty data is refused. `Load` takes the text through the parser
 * and the scene builder into a test's world, passing one error string along. The good menu is
 * tried from its parts outwards: plain values first, then a button's bound calls, scrolling, and
 * an animation that fires an event. The sprite and clips it names are put in the shared libraries
 * before the load.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneDescription.h"
#include "platform/scene/SceneParser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A menu: a panel that grows in and plays a sound from an animation event, a label, a filled bar,
// a button bound to a sound and a particle burst, and a scrolling list.
constexpr const char* kMenu = R"({"objects": [
  {"id": "canvas", "components": [{"type": "Canvas", "sortingOrder": 2}, {"type": "RectTransform"}]},
  {"id": "panel", "name": "Panel", "parent": "canvas", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "AudioSource", "clip": {"clip": "UiSceneDataTest.whoosh"}, "playOnAwake": false},
    {"type": "Animator", "updateMode": "UnscaledTime", "controller": {
      "parameters": [{"name": "Open", "type": "Trigger"}],
      "states": [{"name": "Hidden"},
                 {"name": "Shown", "clip": {"length": 0.5,
                   "tracks": [{"property": "Scale", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
                   "events": [{"time": 0, "method": "Play"}]}}],
      "transitions": [{"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Open"}]}]}}]},
  {"id": "title", "name": "Title", "parent": "panel", "components": [{"type": "RectTransform"},
    {"type": "Text", "text": "Henstorm", "fontSize": 64, "alignment": "MiddleCenter", "color": "#ff0000"}]},
  {"id": "bar", "name": "Bar", "parent": "panel", "components": [{"type": "RectTransform"},
    {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1.5, "sprite": {"sprite": "bar"}}]},
  {"id": "play", "name": "Play", "parent": "panel", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button", "transition": "SpriteSwap", "onClick": [
      {"ref": "sfx", "component": "AudioSource", "method": "Play"},
      {"ref": "sparks", "component": "ParticleSystem", "method": "Play"}]}]},
  {"id": "sfx", "name": "Sfx", "components": [
    {"type": "AudioSource", "clip": {"clip": "UiSceneDataTest.click"}, "playOnAwake": false, "volume": 0.5}]},
  {"id": "sparks", "name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false, "burstCount": 3}]},
  {"id": "list", "name": "List", "parent": "canvas", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]},
    {"type": "ScrollRect", "content": {"ref": "items"}, "inertia": false}]},
  {"id": "items", "parent": "list", "components": [
    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 3000]}]}
]})";

// Returns false with `error` set by the step that failed; when parsing gives no scene, building is
// not tried and the world is left alone.
bool Load(World& world, const std::string& text, std::string& error) {
    // An empty library, so the text cannot lean on any template.
    PrefabLibrary templates;
    // "Menu.json" is only the name given to the text; the bad-data test expects to find it in the
    // error.
    auto scene = SceneParser::Parse(text, "Menu.json", SceneParser::FileKind::Scene, templates, error);
    return scene && SceneBuilder::BuildScene(*scene, world, error);
}

TEST(UiSceneDataTest, AMenuFromSceneDataIsWiredAndWorks) {
    // The art and sound books would make these.
    SpriteLibrary::Instance().Get("bar");
    AudioClipLibrary::Instance().Get("UiSceneDataTest.whoosh");
    AudioClipLibrary::Instance().Get("UiSceneDataTest.click");
    // `GameObject::Find` takes no world, so the lookups below need this one to be current, which
    // its constructor sees to.
    TestWorld world;
    std::string error;
    // Ends the test on failure, because the results of `Find` below are used without a null check.
    ASSERT_TRUE(Load(world.world(), kMenu, error)) << error;

    auto* title = GameObject::Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Henstorm");
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    // The data gives "#ff0000" with no alpha, which has to read as opaque.
    EXPECT_EQ(title->color, (Color{1, 0, 0, 1}));
    auto* bar = GameObject::Find("Bar")->GetComponent<Image>();
    EXPECT_EQ(bar->type, Image::Type::Filled);
    // The data asks for 1.5.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1) << "a fill read from a file is clamped as well";
    ASSERT_NE(bar->sprite, nullptr);
    EXPECT_EQ(bar->sprite->name, "bar");

    // Calls the button directly, without a pointer. Both bound objects, `sfx` and `sparks`, stand
    // after the button in the data, so this also checks that references can point forward. Neither
    // plays on awake, so the press alone must have started them.
    GameObject::Find("Play")->GetComponent<Button>()->Press();
    EXPECT_TRUE(GameObject::Find("Sfx")->GetComponent<AudioSource>()->isPlaying());
    // The burst of 3 is there at once, with no step in between.
    EXPECT_EQ(GameObject::Find("Sparks")->GetComponent<ParticleSystem>()->particleCount(), 3);

    auto* scroll = GameObject::Find("List")->GetComponent<ScrollRect>();
    // 1 is the top and 0 the bottom: the content is 3000 high in a view of 1000, so 2000 units lie
    // between them.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    GameObject& panel = *GameObject::Find("Panel");
    panel.GetComponent<Animator>()->SetTrigger("Open");
    // Two frames of 1/60 s are about 0.03 s, far short of the 0.5 s clip, so only an event near
    // its start can have fired. The sound is not set to play on awake, which leaves the event as
    // its only cause.
    world.Step();
    world.Step();
    EXPECT_TRUE(panel.GetComponent<AudioSource>()->isPlaying())
        << "the event at the clip's start called Play";
    // 60 frames, well past the clip's end at 0.5 s: the scale has to rest on the last key, whose
    // single value 1 applies to all three axes.
    world.StepSeconds(1);
    EXPECT_EQ(panel.transform().localScale(), Vector3(1, 1, 1));
}

// The cases are a method the component lacks, an unknown enum value and a transition to a state
// that is not there. `message` is the part of the error that must name the culprit.
TEST(UiSceneDataTest, BadUiDataFailsTheLoadNamingThePlace) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"id": "b", "components": [{"type": "Button", "onClick": [
            {"ref": "b", "component": "Button", "method": "Explode"}]}]}]})",
         "Explode"},
        {R"({"objects": [{"id": "i", "components": [{"type": "Image", "fillMethod": "Spiral"}]}]})",
         "Spiral"},
        {R"({"objects": [{"id": "a", "components": [{"type": "Animator", "controller": {"states": [{"name": "A"}],
            "transitions": [{"to": "B"}]}}]}]})",
         "state 'B' does not exist"},
    };
    for (const auto& c : cases) {
        // A new world for each case, so the object count below speaks for that load alone.
        TestWorld world;
        std::string error;
        EXPECT_FALSE(Load(world.world(), c.json, error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find("Menu.json"), std::string::npos) << error;
        // In each case the object itself is well formed and only its component data is bad, so a
        // loader that kept objects made before the fault would leave 1 here.
        EXPECT_EQ(world->objectCount(), 0u) << "nothing is half-loaded";
    }
}

}  // namespace
}  // namespace henstorm::test
