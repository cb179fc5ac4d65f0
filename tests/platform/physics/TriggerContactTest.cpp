/*
 * Places circles in a world, moves or changes them between physics steps, and compares the names
 * each one logged with the overlaps that should have begun. Make builds an object, StepPhysics
 * lets the physics take up a change, and Log reads what the object was told. Each side is told
 * once when an overlap starts, nothing while it lasts, and once more if the two part and meet
 * again. Circles have radius 0.5 unless a test changes that, so two of them overlap when their
 * centres are less than 1 apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Keeps one name per call, in call order and with repeats, so the length of the list is the number
// of enters and a doubled report shows up.
class EnterLog : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { names.push_back(other.gameObject().name()); }
    std::vector<std::string> names;
};

// The default is a trigger without a rigidbody, the plainest side that can take part in an enter.
struct Side {
    bool trigger = true;
    std::optional<RigidbodyType2D> rigidbody;  // none: moved by its transform
};

// A circle of radius 0.5 with an EnterLog, built inactive and then switched on, as scene files do.
GameObject& Make(World& world, std::string_view name, Vector2 at, Side side = {}) {
    GameObject& object = world.CreateObject(name, nullptr, false);
    object.transform().SetPosition(at);
    if (side.rigidbody) {
        auto& body = object.AddComponent<Rigidbody2D>();
        body.bodyType = *side.rigidbody;
        // Gravity is off so that a dynamic body stays where the test puts it.
        body.gravityScale = 0;
    }
    object.AddComponent<CircleCollider2D>().isTrigger = side.trigger;
    object.AddComponent<EnterLog>();
    object.SetActive(true);
    return object;
}

// Returns a reference into the object's EnterLog, so it shows later calls too and must not be used
// once the object is destroyed.
const std::vector<std::string>& Log(GameObject& object) { return object.GetComponent<EnterLog>()->names; }

// Three frames of 1/60 s always hold at least one fixed step of 0.02 s.
void StepPhysics(test::TestWorld& world) { world.Step(3); }

TEST(TriggerContactTest, TransformMovedTriggersGetOneEnterPerOverlapStartOnBothSides) {
    test::TestWorld world;
    GameObject& a = Make(world.world(), "a", {0, 0});
    GameObject& b = Make(world.world(), "b", {5, 0});
    StepPhysics(world);
    EXPECT_THAT(Log(a), IsEmpty());

    b.transform().SetPosition({0.6f, 0});
    StepPhysics(world);
    EXPECT_THAT(Log(a), ElementsAre("b"));
    EXPECT_THAT(Log(b), ElementsAre("a"));

    b.transform().SetPosition({0.3f, 0.2f});  // still overlapping
    StepPhysics(world);
    // The second run would catch an enter that is repeated on each step while the overlap lasts.
    StepPhysics(world);
    EXPECT_EQ(Log(a).size(), 1u);

    b.transform().SetPosition({5, 0});
    // The step while b is away lets the first overlap end, so the return counts as a new one: at
    // distance 0.5 both lists grow to two names.
    StepPhysics(world);
    b.transform().SetPosition({0, 0.5f});
    StepPhysics(world);
    EXPECT_THAT(Log(a), ElementsAre("b", "b"));
    EXPECT_THAT(Log(b), ElementsAre("a", "a"));
}

TEST(TriggerContactTest, EveryPairingWithATriggerMeetsAndSolidPairsDoNot) {
    using enum RigidbodyType2D;
    struct Case {
        const char* name;
        Side a, b;
        // Expected calls on each side, not the total for the pair.
        std::size_t enters;
    };
    // Box2D makes contacts only where at least one body is dynamic. Pairings of still or kinematic
    // sides are listed because they must be reported all the same.
    const Case cases[] = {
        {"trigger, trigger", {true, {}}, {true, {}}, 1},
        {"trigger, solid", {true, {}}, {false, {}}, 1},
        {"trigger, solid dynamic body", {true, {}}, {false, Dynamic}, 1},
        {"trigger on kinematic body, solid", {true, Kinematic}, {false, {}}, 1},
        {"trigger on static body, solid on kinematic body", {true, Static}, {false, Kinematic}, 1},
        {"trigger on dynamic body, trigger on static body", {true, Dynamic}, {true, Static}, 1},
        {"solid, solid", {false, {}}, {false, {}}, 0},
        {"solid dynamic body, solid", {false, Dynamic}, {false, {}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorld world;
        GameObject& a = Make(world.world(), "a", {0, 0}, c.a);
        GameObject& b = Make(world.world(), "b", {3, 0}, c.b);
        StepPhysics(world);
        // The pair starts 3 apart and is stepped once before this, so the enter comes from a move
        // and not from being created on top of each other.
        b.transform().SetPosition({0.5f, 0});
        StepPhysics(world);
        EXPECT_EQ(Log(a).size(), c.enters);
        EXPECT_EQ(Log(b).size(), c.enters);
    }
}

TEST(TriggerContactTest, EveryEnabledBehaviourOfTheObjectIsCalled) {
    test::TestWorld world;
    GameObject& a = Make(world.world(), "a", {0, 0});
    auto& second = a.AddComponent<EnterLog>();
    auto& disabled = a.AddComponent<EnterLog>();
    // Disabled before the first step, so its empty list shows that calls are decided per behaviour
    // and not per object.
    disabled.SetEnabled(false);
    Make(world.world(), "b", {0.2f, 0});
    StepPhysics(world);
    EXPECT_THAT(Log(a), ElementsAre("b"));
    EXPECT_THAT(second.names, ElementsAre("b"));
    EXPECT_THAT(disabled.names, IsEmpty());
}

// Counts overlap starts; with an action, also switches off itself or its partner when told of one.
class SwitchOff : public Behaviour {
public:
    // Counts before looking at act, so a call that switches nothing off is counted as well. After
    // run returns, this object may be gone, so nothing here may touch a member beyond that point.
    void OnTriggerEnter2D(Collider2D& other) override {
        ++*enters;
        if (!act) return;
        auto run = act;  // destroying this object now also destroys `act`
        run(target == Target::Partner ? other.gameObject() : gameObject());
    }
    enum class Target { Self, Partner } target = Target::Partner;
    // When empty, the behaviour just counts.
    std::function<void(GameObject&)> act;
    // Must be set before the first contact, since it is used without a check.
    int* enters = nullptr;
};

TEST(TriggerContactTest, ASideSwitchedOffByACallbackGetsNothingMoreAndNorDoesItsPartner) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> act;
    };
    const Case actions[] = {
        {"deactivate", [](GameObject& o) { o.SetActive(false); }},
        {"destroy at frame end", [](GameObject& o) { GameObject::Destroy(&o); }},
        {"destroy now", [](GameObject& o) { o.world().DestroyImmediate(o); }},
        {"disable the collider",
         [](GameObject& o) { o.GetComponent<CircleCollider2D>()->SetEnabled(false); }},
        {"recycle like a pool",
         [](GameObject& o) {
             // The object is active again when the callback returns, so a check of its active
             // state alone would let the remaining calls through. It is now 50 away, and the old
             // overlap must count as over.
             o.SetActive(false);
             o.transform().SetPosition({50, 0});
             o.SetActive(true);
         }},
    };
    for (SwitchOff::Target target : {SwitchOff::Target::Partner, SwitchOff::Target::Self}) {
        for (const Case& action : actions) {
            SCOPED_TRACE(std::string(action.name) +
                         (target == SwitchOff::Target::Self ? " self" : " partner"));
            test::TestWorld world;
            int first = 0, later = 0;  // calls to the acting behaviours, and to the ones after them
            // Both sides get the same pair of behaviours, so the outcome does not depend on which
            // side is told first.
            for (Vector2 at : {Vector2{0, 0}, Vector2{0.3f, 0}}) {
                GameObject& object = world->CreateObject("side", nullptr, false);
                object.transform().SetPosition(at);
                object.AddComponent<CircleCollider2D>().isTrigger = true;
                auto& acting = object.AddComponent<SwitchOff>();
                acting.target = target;
                acting.act = action.act;
                acting.enters = &first;
                // Added after the acting behaviour, so it is next in line on the same object. It
                // has no action and writes to the other counter.
                object.AddComponent<SwitchOff>().enters = &later;
                object.SetActive(true);
            }
            StepPhysics(world);
            // The first call acts and ends the pair. The partner's acting behaviour would raise
            // this to 2, and the counting behaviours would raise later above 0.
            EXPECT_EQ(first, 1);
            EXPECT_EQ(later, 0);
        }
    }
}

TEST(TriggerContactTest, ADisabledColliderMakesNoContactUntilEnabledAgain) {
    test::TestWorld world;
    GameObject& a = Make(world.world(), "a", {0, 0});
    GameObject& b = Make(world.world(), "b", {0.5f, 0});
    // Switched off before any step has run, so the overlap at distance 0.5 has had no chance to be
    // reported.
    b.GetComponent<CircleCollider2D>()->SetEnabled(false);
    StepPhysics(world);
    EXPECT_THAT(Log(a), IsEmpty());
    EXPECT_THAT(Log(b), IsEmpty());

    b.GetComponent<CircleCollider2D>()->SetEnabled(true);
    StepPhysics(world);
    EXPECT_THAT(Log(a), ElementsAre("b"));
    EXPECT_THAT(Log(b), ElementsAre("a"));
}

TEST(TriggerContactTest, FieldAndScaleChangesTakeEffectAndReshapingKeepsTheOverlap) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, CircleCollider2D&, float grow)> change;
    };
    // The circles start 1.5 apart, just out of reach. With grow 2.5, radius and scale both give a
    // radius of 1.25, and 1.25 + 0.5 exceeds 1.5; the offset case shifts the circle left by 1, to
    // a distance of 0.5.
    const Case cases[] = {
        {"radius", [](GameObject&, CircleCollider2D& c, float grow) { c.radius *= grow; }},
        {"scale", [](GameObject& o, CircleCollider2D&,
                     float grow) { o.transform().SetLocalScale(o.transform().localScale() * grow); }},
        {"offset", [](GameObject&, CircleCollider2D& c, float grow) { c.offset.x -= grow * 0.4f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorld world;
        GameObject& a = Make(world.world(), "a", {0, 0});
        GameObject& b = Make(world.world(), "b", {1.5f, 0});
        auto& collider = *b.GetComponent<CircleCollider2D>();
        StepPhysics(world);
        c.change(b, collider, 2.5f);
        StepPhysics(world);
        EXPECT_THAT(Log(a), ElementsAre("b"));
        c.change(b, collider, 1.1f);  // a further change that keeps them overlapping
        StepPhysics(world);
        // Still a single name after the second change, so taking up a new shape must not end the
        // overlap and begin it again.
        EXPECT_THAT(Log(b), ElementsAre("a"));
    }
}

TEST(TriggerContactTest, TurningASolidColliderIntoATriggerStartsTheOverlap) {
    test::TestWorld world;
    GameObject& a = Make(world.world(), "a", {0, 0}, {false, {}});
    GameObject& b = Make(world.world(), "b", {0.5f, 0}, {false, {}});
    StepPhysics(world);
    EXPECT_THAT(Log(a), IsEmpty());
    // A plain field write on a live collider, taken up by the next steps. One trigger is enough: a
    // stays solid and is told too.
    b.GetComponent<CircleCollider2D>()->isTrigger = true;
    StepPhysics(world);
    EXPECT_THAT(Log(a), ElementsAre("b"));
    EXPECT_THAT(Log(b), ElementsAre("a"));
}

// Layers 1 and 2 never meet each other nor themselves; layer 0 meets everything.
class LayeredTriggerContactTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, but it holds no test objects yet, so
    // the tests create theirs with the matrix already in place.
    LayeredTriggerContactTest() { Layers::Set({"Default", "Shots", "Crowd"}, {{1, 1}, {1, 2}, {2, 2}}); }
    ~LayeredTriggerContactTest() override { Layers::Reset(); }
    GameObject& MakeOn(int layer, std::string_view name, Vector2 at, Side side = {}) {
        GameObject& object = Make(world.world(), name, at, side);
        // Make has already switched the object on, on its default layer. No step runs in between,
        // so overlaps on that first layer are not reported.
        object.SetLayer(layer);
        return object;
    }
    test::TestWorld world;
};

TEST_F(LayeredTriggerContactTest, LayersKeptApartNeverMeetAndAnotherLayerMeetsAtOnce) {
    // All four circles lie within 0.6 of each other, so they overlap throughout and the layers
    // alone decide who meets.
    GameObject& shot = MakeOn(1, "shot", {0, 0});
    GameObject& chicken = MakeOn(2, "chicken", {0.3f, 0});
    GameObject& other = MakeOn(2, "other", {0, 0.3f});
    GameObject& solid = MakeOn(2, "solid", {-0.3f, 0}, {.trigger = false, .rigidbody = std::nullopt});
    StepPhysics(world);
    EXPECT_THAT(Log(shot), IsEmpty());
    EXPECT_THAT(Log(chicken), IsEmpty());

    // Still overlapping: the move to a layer that meets starts the overlap, on both sides, once.
    chicken.SetLayer(0);
    StepPhysics(world);
    StepPhysics(world);
    EXPECT_THAT(Log(shot), ElementsAre("chicken"));
    // Unordered, because the three overlaps start together and their order is not part of the
    // rule.
    EXPECT_THAT(Log(chicken), UnorderedElementsAre("shot", "other", "solid"));

    // Back on its layer the pairs end unreported; on layer 0 again they begin anew.
    chicken.SetLayer(2);
    StepPhysics(world);
    chicken.SetLayer(0);
    StepPhysics(world);
    EXPECT_THAT(Log(shot), ElementsAre("chicken", "chicken"));
    // Other and chicken share layer 2 while apart, so this also covers a layer that does not meet
    // itself.
    EXPECT_THAT(Log(other), ElementsAre("chicken", "chicken"));

    // Valid layers run from 0 to kMaxLayers - 1, so this is the first number past the end.
    chicken.SetLayer(Layers::kMaxLayers);  // no such layer: logged, and it stays
    EXPECT_EQ(chicken.layer(), 0);
    EXPECT_THAT(Log(solid), ElementsAre("chicken", "chicken"));
}

TEST_F(LayeredTriggerContactTest, RigidbodiesOnLayersKeptApartMeetNeitherAsTriggersNorAsSolids) {
    using enum RigidbodyType2D;
    GameObject& drop = MakeOn(2, "drop", {0, 0.3f}, {.trigger = true, .rigidbody = Dynamic});
    GameObject& floor = MakeOn(2, "floor", {0, 0}, {.trigger = false, .rigidbody = Static});
    GameObject& rock = MakeOn(2, "rock", {0, 1.2f}, {.trigger = false, .rigidbody = Dynamic});
    // Make turned gravity off; the rock needs it back to fall towards the floor.
    rock.GetComponent<Rigidbody2D>()->gravityScale = 1;
    // 60 times 3 frames is 3 seconds, ample for the rock to fall past the floor. Had it landed, it
    // would rest near y = 1.
    for (int i = 0; i < 60; ++i) StepPhysics(world);
    EXPECT_THAT(Log(drop), IsEmpty());
    EXPECT_THAT(Log(floor), IsEmpty());
    // Solid bodies on layers kept apart pass through each other instead of landing.
    EXPECT_LT(rock.transform().position().y, -1);
}

TEST(TriggerContactTest, CollidersOfOneRigidbodyNeverMeetEachOther) {
    test::TestWorld world;
    GameObject& parent = Make(world.world(), "parent", {0, 0}, {false, RigidbodyType2D::Kinematic});
    // No position is set, so the child sits right on the parent. A trigger over a solid would
    // normally be reported, and the shared rigidbody is the reason it is not.
    GameObject& child = world->CreateObject("child", &parent);
    child.AddComponent<CircleCollider2D>().isTrigger = true;  // gets a body of its own, still part of parent
    child.AddComponent<EnterLog>();
    StepPhysics(world);
    EXPECT_THAT(Log(parent), IsEmpty());
    EXPECT_THAT(Log(child), IsEmpty());
}

// A body at rest would fall asleep in Box2D, which then skips its contacts with still bodies.
TEST(TriggerContactTest, ARestingRigidbodyStillMeetsATriggerMovedOntoIt) {
    test::TestWorld world;
    // With gravity off and no velocity, this dynamic body stays at rest for the whole wait.
    GameObject& resting = Make(world.world(), "resting", {0, 0}, {true, RigidbodyType2D::Dynamic});
    GameObject& mover = Make(world.world(), "mover", {5, 0});
    world.StepSeconds(2);  // Box2D puts a body to sleep after half a second at rest
    mover.transform().SetPosition({0.4f, 0});
    StepPhysics(world);
    EXPECT_THAT(Log(resting), ElementsAre("mover"));
    EXPECT_THAT(Log(mover), ElementsAre("resting"));
}


TEST(TriggerContactTest, ABodyCarriedByItsVelocityMeetsAStillTrigger) {
    test::TestWorld world;
    GameObject& still = Make(world.world(), "still", {0, 0});
    GameObject& falling = Make(world.world(), "falling", {0, 3}, {true, RigidbodyType2D::Dynamic});
    // At 10 units per second, half a second carries it from y = 3 to about -2, right through the
    // still circle. It moves 0.2 per fixed step and overlaps from y = 1 down to -1, so no step can
    // jump over the contact, and it is reported once although the body leaves again.
    falling.GetComponent<Rigidbody2D>()->SetVelocity({0, -10});
    world.StepSeconds(0.5f);
    EXPECT_THAT(Log(still), ElementsAre("falling"));
    EXPECT_THAT(Log(falling), ElementsAre("still"));
}

TEST(TriggerContactTest, TheCollidersOfARigidbodyThatIsNotSimulatedMeetNothingUntilItIs) {
    using enum RigidbodyType2D;
    for (const RigidbodyType2D type : {Dynamic, Kinematic, Static}) {
        SCOPED_TRACE(static_cast<int>(type));
        test::TestWorld world;
        GameObject& a = Make(world.world(), "a", {0, 0});
        GameObject& b = Make(world.world(), "b", {0.5f, 0}, {true, type});
        // Switched off after Make has activated the object but before the first step. Turning it
        // on later must report the overlap without anything having moved.
        b.GetComponent<Rigidbody2D>()->simulated = false;
        StepPhysics(world);
        EXPECT_THAT(Log(a), IsEmpty());
        b.GetComponent<Rigidbody2D>()->simulated = true;
        StepPhysics(world);
        EXPECT_THAT(Log(a), ElementsAre("b"));
        EXPECT_THAT(Log(b), ElementsAre("a"));
    }
}

TEST(TriggerContactTest, TwoCollidersMovingIntoEachOtherMeetOnce) {
    test::TestWorld world;
    GameObject& a = Make(world.world(), "a", {-3, 0});
    GameObject& b = Make(world.world(), "b", {3, 0});
    GameObject& c = Make(world.world(), "c", {0, 3});
    StepPhysics(world);
    // All three move between the same two steps, so each pair has two moving sides that could both
    // discover it. The pair must still give one enter per side.
    a.transform().SetPosition({-0.2f, 0});
    b.transform().SetPosition({0.2f, 0});
    c.transform().SetPosition({0, 0.3f});
    StepPhysics(world);
    EXPECT_THAT(Log(a), UnorderedElementsAre("b", "c"));
    EXPECT_THAT(Log(b), UnorderedElementsAre("a", "c"));
    EXPECT_THAT(Log(c), UnorderedElementsAre("a", "b"));
}


TEST(TriggerContactTest, InACrowdEveryPairMeetsOnceWhileItStaysTogether) {
    test::TestWorld world;
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 8; ++i)
        crowd.push_back(&Make(world.world(), "c" + std::to_string(i), {0.05f * static_cast<float>(i), 0}));
    StepPhysics(world);
    for (int jiggle = 1; jiggle <= 3; ++jiggle) {  // everyone moves and every pair still touches
        // The whole row shifts by the same amount, so distances stay as they were, at most 7 times
        // 0.05 = 0.35.
        for (int i = 0; i < 8; ++i)
            crowd[i]->transform().SetPosition({0.05f * static_cast<float>(i), 0.04f * static_cast<float>(jiggle)});
        StepPhysics(world);
    }
    // Seven partners each, and still seven after three rounds of movement.
    for (GameObject* member : crowd) EXPECT_EQ(Log(*member).size(), 7u) << member->name();

    crowd[3]->transform().SetPosition({5, 0});
    // Without a step here the member's absence would go unseen between the two moves.
    StepPhysics(world);
    crowd[3]->transform().SetPosition({0, 0});
    StepPhysics(world);
    EXPECT_EQ(Log(*crowd[3]).size(), 14u) << "it met all seven again";
    for (int i = 0; i < 8; ++i) {
        if (i == 3) continue;
        // Seven from the start plus one for the member that came back; pairs that stayed together
        // add nothing.
        EXPECT_EQ(Log(*crowd[i]).size(), 8u) << crowd[i]->name();
    }
}

}  // namespace
}  // namespace henstorm
