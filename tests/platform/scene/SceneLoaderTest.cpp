/*
 * Tests the path from scene and prefab files on disk to live objects. A temporary asset folder is
 * filled with JSON, a SceneLibrary reads it, and the world loads scenes from that library by index
 * or name, at once, on the next step or asynchronously. The first tests check the built objects
 * and the references between them. The later ones feed in bad build lists, prefabs and scenes, and
 * expect a short message that pinpoints the error and a world left without objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/AssetFolder.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/SceneProbes.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A template with a child whose fields point back at the template's own root and at the template.
constexpr const char* kSpawner = R"({"objects": [
  {"id": "root", "name": "Spawner", "components": [{"type": "ProbeTarget", "label": "template"}]},
  {"id": "muzzle", "parent": "root", "transform": {"position": [0, 1]},
   "components": [{"type": "ProbeBehaviour", "other": {"ref": "root"}, "spawn": {"template": "Spawner"}}]}
]})";

// Forward references, a child listed after its parent's fields name it, every field kind, a template
// instance with an animation event whose receiver comes from the template.
constexpr const char* kLevel = R"({"objects": [
  {"id": "probe", "name": "Probe", "tag": "Player",
   "transform": {"position": [1, 2], "rotationZ": 90, "scale": [2, 2, 1]},
   "components": [{"type": "ProbeBehaviour", "count": 3, "speed": 1.5, "precise": 0.25, "flag": true,
     "title": "hi", "kind": "Large", "kindByNumber": 1, "offset": [4, 5], "point": [1, 2, 3], "tint": "#ff000080",
     "other": {"ref": "target"}, "otherRaw": {"ref": "target"},
     "target": {"ref": "target", "component": "ProbeTarget"}, "targetRaw": {"ref": "target"},
     "spawn": {"template": "Spawner"}, "sprite": {"sprite": "hen"}, "clip": {"clip": "cluck"},
     "numbers": [1, 2, 3], "objects": [{"ref": "target"}, null],
     "waves": [{"count": 2, "delays": [0.5, 1], "kind": "Large"}, {"count": 1}],
     "onClick": [{"ref": "target", "component": "ProbeTarget", "method": "Add", "arg": 5}]}]},
  {"id": "target", "parent": "probe", "components": [{"type": "ProbeTarget", "label": "t", "enabled": false}]},
  {"id": "spawner", "template": "Spawner", "transform": {"position": [0, 3]},
   "overrides": {"ProbeTarget": {"label": "overridden"}},
   "components": [{"type": "Animator", "controller": {"states": [{"name": "Idle",
     "clip": {"events": [{"time": 0, "method": "Press"}]}}]}}]},
  {"id": "hidden", "active": false, "components": [{"type": "ProbeTarget"}]}
]})";

class SceneLoaderTest : public ::testing::Test {
protected:
    // Registers the sprite and clip names that the level refers to, since an unknown name makes a
    // load fail, then writes the files before any scene is loaded.
    SceneLoaderTest() {
        // The art and sound books would make these.
        SpriteLibrary::Instance().Get("hen");
        AudioClipLibrary::Instance().Get("cluck");
        assets.Write("prefabs/Spawner.json", kSpawner);
        assets.Write("scenes/Level.json", kLevel);
        assets.Write("scenes/Other.json", R"({"objects": [{"id": "other"}]})");
        // The place in this list is the build index: Level is 0 and Other is 1.
        assets.Write("scenes/build.json", R"({"scenes": ["Level", "Other"]})");
        auto source = std::make_unique<SceneLibrary>(assets.root());
        // The world takes ownership on the next line, so this plain pointer is kept for the tests
        // to reach the library and is valid as long as the world holds it.
        library = source.get();
        world->SetSceneSource(std::move(source));
    }

    // Declared first and so destroyed last: the folder stays on disk until the world and its
    // library are gone.
    AssetFolder assets;
    TestWorld world;
    SceneLibrary* library = nullptr;
};

// Loads the level once and compares every kind of field with the value written in kLevel. The
// probe comes first in the file and refers to objects listed after it, so references can be
// resolved only once the later objects are known.
TEST_F(SceneLoaderTest, BuildsEveryFieldKindWithReferencesInAnyOrder) {
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow(0, &error)) << error;

    GameObject* probe = GameObject::Find("Probe");
    GameObject* target = GameObject::Find("target");
    ASSERT_TRUE(probe && target);
    EXPECT_EQ(probe->tag(), "Player");
    // The file gives two numbers, and the missing z becomes 0.
    EXPECT_EQ(probe->transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(probe->transform().localRotationZ(), 90);
    EXPECT_EQ(probe->transform().localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(target->transform().parent(), &probe->transform());

    auto* p = probe->GetComponent<ProbeBehaviour>();
    auto* t = target->GetComponent<ProbeTarget>();
    ASSERT_TRUE(p && t);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_DOUBLE_EQ(p->precise, 0.25);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->title, "hi");
    EXPECT_EQ(p->kind, ProbeKind::Large);
    // The file holds the number 1 here and the name "Large" for the field above; both forms reach
    // the same enum value.
    EXPECT_EQ(p->kindByNumber, ProbeKind::Large);
    EXPECT_EQ(p->offset, Vector2(4, 5));
    EXPECT_EQ(p->point, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    EXPECT_FLOAT_EQ(p->tint.g, 0);
    // The last two hex digits of "#ff000080" are alpha: 0x80 is 128, divided by 255.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->other.Get(), target);
    EXPECT_EQ(p->otherRaw, target);
    EXPECT_EQ(p->target.Get(), t);
    // The file names just the object for this field, without a component; the loader picks the
    // ProbeTarget on it.
    EXPECT_EQ(p->targetRaw, t);
    EXPECT_TRUE(p->targetWiredAtAwake) << "Awake runs after every field is filled";
    // Loading the name again gives the same pointer as the field, so prefabs can be compared by
    // address.
    EXPECT_EQ(p->spawn, library->prefabs()->Load("Spawner"));
    ASSERT_TRUE(p->sprite && p->clip);
    EXPECT_EQ(p->sprite->name, "hen");
    EXPECT_EQ(p->clip->name, "cluck");
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->objects.size(), 2u);
    EXPECT_EQ(p->objects[0].Get(), target);
    // A null in the list stays as an empty entry, which is why the size above is 2 and not 1.
    EXPECT_FALSE(p->objects[1]);
    ASSERT_EQ(p->waves.size(), 2u);
    EXPECT_EQ(p->waves[0].count, 2);
    EXPECT_EQ(p->waves[0].delays, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(p->waves[0].kind, ProbeKind::Large);
    // The second wave leaves "kind" out and keeps the default, and nothing carries over from the
    // first wave.
    EXPECT_EQ(p->waves[1].kind, ProbeKind::Small);
    ASSERT_EQ(p->onClick.size(), 1u);
    // Calls Add with the stored argument 5, which the press count shows. It works although the
    // component was loaded disabled.
    EXPECT_TRUE(p->onClick[0].Invoke());
    EXPECT_EQ(t->presses, 5);
    EXPECT_FALSE(t->enabled());

    const auto& all = world->objects();
    // Searches the world's own list, which includes inactive objects.
    auto hidden = std::find_if(all.begin(), all.end(), [](GameObject* o) { return o->name() == "hidden"; });
    ASSERT_NE(hidden, all.end());
    EXPECT_FALSE((*hidden)->activeSelf());
}

// Compares three copies of one template: the instance placed by the scene, with an overridden
// label, and two made in code. The override must stay with the scene's instance, and references
// inside the template must lead to the copy they belong to.
TEST_F(SceneLoaderTest, TemplateInstancesTakeOverridesAndResolveTheirOwnReferences) {
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow(0, &error)) << error;
    GameObject* instance = GameObject::Find("Spawner");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().position(), Vector3(0, 3, 0));
    EXPECT_EQ(instance->GetComponent<ProbeTarget>()->label, "overridden");

    const Prefab* spawner = library->prefabs()->Load("Spawner");
    ASSERT_NE(spawner, nullptr);
    GameObject* a = spawner->Instantiate(world.world(), {5, 0, 0});
    GameObject* b = spawner->Instantiate(world.world(), {-5, 0, 0});
    ASSERT_TRUE(a && b);
    for (GameObject* root : {instance, a, b}) {
        ASSERT_EQ(root->transform().childCount(), 1u);
        auto* muzzle = root->transform().GetChild(0)->gameObject().GetComponent<ProbeBehaviour>();
        ASSERT_NE(muzzle, nullptr);
        EXPECT_EQ(muzzle->other.Get(), root) << "each instance's references point into that instance";
        // The field holds the template itself, not a new instance, so a template that names itself
        // does not go on creating objects.
        EXPECT_EQ(muzzle->spawn, spawner) << "a template may name itself";
    }
    EXPECT_EQ(a->GetComponent<ProbeTarget>()->label, "template");
    // The child sits at (0, 1) relative to its root, and the root was placed at (5, 0), which adds
    // up to (5, 1).
    EXPECT_EQ(a->transform().GetChild(0)->position(), Vector3(5, 1, 0));
}

// LoadSceneNow switches at once, while the scene asked for with LoadScene is checked after the
// next step. An asynchronous load can also be held back, with the old scene staying in place until
// activation is allowed.
TEST_F(SceneLoaderTest, LoadsByNameIgnoringCaseByIndexAndAsyncWithHeldActivation) {
    ASSERT_TRUE(world->LoadSceneNow(0));
    EXPECT_EQ(library->BuildIndexOf("lEvEl"), 0);
    EXPECT_EQ(library->BuildIndexOf("Missing"), -1);

    EXPECT_TRUE(world->LoadScene("OTHER"));
    world.Step();
    EXPECT_EQ(world->activeScene().name, "Other");
    EXPECT_EQ(GameObject::Find("Probe"), nullptr);
    ASSERT_NE(GameObject::Find("other"), nullptr);

    EXPECT_TRUE(world->LoadScene(0));
    world.Step();
    EXPECT_EQ(world->activeScene().buildIndex, 0);
    EXPECT_NE(GameObject::Find("Probe"), nullptr);

    auto operation = world->LoadSceneAsync("other");
    operation->allowSceneActivation = false;
    // Several steps pass to show that the load waits: progress stops at 0.9 and the operation is
    // not done while activation is held.
    world.Step(3);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(world->activeScene().name, "Level");
    EXPECT_NE(GameObject::Find("Probe"), nullptr);

    operation->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(world->activeScene().name, "Other");
    EXPECT_EQ(GameObject::Find("Probe"), nullptr);
}

TEST(SceneLibraryTest, ABadBuildListLeavesNoScenesAndSaysWhy) {
    // In order: an empty file, a string where a list belongs, two names that differ only in case,
    // and a number as a name. The third must fail because scenes are looked up without regard to
    // case, so "A" and "a" would be the same scene.
    for (const char* text :
         {"", R"({"scenes": "Main"})", R"({"scenes": ["A", "a"]})", R"({"scenes": [3]})"}) {
        AssetFolder assets;
        assets.Write("scenes/build.json", text);
        SceneLibrary library(assets.root());
        EXPECT_EQ(library.sceneCount(), 0) << text;
        EXPECT_NE(library.buildListError().find("build.json"), std::string::npos) << text;
    }
}

TEST(PrefabLibraryTest, TemplatesNestedInMoreThanSixteenFilesAreRefused) {
    // N0 holds an instance of N1, which holds one of N2, ... down to N19.
    AssetFolder assets;
    // Each file holds a root and, below it, an instance of the next file. N19 has no inner
    // instance and ends the chain.
    for (int i = 0; i < 20; ++i) {
        const std::string inner =
            i < 19 ? R"(, {"id": "inner", "parent": "root", "template": "N)" + std::to_string(i + 1) + R"("})"
                   : "";
        assets.Write("prefabs/N" + std::to_string(i) + ".json",
                     R"({"objects": [{"id": "root"})" + inner + "]}");
    }
    std::string error;
    // N4 to N19 are 16 files, the most that is accepted; starting from N3 makes 17. Each load uses
    // a library of its own, so the second starts without templates left from the first.
    EXPECT_NE(PrefabLibrary(assets.root() + "/prefabs").Load("N4", &error), nullptr) << error;
    EXPECT_EQ(PrefabLibrary(assets.root() + "/prefabs").Load("N3", &error), nullptr);
    EXPECT_NE(error.find(R"(template "N19" is nested in more than 16 levels of templates)"),
              std::string::npos)
        << error;
}

// Each file must fail whole: one line naming the file, object, component and field, and no object made.
struct BadFile {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Normally the contents of the "objects" list, which the test wraps in the rest of the file.
    // With a leading '!', what follows is the complete file text, which lets a case break the JSON
    // itself.
    std::string objects;
    // Pieces of text that must each occur in the error; they need not cover the whole message.
    std::vector<std::string> mentions;
};

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A component field whose value nests `depth` arrays.
std::string NestedField(int depth) {
    // A depth of 2 gives "count": [[]], well-formed JSON with a value of the wrong type. What goes
    // wrong therefore depends on depth: a moderate one gives a type error, a large one breaks the
    // nesting limit first.
    return R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "count": )" + Repeated("[", depth) +
           Repeated("]", depth) + "}]}";
}

// `count` objects, each the child of the one before.
std::string ParentChain(int count) {
    // A count of 3 gives o0 without a parent, o1 under o0 and o2 under o1. The caller's 60000
    // objects stay below the limit of 65536, so the depth of the chain is what fails.
    std::string objects = R"({"id": "o0"})";
    for (int i = 1; i < count; ++i)
        objects +=
            R"(, {"id": "o)" + std::to_string(i) + R"(", "parent": "o)" + std::to_string(i - 1) + R"("})";
    return objects;
}

// Keeps failure output to the case's name, as some of the object texts are very long.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class SceneErrorTest : public ::testing::TestWithParam<BadFile> {};

// Loads one faulty scene through the same library and world as a working one. The message must be
// a single short line that contains every expected piece, and objects listed before the faulty one
// must not remain either.
TEST_P(SceneErrorTest, FailsWithOneLineAndCreatesNothing) {
    const BadFile& bad = GetParam();
    AssetFolder assets;
    // Several cases place or override this template, so it has to be present and correct for their
    // own mistake to be the one reported.
    assets.Write("prefabs/Spawner.json", kSpawner);
    assets.Write("scenes/build.json", R"({"scenes": ["Bad"]})");
    std::string text =
        bad.objects[0] == '!' ? bad.objects.substr(1) : std::string(R"({"objects": [)") + bad.objects + "]}";
    assets.Write("scenes/Bad.json", text);
    TestWorld world;
    auto library = std::make_unique<SceneLibrary>(assets.root());
    // A template built by code that adds no components, so an override on it has nothing to apply
    // to. It goes in before the library is handed to the world.
    library->prefabs()->Add(Prefab("Bare", [](World&, GameObject&, std::string&) { return true; }));
    world->SetSceneSource(std::move(library));

    std::string error;
    EXPECT_FALSE(world->LoadSceneNow(0, &error));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_LT(error.size(), 400u) << "a bad value is quoted by its start only";
    EXPECT_NE(error.find("Bad.json: "), std::string::npos) << error;
    for (const std::string& mention : bad.mentions)
        EXPECT_NE(error.find(mention), std::string::npos) << error;
    EXPECT_EQ(world->objectCount(), 0u) << error;
}

// Each case has one mistake and the words that must describe it; paths such as waves[1].count lead
// into lists and records, counting from 0. The size cases go just past or far past a limit:
// 1000001 numbers, 65537 objects, a chain whose o128 is its 129th object. In TooManyObjects the
// ids are all the same, so the object limit must be reported ahead of the duplicate id. Fifty
// nested arrays stay within 64 levels and give a type error instead, where the quoted value is cut
// to 37 characters and three dots.
INSTANTIATE_TEST_SUITE_P(
    SceneFiles, SceneErrorTest,
    ::testing::Values(
        BadFile{"UnknownComponent",
                R"({"id": "gm", "components": [{"type": "NoSuchThing"}]})",
                {R"(object "gm", component NoSuchThing: unknown component type)"}},
        BadFile{"UnknownLayer",
                R"({"id": "gm", "layer": "Shots"})",
                {R"(object "gm", field "layer": no layer "Shots" in layers.json)"}},
        BadFile{"UnknownField",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "cuont": 1}]})",
                {R"(object "gm", component ProbeBehaviour, field "cuont": unknown field)"}},
        BadFile{
            "WrongType",
            R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "count": "three"}]})",
            {R"(object "gm", component ProbeBehaviour, field "count": expected an integer, got "three")"}},
        BadFile{"WrongTypeInRecordInList",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "waves": [{}, {"count": 1.5}]}]})",
                {R"(object "gm", component ProbeBehaviour, field "waves[1].count": expected an integer)"}},
        BadFile{"IntegerOutsideItsDeclaredRange",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "count": 2147483647}]})",
                {R"(field "count": expected an integer from 0 to 1000, got 2147483647)"}},
        BadFile{"NumberOutsideItsDeclaredRange",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "speed": -10.5}]})",
                {R"(field "speed": expected a number from -10 to 10, got -10.5)"}},
        BadFile{"RecordFieldOutsideItsDeclaredRange",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "waves": [{"count": 1001}]}]})",
                {R"(field "waves[0].count": expected an integer from 0 to 1000, got 1001)"}},
        BadFile{"UnknownEnumName",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "kind": "Huge"}]})",
                {R"(field "kind": unknown value "Huge" (one of: Small, Large))"}},
        BadFile{"BadColour",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "tint": "#ff00"}]})",
                {R"(object "gm", component ProbeBehaviour, field "tint": expected)"}},
        BadFile{"DanglingReference",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "other": {"ref": "hud.wav"}}]})",
                {R"(object "gm", component ProbeBehaviour, field "other": no object with id "hud.wav")"}},
        BadFile{
            "ReferencedObjectLacksComponent",
            R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "target": {"ref": "plain"}}]}, {"id": "plain"})",
            {R"(object "gm", component ProbeBehaviour, field "target": object "plain" has no ProbeTarget)"}},
        BadFile{
            "UnknownMethod",
            R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "onClick": [)"
            R"({"ref": "t", "component": "ProbeTarget", "method": "Presss"}]}]}, )"
            R"({"id": "t", "components": [{"type": "ProbeTarget"}]})",
            {R"(object "gm", component ProbeBehaviour, field "onClick[0]": no method "Presss" on ProbeTarget)"}},
        BadFile{"MethodArgumentOfWrongType",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "onClick": [)"
                R"({"ref": "t", "component": "ProbeTarget", "method": "Add", "arg": "five"}]}]}, )"
                R"({"id": "t", "components": [{"type": "ProbeTarget"}]})",
                {R"(object "gm", component ProbeBehaviour, field "onClick[0].arg": expected an integer)"}},
        BadFile{"BadJson", R"(!{"objects": [{"id": "gm",]})", {"bad JSON", "line 1"}},
        BadFile{"UnknownSprite",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "sprite": {"sprite": "hne"}}]})",
                {R"(object "gm", component ProbeBehaviour, field "sprite": unknown sprite "hne")"}},
        BadFile{"UnknownClip",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "clip": {"clip": "clukc"}}]})",
                {R"(object "gm", component ProbeBehaviour, field "clip": unknown clip "clukc")"}},
        BadFile{
            "UnknownTemplateInAField",
            R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "spawn": {"template": "Spawnr"}}]})",
            {R"(object "gm", component ProbeBehaviour, field "spawn": unknown template "Spawnr")"}},
        BadFile{"AnimationEventWithoutAReceiverOnItsObject",
                R"({"id": "gm", "components": [{"type": "Animator", "controller": {"states": [{"name": "A", )"
                R"("clip": {"events": [{"time": 0.5, "method": "Press"}]}}]}}]}, )"
                R"({"id": "t", "components": [{"type": "ProbeTarget"}]})",
                {R"(object "gm", component Animator, field "controller)",
                 R"(.method": no component of )"
                 R"(object "gm" declares a method "Press" for this animation event)"}},
        BadFile{"AnimationEventOnAnInstanceWhoseTemplateLacksTheMethod",
                R"({"id": "w", "template": "Spawner", "components": [{"type": "Animator", "controller": )"
                R"({"states": [{"name": "A", "clip": {"events": [{"method": "Fire"}]}}]}}]})",
                {R"(object "w", component Animator, field "controller)", R"(declares a method "Fire")"}},
        BadFile{"DuplicateId", R"({"id": "gm"}, {"id": "gm"})", {R"(object "gm": duplicate id)"}},
        BadFile{"UnknownTemplate",
                R"({"id": "w", "template": "Nope"})",
                {R"(object "w", field "template": unknown template "Nope")"}},
        BadFile{"UnsafeTemplateName",
                R"({"id": "w", "template": "../scenes/Bad"})",
                {R"(object "w", field "template": template name "../scenes/Bad" is not a plain file name)"}},
        BadFile{"UnknownOverrideField",
                R"({"id": "w", "template": "Spawner", "overrides": {"ProbeTarget": {"lable": "x"}}})",
                {R"(object "w", component ProbeTarget, field "lable": unknown field)"}},
        BadFile{"OverrideOfMissingComponent",
                R"({"id": "w", "template": "Spawner", "overrides": {"ProbeBehaviour": {"count": 1}}})",
                {R"(object "w", component ProbeBehaviour: template "Spawner" has no such component)"}},
        BadFile{
            "CodeTemplateMissingOverriddenComponent",
            R"({"id": "a"}, {"id": "w", "template": "Bare", "overrides": {"ProbeTarget": {"label": "x"}}})",
            {R"(object "w", component ProbeTarget: template "Bare" has no such component)"}},
        BadFile{"ParentLoop",
                R"({"id": "a", "parent": "b"}, {"id": "b", "parent": "a"})",
                {R"(object "a": its parents form a loop)"}},
        BadFile{"UnknownOverrideComponent",
                R"({"id": "w", "template": "Spawner", "overrides": {"NoSuchThing": {"count": 1}}})",
                {R"(object "w", component NoSuchThing: unknown component type)"}},
        BadFile{"WrongTypedNestedValueIsQuotedByItsStart",
                NestedField(50),
                {R"(field "count": expected an integer, got )" + std::string(37, '[') + "..."}},
        BadFile{
            "NestingBeyondTheLimit", NestedField(60000), {"refused: the file nests deeper than 64 levels"}},
        BadFile{"TooManyValues",
                R"({"id": "gm", "components": [{"type": "ProbeBehaviour", "numbers": [)" +
                    Repeated("0,", 1000000) + "0]}]}",
                {"refused: the file holds more than 1000000 values"}},
        BadFile{"TooManyObjects",
                Repeated(R"({"id": "x"}, )", 65536) + R"({"id": "x"})",
                {"refused: more than 65536 objects in one file"}},
        BadFile{"ParentChainBeyondTheLimit",
                ParentChain(60000),
                {R"(object "o128": its parents nest deeper than 128 levels)"}},
        BadFile{"LongIdIsQuotedByItsStart",
                R"({"id": "gm", "parent": ")" + std::string(100000, 'p') + R"("})",
                {R"(field "parent": no object with id "ppppp)", R"(ppp...)"}}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace henstorm::test
