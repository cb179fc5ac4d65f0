#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

namespace henstorm {

/// A uniform grid over the plane holding numbered boxes (the slots of their owner) in the cells they
/// touch. Cells are hashed into buckets, so the plane has no edge. Finding the boxes near a box costs the
/// same however many there are elsewhere, which a tree cannot offer: its queries deepen as it grows.
/// A box spanning more than `kMaxCells` cells is kept in a list that every query reads. Each box belongs
/// to a group, kept beside its slot in the buckets, so a query may pass over whole groups without reading
/// their boxes. Steady state allocates nothing; the buckets grow with the cells entered. Main thread.
class SpatialGrid {
public:
    static constexpr int kMaxCells = 256;
    /// Bit g stands for group g.
    using Groups = std::uint64_t;
    static constexpr int kGroups = 64;
    static constexpr Groups kAllGroups = ~Groups{0};

    /// `cellSize` in world units, about the size of the common boxes.
    explicit SpatialGrid(float cellSize);

    /// Adds the box of a slot that holds none, in a group below `kGroups`.
    void Insert(std::uint32_t slot, const b2AABB& box, int group = 0);
    /// Moves a slot's box; it changes buckets only when it enters or leaves a cell.
    void Move(std::uint32_t slot, const b2AABB& box);
    void Remove(std::uint32_t slot);
    void SetGroup(std::uint32_t slot, int group);

    /// Calls `visit(slot)` once for every box overlapping `box`, in an order fixed by the calls so far.
    /// `visit` must not change the grid.
    template <class Visit>
    void Query(const b2AABB& box, Visit&& visit);
    /// The same for the box of `slot` (which is visited too), with the cells its last move found, for the
    /// boxes of `groups` only: the others are passed over in the same order, so the order of those
    /// visited is as without the mask.
    template <class Visit>
    void QueryAround(std::uint32_t slot, Groups groups, Visit&& visit);

private:
    struct Cells {
        std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty for an oversized box
        bool oversized = false;
    };
    struct Slot {
        b2AABB box;
        Cells cells;
        std::uint32_t seen = 0;  // the query that last visited it
        std::uint8_t group = 0;
    };
    struct Member {
        std::uint32_t slot;
        std::uint8_t group;
    };
    using Bucket = std::vector<Member>;

    // Inline, as every move and every query asks them.
    Cells CellsOf(const b2AABB& box) const;
    Bucket& BucketAt(std::int32_t x, std::int32_t y);
    static std::int32_t Floor(float value);
    template <class Visit>
    void Walk(const b2AABB& box, Cells cells, Groups groups, Visit&& visit);
    void Enter(std::uint32_t slot, const Cells& cells);
    void Leave(std::uint32_t slot, const Cells& cells);
    /// Calls `change(bucket)` for each bucket a box in these cells is kept in.
    template <class Change>
    void InEachBucket(const Cells& cells, Change&& change);
    static Bucket::iterator Find(Bucket& bucket, std::uint32_t slot);
    void GrowBuckets();
    static std::size_t Count(const Cells& cells);

    float inverseCellSize_;
    std::vector<Slot> slots_;
    std::vector<Bucket> buckets_;  // a power of two of them
    Bucket oversized_;
    std::size_t memberships_ = 0;  // cells entered, summed over the boxes: buckets stay twice as many
    std::uint32_t query_ = 0;
};

inline std::int32_t SpatialGrid::Floor(float value) {
    const auto truncated = static_cast<std::int32_t>(value);
    return value < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

inline SpatialGrid::Cells SpatialGrid::CellsOf(const b2AABB& box) const {
    // Cell numbers stay well inside an int; a box further out than this is kept as an oversized one.
    constexpr float kFarthestCell = 1e9f;
    const float x0 = box.lowerBound.x * inverseCellSize_, y0 = box.lowerBound.y * inverseCellSize_;
    const float x1 = box.upperBound.x * inverseCellSize_, y1 = box.upperBound.y * inverseCellSize_;
    // Written so that NaN fails too.
    const bool near = x0 > -kFarthestCell && y0 > -kFarthestCell && x1 < kFarthestCell && y1 < kFarthestCell;
    // Less than 15 cells wide and high: at most 16 × 16 cells, never oversized (the common case).
    if (near && x1 - x0 < 15 && y1 - y0 < 15) return {Floor(x0), Floor(y0), Floor(x1), Floor(y1)};
    if (!near || (x1 - x0 + 1) * (y1 - y0 + 1) > 4 * kMaxCells) return {.oversized = true};
    const Cells cells{Floor(x0), Floor(y0), Floor(x1), Floor(y1)};
    if ((cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1) > kMaxCells) return {.oversized = true};
    return cells;
}

inline SpatialGrid::Bucket& SpatialGrid::BucketAt(std::int32_t x, std::int32_t y) {
    const auto hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return buckets_[hash & (buckets_.size() - 1)];
}

template <class Visit>
void SpatialGrid::Query(const b2AABB& box, Visit&& visit) {
    Walk(box, CellsOf(box), kAllGroups, visit);
}

template <class Visit>
void SpatialGrid::QueryAround(std::uint32_t slot, Groups groups, Visit&& visit) {
    Walk(slots_[slot].box, slots_[slot].cells, groups, visit);
}

template <class Visit>
void SpatialGrid::Walk(const b2AABB& box, const Cells cells, const Groups groups, Visit&& visit) {
    if (++query_ == 0) {  // wrapped: no slot may look seen by this query
        for (Slot& slot : slots_) slot.seen = 0;
        query_ = 1;
    }
    // Local copies: `visit` may write memory the compiler cannot tell from the grid's, which would have
    // it reload the box, the query number and the slots for every candidate.
    const b2AABB area = box;
    const std::uint32_t query = query_;
    Slot* const slots = slots_.data();
    auto offer = [&](std::uint32_t slot) {
        Slot& entry = slots[slot];
        if (entry.seen == query) return;
        entry.seen = query;
        if (b2TestOverlap(entry.box, area)) visit(slot);
    };
    // The group is tested from the bucket, before the slot's memory (elsewhere) is touched.
    auto offerMember = [&](const Member& member) {
        if ((groups >> member.group) & 1u) offer(member.slot);
    };
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x)
            for (const Member& member : BucketAt(x, y)) offerMember(member);
    if (cells.oversized) {
        // The query box itself is too large to walk cell by cell: every box is a candidate.
        for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
            const Slot& entry = slots[slot];
            if (entry.cells.oversized || entry.cells.x1 >= entry.cells.x0) offerMember({slot, entry.group});
        }
        return;
    }
    for (const Member& member : oversized_) offerMember(member);
}

}  // namespace henstorm
