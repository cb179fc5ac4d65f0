/*
 * Keeps the grid's buckets in step with the boxes as they come, move and go. Insert, Move and
 * Remove update the slot's record and pass its cells to Enter and Leave, which reach the buckets
 * through InEachBucket. The cells stored in a slot must be those it was entered with, as Leave
 * finds its bucket entries through them. When the cells entered outgrow half the bucket count,
 * GrowBuckets rebuilds the buckets from the slots.
 */
#include "platform/physics/SpatialGrid.h"

#include <algorithm>

namespace henstorm {
namespace {

constexpr std::size_t kMinBuckets = 256;

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : inverseCellSize_(1.0f / cellSize), buckets_(kMinBuckets) {}

SpatialGrid::Bucket::iterator SpatialGrid::Find(Bucket& bucket, std::uint32_t slot) {
    return std::find_if(bucket.begin(), bucket.end(), [slot](const Member& member) { return member.slot == slot; });
}

template <class Change>
void SpatialGrid::InEachBucket(const Cells& cells, Change&& change) {
    if (cells.oversized) {
        change(oversized_);
        return;
    }
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x) change(BucketAt(x, y));
}

void SpatialGrid::Enter(std::uint32_t slot, const Cells& cells) {
    const Member member{slot, slots_[slot].group};
    InEachBucket(cells, [member](Bucket& bucket) { bucket.push_back(member); });
    memberships_ += Count(cells);
}

// Cells of one box that hash to the same bucket each put an entry there, and one is erased for
// each. Find must succeed, since its result is erased unchecked.
void SpatialGrid::Leave(std::uint32_t slot, const Cells& cells) {
    // Order is kept, so queries stay in an order fixed by the calls made.
    InEachBucket(cells, [slot](Bucket& bucket) { bucket.erase(Find(bucket, slot)); });
    memberships_ -= Count(cells);
}

// Bounds are inclusive: x 2 to 4 and y 0 to 1 give 3 * 2 = 6 cells.
std::size_t SpatialGrid::Count(const Cells& cells) {
    return cells.oversized ? 0 : static_cast<std::size_t>((cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1));
}

void SpatialGrid::Insert(std::uint32_t slot, const b2AABB& box, int group) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    Slot& entry = slots_[slot];
    entry.box = box;
    entry.cells = CellsOf(box);
    entry.group = static_cast<std::uint8_t>(group);
    Enter(slot, entry.cells);
    // With the first 256 buckets this happens once more than 128 cells are entered.
    if (memberships_ > buckets_.size() / 2) GrowBuckets();
}

void SpatialGrid::Move(std::uint32_t slot, const b2AABB& box) {
    Slot& entry = slots_[slot];
    entry.box = box;
    const Cells cells = CellsOf(box);
    if (cells.oversized == entry.cells.oversized && cells.x0 == entry.cells.x0 && cells.y0 == entry.cells.y0 &&
        cells.x1 == entry.cells.x1 && cells.y1 == entry.cells.y1)
        return;
    Leave(slot, entry.cells);
    entry.cells = cells;
    Enter(slot, cells);
    if (memberships_ > buckets_.size() / 2) GrowBuckets();
}

void SpatialGrid::Remove(std::uint32_t slot) {
    Slot& entry = slots_[slot];
    Leave(slot, entry.cells);
    entry = {};
}

void SpatialGrid::SetGroup(std::uint32_t slot, int group) {
    Slot& entry = slots_[slot];
    entry.group = static_cast<std::uint8_t>(group);
    InEachBucket(entry.cells, [&](Bucket& bucket) { Find(bucket, slot)->group = entry.group; });
}

void SpatialGrid::GrowBuckets() {
    for (auto& bucket : buckets_) bucket.clear();
    oversized_.clear();
    memberships_ = 0;
    // Doubling keeps the count a power of two, which BucketAt's mask needs; the mask changes with
    // it, so the boxes must be entered again.
    buckets_.resize(buckets_.size() * 2);
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        const Cells& cells = slots_[slot].cells;
        // A slot without a box has the default x1 = -1, below x0 = 0, and is skipped.
        if (cells.oversized || cells.x1 >= cells.x0) Enter(slot, cells);
    }
}

}  // namespace henstorm
