/*
 * Checks when behaviour callbacks fire, using recorders that append "object.Callback" strings to
 * one shared log, which the lifecycle tests drain and compare with the expected order. The tests
 * switch objects on and off, reparent or destroy them, and step the world frame by frame. Draining
 * empties the log, so a comparison covers just the calls since the previous drain. Two more suites
 * check lookups by name and tag, and handles that must read empty once their target is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// The log outlives a single test, and the handle test also writes to it without the fixture, so
// SetUp has to clear it before a lifecycle test reads it.
std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    // The name is read when the callback runs, not when the component is added, so an object
    // renamed from "link" to "leaf" logs "leaf.Awake".
    void Record(const char* what) { calls.push_back(gameObject().name() + "." + what); }
};

// Spawns a child during Update to check that newcomers wait for the next frame.
class Spawner : public Behaviour {
public:
    void Update() override {
        if (spawned) return;
        spawned = true;
        gameObject().world().CreateObject("late").AddComponent<Recorder>();
    }
    bool spawned = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // Returns the log and leaves it empty in one step, so a bare Take() just discards the calls
    // made so far.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    test::TestWorld world;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeEnableStartUpdateInFrameOrder) {
    GameObject& parent = world->CreateObject("parent", nullptr, false);
    // The child is created active itself, so only the inactive parent holds back its callbacks;
    // the Awake that AddComponent would otherwise trigger waits for the first activation.
    GameObject& child = world->CreateObject("child", &parent);
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty()) << "nothing runs while the parent is inactive";

    parent.SetActive(true);
    // Activation goes parent first, and the parent gets both Awake and OnEnable before the child
    // gets either.
    EXPECT_EQ(Take(), (Calls{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));

    world.Step();  // 1/60 s < the 0.02 s fixed step: no FixedUpdate yet
    EXPECT_EQ(Take(), (Calls{"parent.Start", "child.Start", "parent.Update", "child.Update",
                             "parent.LateUpdate", "child.LateUpdate"}));
    world.Step();
    // Two frames add up to 2/60 s, about 0.033 s, which passes 0.02 s once, so one FixedUpdate now
    // runs, ahead of Update. Start is not repeated.
    EXPECT_EQ(Take(), (Calls{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
                             "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveTogglesDisableChildrenFirstAndAwakeOnlyOnce) {
    GameObject& parent = world->CreateObject("parent");
    GameObject& child = world->CreateObject("child", &parent);
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    world.Step();
    Take();

    parent.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"child.OnDisable", "parent.OnDisable"}));
    // Switching off the parent changes only the child's effective state; its own flag stays on,
    // which lets it come back with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    world.Step();
    EXPECT_TRUE(Take().empty()) << "inactive behaviours get no callbacks";

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"parent.OnEnable", "child.OnEnable"})) << "no second Awake";
    world.Step();
    EXPECT_EQ(Take(), (Calls{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
                             "parent.LateUpdate", "child.LateUpdate"}))
        << "no second Start";

    // The child is already disabled when its parent goes off, so it gets no second OnDisable, and
    // with its own flag off it gets no OnEnable when the parent returns.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"child.OnDisable", "parent.OnDisable", "parent.OnEnable"}))
        << "a child switched off itself stays off";
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotEnable) {
    GameObject& object = world->CreateObject("obj", nullptr, false);
    auto& recorder = object.AddComponent<Recorder>();
    // Disabling the behaviour before the first activation separates the callbacks: Awake needs
    // only an active object, while OnEnable and Start also need the component to be enabled.
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"obj.Awake"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
    recorder.SetEnabled(true);
    world.Step();
    EXPECT_EQ(Take(), (Calls{"obj.OnEnable", "obj.Start", "obj.Update", "obj.LateUpdate"}))
        << "the fixed step of this frame came before Start, so it was skipped";
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRunsDisableThenDestroy) {
    GameObject& parent = world->CreateObject("parent");
    GameObject& child = world->CreateObject("child", &parent);
    parent.AddComponent<Recorder>();
    child.AddComponent<Recorder>();
    world.Step();
    Take();
    ObjectRef parentRef = parent, childRef = child;

    GameObject::Destroy(&parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(Take().empty());
    world.Step();
    // The marked objects still take part in this frame, so its ordinary callbacks come first and
    // only the last four entries are compared. Both objects get OnDisable before either gets
    // OnDestroy, child first each time.
    Calls got = Take();
    Calls tail(got.end() - 4, got.end());
    EXPECT_EQ(tail, (Calls{"child.OnDisable", "parent.OnDisable", "child.OnDestroy", "parent.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
}

TEST_F(LifecycleTest, AHierarchyOfAnyDepthActivatesDeactivatesAndIsDestroyed) {
    // Deep enough to exhaust the call stack of a walk that recursed once per level.
    GameObject& root = world->CreateObject("root", nullptr, false);
    root.AddComponent<Recorder>();
    GameObject* leaf = &root;
    for (int i = 0; i < 200000; ++i) leaf = &world->CreateObject("link", leaf);
    // Only root and leaf carry recorders, so the 199,999 links between them leave no log entries.
    leaf->SetName("leaf");
    leaf->AddComponent<Recorder>();

    root.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
    root.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"leaf.OnDisable", "root.OnDisable"}));
    root.SetActive(true);
    Take();
    GameObject::Destroy(&root);
    world.Step();
    Calls got = Take();
    Calls tail(got.end() - 4, got.end());
    EXPECT_EQ(tail, (Calls{"leaf.OnDisable", "root.OnDisable", "leaf.OnDestroy", "root.OnDestroy"}));
    EXPECT_EQ(world->objectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectsSpawnedDuringUpdateWaitForTheNextFrame) {
    world->CreateObject("spawner").AddComponent<Spawner>();
    world.Step();
    // Awake and OnEnable run at once, inside the spawning Update, while Start and the updates
    // wait.
    EXPECT_EQ(Take(), (Calls{"late.Awake", "late.OnEnable"}));
    world.Step();
    Calls got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "late.Start") << "Start before its first Update, and no FixedUpdate before Start";
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& hidden = world->CreateObject("hidden", nullptr, false);
    GameObject& mover = world->CreateObject("mover");
    mover.AddComponent<Recorder>();
    Take();
    mover.transform().SetParent(&hidden.transform());
    // The callback arrives within SetParent itself, with no frame stepped, and coming back brings
    // OnEnable without a new Awake.
    EXPECT_EQ(Take(), (Calls{"mover.OnDisable"}));
    mover.transform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"mover.OnEnable"}));
}

TEST(LookupTest, FindSeesActiveObjectsOnlyAndFollowsRenames) {
    test::TestWorld world;
    GameObject& a = world->CreateObject("GameManager");
    GameObject& b = world->CreateObject("Enemy");
    GameObject& c = world->CreateObject("Enemy");
    b.SetTag("enemy");
    c.SetTag("enemy");

    EXPECT_EQ(GameObject::Find("GameManager"), &a);
    a.SetActive(false);
    EXPECT_EQ(GameObject::Find("GameManager"), nullptr);
    a.SetActive(true);
    a.SetName("Manager");
    EXPECT_EQ(GameObject::Find("GameManager"), nullptr);
    EXPECT_EQ(GameObject::Find("Manager"), &a);

    EXPECT_EQ(GameObject::FindGameObjectsWithTag("enemy").size(), 2u);
    GameObject& parent = world->CreateObject("parent");
    c.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("enemy"), std::vector<GameObject*>{&b})
        << "a child of an inactive parent is not found";
    EXPECT_EQ(GameObject::FindWithTag("enemy"), &b);
    // Nothing has been stepped, so the object still exists here; marking it is enough to hide it,
    // and the other tagged object is under an inactive parent.
    GameObject::Destroy(&b);
    EXPECT_EQ(GameObject::FindWithTag("enemy"), nullptr) << "an object marked for destruction is not found";
}

TEST(HandleTest, RefsReadEmptyOnceTheTargetIsGone) {
    test::TestWorld world;
    GameObject& object = world->CreateObject("x");
    auto& recorder = object.AddComponent<Recorder>();
    ObjectRef ref = object;
    ComponentRef<Recorder> componentRef = &recorder;
    EXPECT_EQ(ref.Get(), &object);
    EXPECT_EQ(componentRef.Get(), &recorder);
    world->DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    // A new object may take the freed slot; the old refs must not see it.
    GameObject& other = world->CreateObject("y");
    EXPECT_FALSE(ref);
    EXPECT_NE(ObjectRef(other), ref);
}

}  // namespace
}  // namespace henstorm
