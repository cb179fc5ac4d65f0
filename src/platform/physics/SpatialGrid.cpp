#include "platform/physics/SpatialGrid.h"

#include <algorithm>

namespace henstorm {
namespace {

constexpr std::size_t kMinBuckets = 256;

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : inverseCellSize_(1.0f / cellSize), buckets_(kMinBuckets) {}

void SpatialGrid::Enter(std::uint32_t slot, const Cells& cells) {
    if (cells.oversized) {
        oversized_.push_back(slot);
        return;
    }
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x) Bucket(x, y).push_back(slot);
    memberships_ += Count(cells);
}

void SpatialGrid::Leave(std::uint32_t slot, const Cells& cells) {
    auto drop = [slot](std::vector<std::uint32_t>& list) {
        // Order is kept, so queries stay in an order fixed by the calls made.
        list.erase(std::find(list.begin(), list.end(), slot));
    };
    if (cells.oversized) {
        drop(oversized_);
        return;
    }
    for (std::int32_t y = cells.y0; y <= cells.y1; ++y)
        for (std::int32_t x = cells.x0; x <= cells.x1; ++x) drop(Bucket(x, y));
    memberships_ -= Count(cells);
}

std::size_t SpatialGrid::Count(const Cells& cells) {
    return cells.oversized ? 0 : static_cast<std::size_t>((cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1));
}

void SpatialGrid::Insert(std::uint32_t slot, const b2AABB& box) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    Slot& entry = slots_[slot];
    entry.box = box;
    entry.cells = CellsOf(box);
    Enter(slot, entry.cells);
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

void SpatialGrid::GrowBuckets() {
    for (auto& bucket : buckets_) bucket.clear();
    oversized_.clear();
    memberships_ = 0;
    buckets_.resize(buckets_.size() * 2);
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        const Cells& cells = slots_[slot].cells;
        if (cells.oversized || cells.x1 >= cells.x0) Enter(slot, cells);
    }
}

}  // namespace henstorm
