#pragma once

#include <cstdint>
#include <memory>

namespace henstorm {

class TweenTable;

/// Refers to one tween or delayed call. Cheap to copy; stays safe after the tween ends or its world
/// goes (it then reads as inactive). A default handle refers to nothing. Main thread.
class TweenHandle {
public:
    TweenHandle() = default;

    /// Stops the tween where it is, without its completion callback. Nothing happens if it has ended.
    void Kill();
    /// Ends the tween at its end value and runs its completion callback. Nothing happens if it has ended.
    void Complete();
    /// True until the tween completes or is killed (or its transform's object goes).
    bool IsActive() const;

private:
    friend class TweenTable;
    TweenHandle(std::weak_ptr<TweenTable> table, std::uint32_t index, std::uint32_t generation)
        : table_(std::move(table)), index_(index), generation_(generation) {}

    std::weak_ptr<TweenTable> table_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace henstorm
