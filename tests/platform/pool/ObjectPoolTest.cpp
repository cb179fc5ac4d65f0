/*
 * Drives the object pool through the static Pool calls: a prefab is spawned, released and spawned
 * again. The fixture's build count and the Counter component's tallies then tell a reused instance
 * from a newly built one. Pool::Spawn and Pool::Release take no world, so the fixture makes its
 * own world current before a test adds an ObjectPool module. Only templates named in the pool's
 * entries are parked for reuse; others are destroyed during the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"

namespace henstorm {
namespace {

// Tallies lifecycle callbacks. A reused instance keeps awakes at 1 while enables grows by one with
// each life; a rebuilt one starts from zero.
class Counter : public Behaviour {
public:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int awakes = 0, enables = 0, disables = 0;
    int hits = 0;  // game state that must survive reuse
};

// Hands its own object back to the pool from inside Update.
class SelfReleaser : public Behaviour {
public:
    // The object is released while the world is still updating it, so the pool has to cope with
    // parking an object in the middle of a step.
    void Update() override { Pool::Release(&gameObject()); }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() { world.MakeCurrent(); }
    // The sink captures the fixture, so it must go before the members do. Members die in reverse
    // order, logged before world, and a line logged while the world is torn down would otherwise
    // be appended to a dead vector.
    ~ObjectPoolTest() override { Log::SetSink({}); }

    // The world takes ownership of the pool; the returned reference is only borrowed.
    ObjectPool& AddPool(std::vector<PoolEntry> reuse) {
        return world.AddModule(std::make_unique<ObjectPool>(world, std::move(reuse)));
    }
    // The builder runs once per instance built, not per spawn, so builds stays put when a spawn
    // reuses a parked object. It captures the fixture, so the prefab must not outlive the test.
    Prefab Template(std::string name) {
        return Prefab(std::move(name), [this](World&, GameObject& root, std::string&) {
            ++builds;
            root.AddComponent<Counter>();
            return true;
        });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
    }
    void CaptureLog() {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            // Warnings count as well as errors. The text is copied into a string because the view
            // need not outlive the call.
            if (level != Log::Level::Info) logged.emplace_back(line);
        });
    }

    World world;
    int builds = 0;
    std::vector<std::string> logged;
};

TEST_F(ObjectPoolTest, ListedTemplatesComeBackWithTheirStateOthersAreDestroyed) {
    // Bullet is listed and Spark is not, so the same Release call takes two different routes
    // below.
    AddPool({{"Bullet"}});
    Prefab bullet = Template("Bullet"), spark = Template("Spark");

    GameObject* first = Pool::Spawn(bullet, {1, 2, 0}, 30);
    ASSERT_NE(first, nullptr);
    first->GetComponent<Counter>()->hits = 7;
    // Held as an ObjectRef because the spark is really destroyed; a raw pointer would dangle by
    // the check after Step. The parked bullet stays alive, so first can remain a raw pointer.
    ObjectRef sparkRef = Pool::Spawn(spark, {0, 0, 0});
    sparkRef->GetComponent<Counter>()->hits = 5;

    Pool::Release(first);
    Pool::Release(sparkRef.Get());
    EXPECT_FALSE(first->activeInHierarchy()) << "deactivation is immediate";
    EXPECT_EQ(first->GetComponent<Counter>()->disables, 1);
    EXPECT_FALSE(GameObject::Find("Bullet")) << "a parked instance is invisible to lookups";
    Step();
    EXPECT_FALSE(sparkRef) << "an unlisted template is destroyed at the end of the frame";

    GameObject* again = Pool::Spawn(bullet, {3, 4, 0}, 90);
    EXPECT_EQ(again, first) << "the parked instance is reused";
    EXPECT_TRUE(again->activeInHierarchy());
    // Nothing of the first life's placement may remain: the object is a root again, and position
    // (1, 2, 0) at 30 degrees has become (3, 4, 0) at 90.
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->transform().position(), Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(again->transform().rotationZ(), 90);
    const Counter& counter = *again->GetComponent<Counter>();
    EXPECT_EQ(counter.hits, 7);
    EXPECT_EQ(counter.awakes, 1);
    // One enable for each of the two spawns, against a single Awake.
    EXPECT_EQ(counter.enables, 2);

    GameObject* newSpark = Pool::Spawn(spark, {0, 0, 0});
    EXPECT_EQ(newSpark->GetComponent<Counter>()->hits, 0) << "an unlisted template is built afresh";
    // One build for the bullet's two spawns and two for the spark's.
    EXPECT_EQ(builds, 3);
}

// The object stays alive at the same address in both lives, so neither the address nor destruction
// can empty an old ref. The refs have to tell one life from the next.
TEST_F(ObjectPoolTest, RefsFromAnEarlierLifeReadEmpty) {
    AddPool({{"Bullet"}});
    Prefab bullet = Template("Bullet");
    GameObject* object = Pool::Spawn(bullet, {});
    ObjectRef oldObject = object;
    ComponentRef<Counter> oldCounter = object->GetComponent<Counter>();

    Pool::Release(object);
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldCounter);

    // Asserted, because the checks below prove something only if the new life is in the very same
    // object.
    ASSERT_EQ(Pool::Spawn(bullet, {}), object);
    EXPECT_FALSE(oldObject) << "still empty in the new life";
    EXPECT_FALSE(oldCounter);
    EXPECT_EQ(ObjectRef(object).Get(), object) << "refs taken in the new life work";
}

TEST_F(ObjectPoolTest, PrewarmBuildsInactiveInstancesThatSpawnsUseFirst) {
    ObjectPool& pool = AddPool({{"Bullet", 3}, {"Missing", 2}});
    PrefabLibrary library(::testing::TempDir() + "/no-prefabs-here");
    const Prefab& bullet = *library.Add(Template("Bullet"));
    CaptureLog();

    pool.Prewarm(library);
    // Three instances are already parked, so the second call builds none; without the top-up rule
    // builds would reach 6.
    pool.Prewarm(library);
    EXPECT_EQ(builds, 3) << "pre-warming tops up to the count, not beyond";
    EXPECT_EQ(pool.ParkedCount("Bullet"), 3u);
    // One line per call, not per instance: Missing asks for 2 instances, yet two calls give two
    // lines.
    ASSERT_EQ(logged.size(), 2u) << "the unknown template is logged on each pre-warm";
    EXPECT_NE(logged[0].find("Missing"), std::string::npos);
    for (GameObject* object : world.objects())
        if (object->name() == "Bullet") {
            EXPECT_FALSE(object->activeInHierarchy());
            // Awake waits for the first activation, so a pre-warmed instance has not run it yet.
            EXPECT_EQ(object->GetComponent<Counter>()->awakes, 0);
        }

    // Four spawns against three parked instances: the last finds none left and takes builds from 3
    // to 4.
    for (int i = 0; i < 4; ++i) EXPECT_NE(Pool::Spawn(bullet, {}), nullptr);
    EXPECT_EQ(builds, 4) << "three reused, one built";
    EXPECT_EQ(pool.ParkedCount("Bullet"), 0u);
}

TEST_F(ObjectPoolTest, ReleaseFromUpdateParksTheInstanceAtOnce) {
    ObjectPool& pool = AddPool({{"Mine"}});
    Prefab mine("Mine", [](World&, GameObject& root, std::string&) {
        root.AddComponent<SelfReleaser>();
        return true;
    });
    GameObject* object = Pool::Spawn(mine, {});
    Step();
    EXPECT_FALSE(object->activeInHierarchy());
    EXPECT_EQ(pool.ParkedCount("Mine"), 1u);
    // Steps once more with the object parked. Its Update must not run now, or it would release
    // itself a second time.
    Step();
    EXPECT_EQ(Pool::Spawn(mine, {}), object);
}

TEST_F(ObjectPoolTest, ForeignAndRepeatedReleasesAreLoggedNotFatal) {
    AddPool({{"Bullet"}});
    Prefab bullet = Template("Bullet");
    CaptureLog();

    // Created directly in the world, so the pool has no record of it. The complaint comes at once,
    // the destruction only with the next step.
    ObjectRef stranger = world.CreateObject("Stranger");
    Pool::Release(stranger.Get());
    EXPECT_EQ(logged.size(), 1u);
    Step();
    EXPECT_FALSE(stranger) << "an object the pool did not spawn is destroyed";

    GameObject* object = Pool::Spawn(bullet, {});
    Pool::Release(object);
    // In a debug build the statement runs in a child process that must die, leaving this process's
    // log and pool untouched. With NDEBUG it runs right here, which is why the checks on its
    // effects are compiled only then.
    EXPECT_DEBUG_DEATH(Pool::Release(object), "released twice");
#ifdef NDEBUG
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_NE(logged.back().find("already released"), std::string::npos);
    EXPECT_EQ(Pool::Spawn(bullet, {}), object) << "parked once, not twice";
    // Had the second release parked the object again, this spawn would return it too and two users
    // would share one instance.
    EXPECT_NE(Pool::Spawn(bullet, {}), object);
#endif
}

}  // namespace
}  // namespace henstorm
