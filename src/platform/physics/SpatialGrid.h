#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <vector>

namespace henstorm {

/// A uniform grid over the plane holding numbered boxes (the slots of their owner) in the cells they
/// touch. Cells are hashed into buckets, so the plane has no edge. Finding the boxes near a box costs the
/// same however many there are elsewhere, which a tree cannot offer: its queries deepen as it grows.
/// A box spanning more than `kMaxCells` cells is kept in a list that every query reads. Steady state
/// allocates nothing; the buckets grow with the cells entered. Main thread.
class SpatialGrid {
public:
    static constexpr int kMaxCells = 256;

    /// `cellSize` in world units, about the size of the common boxes.
    explicit SpatialGrid(float cellSize);

    /// Adds the box of a slot that holds none.
    void Insert(std::uint32_t slot, const b2AABB& box);
    /// Moves a slot's box; it changes buckets only when it enters or leaves a cell.
    void Move(std::uint32_t slot, const b2AABB& box);
    void Remove(std::uint32_t slot);

    /// Calls `visit(slot)` once for every box overlapping `box`, in an order fixed by the calls so far.
    /// `visit` must not change the grid.
    template <class Visit>
    void Query(const b2AABB& box, Visit&& visit);

private:
    struct Cells {
        std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty for an oversized box
        bool oversized = false;
    };
    struct Slot {
        b2AABB box;
        Cells cells;
        std::uint32_t seen = 0;  // the query that last visited it
    };

    Cells CellsOf(const b2AABB& box) const;
    std::vector<std::uint32_t>& Bucket(std::int32_t x, std::int32_t y);
    void Enter(std::uint32_t slot, const Cells& cells);
    void Leave(std::uint32_t slot, const Cells& cells);
    void GrowBuckets();
    static std::size_t Count(const Cells& cells);

    float inverseCellSize_;
    std::vector<Slot> slots_;
    std::vector<std::vector<std::uint32_t>> buckets_;  // a power of two of them
    std::vector<std::uint32_t> oversized_;
    std::size_t memberships_ = 0;  // cells entered, summed over the boxes: buckets stay twice as many
    std::uint32_t query_ = 0;
};

template <class Visit>
void SpatialGrid::Query(const b2AABB& box, Visit&& visit) {
    if (++query_ == 0) {  // wrapped: no slot may look seen by this query
        for (Slot& slot : slots_) slot.seen = 0;
        query_ = 1;
    }
    auto offer = [&](std::uint32_t slot) {
        Slot& entry = slots_[slot];
        if (entry.seen == query_) return;
        entry.seen = query_;
        if (b2TestOverlap(entry.box, box)) visit(slot);
    };
    const Cells cells = CellsOf(box);
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x)
            for (const std::uint32_t slot : Bucket(x, y)) offer(slot);
    if (cells.oversized) {
        // The query box itself is too large to walk cell by cell: every box is a candidate.
        for (std::uint32_t slot = 0; slot < slots_.size(); ++slot)
            if (slots_[slot].cells.oversized || slots_[slot].cells.x1 >= slots_[slot].cells.x0) offer(slot);
        return;
    }
    for (const std::uint32_t slot : oversized_) offer(slot);
}

}  // namespace henstorm
