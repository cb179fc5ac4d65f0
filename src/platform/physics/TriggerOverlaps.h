#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ColliderOutline.h"
#include "platform/physics/SpatialGrid.h"

class b2Shape;

namespace henstorm {

/// Finds the overlaps that begin between colliders, at least one of them a trigger, in a grid of its own
/// (`SpatialGrid`) instead of in a Box2D world: a trigger that follows its transform needs no body, no
/// contact and no step, only its outline. The owner places each collider's outline when it moves; `Find`
/// then asks the grid about the moved ones only, once each, and keeps the pairs that touch until they
/// come apart. Entries are indexed by the owner's collider slots. Steady state allocates nothing. Main
/// thread.
class TriggerOverlaps {
public:
    /// A collider's slot and serial (the serial tells a rebuilt collider in the same slot apart).
    struct Key {
        std::uint32_t slot = 0;
        std::uint32_t serial = 0;
    };
    /// Two colliders whose overlap began; `a` is the one that moved.
    struct Begun {
        Key a, b;
    };
    /// Colliders sharing an object, or a rigidbody (when not null), never meet.
    struct Membership {
        const void* object = nullptr;
        const void* rigidbody = nullptr;
    };
    /// What a collider is made of when it joins.
    struct Definition {
        const b2Shape* shape = nullptr;  // in its body's frame (its own transform's, without a body)
        b2Transform pose;                // the body's frame in the world
        Membership membership;
        bool trigger = false;
        bool enabled = true;  // a disabled collider meets nothing
        int layer = 0;        // its object's (`Layers`)
    };

    /// About the size of the common colliders (world units): the grid's cells.
    static constexpr float kCellSize = 1.0f;

    TriggerOverlaps() : grid_(kCellSize) {}
    TriggerOverlaps(const TriggerOverlaps&) = delete;
    TriggerOverlaps& operator=(const TriggerOverlaps&) = delete;

    /// Adds the collider in `key.slot` (free until now); it counts as moved.
    void Add(Key key, const Definition& definition);
    /// Removes it and forgets its pairs, without reporting anything.
    void Remove(std::uint32_t slot);
    /// Moves its outline to a new pose of its body.
    void Place(std::uint32_t slot, const b2Transform& pose);
    /// Gives it a new outline (in its body's frame).
    void Reshape(std::uint32_t slot, const b2Shape& shape);
    void SetEnabled(std::uint32_t slot, bool enabled);
    /// Moves it to another layer: its pairs with layers kept apart from the new one end unreported.
    void SetLayer(std::uint32_t slot, int layer);
    bool enabled(std::uint32_t slot) const { return entries_[slot].enabled; }
    /// Where its body's frame was last placed.
    const b2Transform& pose(std::uint32_t slot) const { return entries_[slot].pose; }

    /// Lets go of the pairs of moved colliders that no longer touch, then appends to `begun` the pairs of
    /// moved colliders that began to touch: in the order the colliders moved, each pair once.
    void Find(std::vector<Begun>& begun);

    /// Calls `visit(slot)` for every enabled collider whose outline contains the world point.
    template <class Visit>
    void AtPoint(b2Vec2 point, Visit&& visit);

private:
    struct Entry {
        ColliderOutline local;   // in its body's frame
        ColliderOutline placed;  // in the world
        b2Transform pose;        // its body's frame
        Membership membership;
        std::uint32_t serial = 0;  // 0: a free entry
        std::int32_t firstPair = -1;
        std::uint32_t partnerMark = 0;  // see MarkPartners
        std::uint8_t layer = 0;
        bool trigger = false;
        bool enabled = false;
        bool moved = false;
    };
    // Touching pairs form two linked lists, one through each collider's entry, as Box2D's contact edges.
    struct Pair {
        std::uint32_t slot[2];
        std::int32_t next[2];
        std::int32_t previous[2];
        std::uint32_t checkedAt = 0;
    };
    class NewPairQuery;

    void NoteMoved(std::uint32_t slot);
    bool MayMeet(const Entry& a, const Entry& b) const;
    static int GroupOf(const Entry& entry);
    static SpatialGrid::Groups GroupsMet(const Entry& entry);
    static bool Touching(const Entry& a, const Entry& b);
    int SideOf(std::int32_t pair, std::uint32_t slot) const { return pairs_[pair].slot[0] == slot ? 0 : 1; }
    /// Marks every collider paired with `slot` with a new mark, which it returns: whether a collider is
    /// paired with it then costs one comparison, not a walk through its pairs, which in a crowd made
    /// finding its new pairs cost the square of its neighbours.
    std::uint32_t MarkPartners(std::uint32_t slot);
    void AddPair(std::uint32_t a, std::uint32_t b);
    void RemovePair(std::int32_t pair);
    void DropEndedPairs(std::uint32_t slot);

    SpatialGrid grid_;
    std::vector<Entry> entries_;
    std::vector<Pair> pairs_;
    std::int32_t freePair_ = -1;  // the free pairs are linked through next[0]
    std::uint32_t partnerMark_ = 0;
    std::vector<Key> moved_;
    std::uint32_t findCount_ = 0;
};

template <class Visit>
void TriggerOverlaps::AtPoint(b2Vec2 point, Visit&& visit) {
    b2AABB box;
    box.lowerBound = box.upperBound = point;
    grid_.Query(box, [&](std::uint32_t slot) {
        const Entry& entry = entries_[slot];
        if (entry.enabled && entry.placed.Contains(point)) visit(slot);
    });
}

}  // namespace henstorm
