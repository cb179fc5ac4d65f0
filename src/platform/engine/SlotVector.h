#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace henstorm {

/// A vector whose released slots are handed out again before it grows, so indices stay stable and
/// steady-state use does not allocate. The caller resets a slot's contents. Main thread.
template <class Slot>
class SlotVector {
public:
    /// The index of a free slot: a released one if any, else a new default-made one at the end.
    std::uint32_t Acquire() {
        if (!released_.empty()) {
            std::uint32_t index = released_.back();
            released_.pop_back();
            return index;
        }
        slots_.emplace_back();
        return static_cast<std::uint32_t>(slots_.size() - 1);
    }
    /// Marks a slot free for a later `Acquire`; its contents stay until then.
    void Release(std::uint32_t index) { released_.push_back(index); }
    void Reserve(std::size_t count) {
        slots_.reserve(count);
        released_.reserve(count);
    }

    Slot& operator[](std::uint32_t index) { return slots_[index]; }
    const Slot& operator[](std::uint32_t index) const { return slots_[index]; }
    std::size_t size() const { return slots_.size(); }
    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> released_;
};

}  // namespace henstorm
