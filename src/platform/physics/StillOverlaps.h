#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class b2Fixture;
class b2World;

namespace henstorm {

/// Overlap starts between fixtures on bodies that are not dynamic (a trigger following its transform
/// has a static body), which Box2D never pairs: it only makes contacts where one body is dynamic, and
/// stepping a world of such bodies would spend most of its time solving islands that never move. Each
/// step, the fixtures of bodies moved since the last one ask Box2D's broad phase (its dynamic tree) for
/// neighbours and test the shapes exactly, as Box2D does for sensors; pairs that touch are kept until
/// they no longer do. Keeps its buffers between steps. Main thread.
class StillOverlaps {
public:
    /// A fixture's collider: slot and serial (see `PhysicsScene::ColliderId`), 0 for a fixture to skip.
    struct Key {
        std::uint32_t slot = 0;
        std::uint32_t serial = 0;
    };
    /// Asks about a fixture: its key and whether two fixtures may meet (not of one object or rigidbody).
    struct Callbacks {
        std::function<Key(const b2Fixture&)> keyOf;
        std::function<bool(const b2Fixture&, const b2Fixture&)> mayMeet;
        /// The fixture of a live collider, or nullptr when the key no longer names one.
        std::function<b2Fixture*(Key)> fixtureOf;
    };

    explicit StillOverlaps(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

    /// Notes that a collider's fixture moved, was added or reshaped since the last `Find`.
    void Moved(Key collider) { moved_.push_back(collider); }
    /// Drops pairs that no longer touch, then appends to `begun` (as key pairs) the pairs of moved
    /// fixtures that began to touch, at least one of them a sensor, neither on a dynamic body.
    void Find(b2World& world, std::vector<std::pair<Key, Key>>& begun);

private:
    struct Pair {
        std::uint64_t id;  // the two slots, lower first
        Key a, b;
    };

    bool Touching(const b2Fixture& a, const b2Fixture& b) const;
    bool Tracked(std::uint64_t id) const;
    void Track(const Pair& pair);

    Callbacks callbacks_;
    std::vector<Key> moved_;
    std::vector<Pair> touching_;  // sorted by id
    std::vector<Pair> kept_;
};

}  // namespace henstorm
