/*
 * Finds overlaps that begin between fixtures on bodies that are not dynamic, in two passes. Find
 * first filters the pairs already known, then queries the world around each moved fixture and
 * tracks the pairs that newly touch. Pairs are held as keys and looked up again through the
 * callbacks, so one whose collider is gone yields no fixture and falls away.
 */
#include "platform/physics/StillOverlaps.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace henstorm {
namespace {

bool OnDynamicBody(const b2Fixture& fixture) { return fixture.GetBody()->GetType() == b2_dynamicBody; }

// The order of the slots does not matter: (7, 3) and (3, 7) both give 3 in the high half and 7 in
// the low.
std::uint64_t PairId(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

bool ById(const auto& pair, std::uint64_t id) { return pair.id < id; }

}  // namespace

bool StillOverlaps::Touching(const b2Fixture& a, const b2Fixture& b) const {
    if (!a.GetBody()->IsEnabled() || !b.GetBody()->IsEnabled()) return false;
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

bool StillOverlaps::Tracked(std::uint64_t id) const {
    const auto at = std::lower_bound(touching_.begin(), touching_.end(), id, ById<Pair>);
    return at != touching_.end() && at->id == id;
}

// Inserts in place to keep the list sorted, as Tracked does a binary search on it.
void StillOverlaps::Track(const Pair& pair) {
    touching_.insert(std::lower_bound(touching_.begin(), touching_.end(), pair.id, ById<Pair>), pair);
}

void StillOverlaps::Find(b2World& world, std::vector<std::pair<Key, Key>>& begun) {
    // Pairs that came apart, or whose colliders went or were rebuilt, are let go.
    kept_.clear();
    for (const Pair& pair : touching_) {
        const b2Fixture* a = callbacks_.fixtureOf(pair.a);
        const b2Fixture* b = callbacks_.fixtureOf(pair.b);
        if (a && b && !OnDynamicBody(*a) && !OnDynamicBody(*b) && Touching(*a, *b)) kept_.push_back(pair);
    }
    // Filtering kept the order by id, so the list is still sorted.
    touching_.swap(kept_);

    struct Query final : b2QueryCallback {
        StillOverlaps& self;
        const b2Fixture* fixture = nullptr;
        Key key;
        std::vector<std::pair<Key, Key>>& begun;
        Query(StillOverlaps& s, std::vector<std::pair<Key, Key>>& b) : self(s), begun(b) {}
        bool ReportFixture(b2Fixture* other) override {
            if (other->GetBody() == fixture->GetBody() || OnDynamicBody(*other)) return true;
            if (!fixture->IsSensor() && !other->IsSensor()) return true;
            const Key otherKey = self.callbacks_.keyOf(*other);
            if (otherKey.slot == 0) return true;
            const std::uint64_t id = PairId(key.slot, otherKey.slot);
            if (self.Tracked(id) || !self.callbacks_.mayMeet(*fixture, *other) ||
                !self.Touching(*fixture, *other))
                return true;
            // Tracked at once, so that if the other fixture moved too, its own query finds the
            // pair known and does not report it twice.
            self.Track({id, key, otherKey});
            begun.emplace_back(key, otherKey);
            return true;
        }
    } query(*this, begun);
    for (const Key moved : moved_) {
        const b2Fixture* fixture = callbacks_.fixtureOf(moved);
        // A disabled body has no proxies in the broad phase, so its fixture has no box for GetAABB
        // to return.
        if (!fixture || OnDynamicBody(*fixture) || !fixture->GetBody()->IsEnabled()) continue;
        query.fixture = fixture;
        query.key = moved;
        world.QueryAABB(&query, fixture->GetAABB(0));
    }
    moved_.clear();
}

}  // namespace henstorm
