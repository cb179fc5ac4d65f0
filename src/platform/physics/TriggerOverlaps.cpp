/*
 * Tracks which colliders touch and reports the pairs that began to. Add, Place, Reshape,
 * SetEnabled and SetLayer change a collider's entry and put it on the moved list; new pairs are
 * reported by Find alone. Find drops the pairs of moved colliders that have parted, then queries
 * the grid around each for new ones. Pairs live in one array and are linked by index into a list
 * for each of their two colliders, with -1 as the end.
 */
#include "platform/physics/TriggerOverlaps.h"

#include "platform/engine/Layers.h"

namespace henstorm {

// Reports, for one moved collider, the colliders it began to touch.
class TriggerOverlaps::NewPairQuery {
public:
    NewPairQuery(TriggerOverlaps& self, std::vector<Begun>& begun) : self_(self), begun_(begun) {}

    // Marking the partners first lets Offer tell a known pair by one comparison instead of a walk
    // through the list.
    void Run(Key moved) {
        moved_ = moved;
        partner_ = self_.MarkPartners(moved.slot);
        self_.grid_.QueryAround(moved.slot, self_.GroupsMet(self_.entries_[moved.slot]),
                                [this](std::uint32_t other) { Offer(other); });
    }

private:
    void Offer(std::uint32_t other) {
        if (other == moved_.slot) return;
        const Entry& a = self_.entries_[moved_.slot];
        const Entry& b = self_.entries_[other];
        if (b.partnerMark == partner_ || !self_.MayMeet(a, b) || !Touching(a, b)) return;
        self_.AddPair(moved_.slot, other);
        begun_.push_back({moved_, {other, b.serial}});
    }

    TriggerOverlaps& self_;
    std::vector<Begun>& begun_;
    Key moved_;
    std::uint32_t partner_ = 0;  // the mark of the moved collider's partners
};

// Resetting the entry also forgets its pairs and its moved flag, so the slot must be free. The new
// key is then queued even if an older key for the same slot still waits, which Find skips by its
// serial.
void TriggerOverlaps::Add(Key key, const Definition& definition) {
    if (key.slot >= entries_.size()) entries_.resize(key.slot + 1);
    Entry& entry = entries_[key.slot];
    entry = {};
    entry.local = ColliderOutline::Of(*definition.shape);
    entry.pose = definition.pose;
    entry.placed = entry.local.Placed(definition.pose);
    entry.membership = definition.membership;
    entry.serial = key.serial;
    entry.trigger = definition.trigger;
    entry.layer = static_cast<std::uint8_t>(definition.layer);
    entry.enabled = definition.enabled;
    grid_.Insert(key.slot, entry.placed.bounds, GroupOf(entry));
    NoteMoved(key.slot);
}

// Pairs are unlinked while the entry still holds the head of its list; each RemovePair moves
// firstPair on, which ends the loop.
void TriggerOverlaps::Remove(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    while (entry.firstPair != -1) RemovePair(entry.firstPair);
    grid_.Remove(slot);
    entry = {};
}

void TriggerOverlaps::Place(std::uint32_t slot, const b2Transform& pose) {
    Entry& entry = entries_[slot];
    entry.pose = pose;
    entry.placed = entry.local.Placed(pose);
    grid_.Move(slot, entry.placed.bounds);
    NoteMoved(slot);
}

void TriggerOverlaps::Reshape(std::uint32_t slot, const b2Shape& shape) {
    entries_[slot].local = ColliderOutline::Of(shape);
    Place(slot, entries_[slot].pose);
}

// A switched-off collider stays in the grid and keeps its pairs until the next Find, where
// Touching fails for it.
void TriggerOverlaps::SetEnabled(std::uint32_t slot, bool enabled) {
    if (entries_[slot].enabled == enabled) return;
    entries_[slot].enabled = enabled;
    NoteMoved(slot);
}

void TriggerOverlaps::SetLayer(std::uint32_t slot, int layer) {
    entries_[slot].layer = static_cast<std::uint8_t>(layer);
    grid_.SetGroup(slot, GroupOf(entries_[slot]));
    // Find tests known pairs for touch only, so those the new layer forbids must go here.
    for (std::int32_t index = entries_[slot].firstPair; index != -1;) {
        const Pair& pair = pairs_[index];
        const std::int32_t next = pair.next[SideOf(index, slot)];
        if (!MayMeet(entries_[pair.slot[0]], entries_[pair.slot[1]])) RemovePair(index);
        index = next;
    }
    // Queued though it has not moved, since the new layer may meet colliders it already overlaps.
    NoteMoved(slot);
}

void TriggerOverlaps::NoteMoved(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    if (entry.moved) return;
    entry.moved = true;
    moved_.push_back({slot, entry.serial});
}

bool TriggerOverlaps::MayMeet(const Entry& a, const Entry& b) const {
    if (!a.trigger && !b.trigger) return false;
    if (!Layers::Meet(a.layer, b.layer)) return false;
    if (a.membership.object == b.membership.object) return false;
    // Two colliders without a rigidbody compare equal here, so the first test is what lets them
    // meet.
    return !a.membership.rigidbody || a.membership.rigidbody != b.membership.rigidbody;
}

static_assert(2 * Layers::kMaxLayers <= SpatialGrid::kGroups);

// A collider's group in the grid: its layer, among the triggers or the solid ones.
int TriggerOverlaps::GroupOf(const Entry& entry) {
    return entry.layer + (entry.trigger ? Layers::kMaxLayers : 0);
}

// The groups whose colliders pass `MayMeet`'s layer and trigger tests with `entry`: the layers it meets,
// among the triggers, and among the solid ones too if it is a trigger itself.
SpatialGrid::Groups TriggerOverlaps::GroupsMet(const Entry& entry) {
    const SpatialGrid::Groups layers = Layers::MeetsOf(entry.layer);
    return layers << Layers::kMaxLayers | (entry.trigger ? layers : 0);
}

bool TriggerOverlaps::Touching(const Entry& a, const Entry& b) {
    return a.enabled && b.enabled && Overlap(a.placed, b.placed);
}

std::uint32_t TriggerOverlaps::MarkPartners(std::uint32_t slot) {
    if (++partnerMark_ == 0) {  // wrapped: no entry may look marked by this round
        for (Entry& entry : entries_) entry.partnerMark = 0;
        partnerMark_ = 1;
    }
    for (std::int32_t pair = entries_[slot].firstPair; pair != -1;) {
        const int side = SideOf(pair, slot);
        entries_[pairs_[pair].slot[1 - side]].partnerMark = partnerMark_;
        pair = pairs_[pair].next[side];
    }
    return partnerMark_;
}

// Puts the pair at the head of both colliders' lists; side 0 of next and previous belongs to the
// list of a, side 1 to that of b. If a's list starts at pair 9 and b's is empty, next becomes {9,
// -1} and pair 9 gets the new index as its previous on a's side.
void TriggerOverlaps::AddPair(std::uint32_t a, std::uint32_t b) {
    std::int32_t index = freePair_;
    if (index == -1) {
        index = static_cast<std::int32_t>(pairs_.size());
        pairs_.emplace_back();
    } else {
        freePair_ = pairs_[index].next[0];
    }
    Pair& pair = pairs_[index];
    pair = {{a, b}, {entries_[a].firstPair, entries_[b].firstPair}, {-1, -1}, findCount_};
    for (int side = 0; side < 2; ++side) {
        const std::int32_t head = pair.next[side];
        if (head != -1) pairs_[head].previous[SideOf(head, pair.slot[side])] = index;
        entries_[pair.slot[side]].firstPair = index;
    }
}

void TriggerOverlaps::RemovePair(std::int32_t index) {
    Pair& pair = pairs_[index];
    for (int side = 0; side < 2; ++side) {
        const std::uint32_t slot = pair.slot[side];
        if (pair.previous[side] != -1)
            pairs_[pair.previous[side]].next[SideOf(pair.previous[side], slot)] = pair.next[side];
        else
            entries_[slot].firstPair = pair.next[side];
        if (pair.next[side] != -1) pairs_[pair.next[side]].previous[SideOf(pair.next[side], slot)] = pair.previous[side];
    }
    // From here next[0] belongs to the free list, so a caller walking a collider's list must fetch
    // the successor before removing.
    pair.next[0] = freePair_;
    freePair_ = index;
}

void TriggerOverlaps::DropEndedPairs(std::uint32_t slot) {
    for (std::int32_t index = entries_[slot].firstPair; index != -1;) {
        Pair& pair = pairs_[index];
        const std::int32_t next = pair.next[SideOf(index, slot)];
        // A pair of two moved colliders is in both their lists; the stamp has its shapes tested
        // once per Find.
        if (pair.checkedAt != findCount_) {
            pair.checkedAt = findCount_;
            if (!Touching(entries_[pair.slot[0]], entries_[pair.slot[1]])) RemovePair(index);
        }
        index = next;
    }
}

// Only the state at the call counts: a pair that moved apart and together again since the last
// Find was kept all along and is not reported.
void TriggerOverlaps::Find(std::vector<Begun>& begun) {
    ++findCount_;
    auto current = [this](Key key) { return entries_[key.slot].serial == key.serial; };
    for (const Key key : moved_)
        if (current(key)) DropEndedPairs(key.slot);
    NewPairQuery query(*this, begun);
    // If both colliders of a new pair moved, the first run adds it and the second finds it marked,
    // so it is reported once.
    for (const Key key : moved_)
        if (current(key) && entries_[key.slot].enabled) query.Run(key);
    for (const Key key : moved_)
        if (current(key)) entries_[key.slot].moved = false;
    moved_.clear();
}

}  // namespace henstorm
