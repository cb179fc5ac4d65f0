#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SlotVector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace henstorm {

/// The running tweens and delayed calls of one world, in reusable slots whose generation makes old
/// handles read as inactive. Owned (shared, so handles can detect its end) by `TweenRunner`.
class TweenTable : public std::enable_shared_from_this<TweenTable> {
public:
    /// What a new tween does; a tween without a target is a delayed call.
    struct Definition {
        /// The clock reading it starts from: game time, or real time when `unscaled`.
        double start = 0;
        float seconds = 0;
        bool unscaled = false;
        ObjectRef target;  // rotated object, if any
        float fromZ = 0;
        float toZ = 0;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
    };

    /// An empty table with room reserved, so steady play adds no allocations.
    TweenTable();

    /// Starts a tween. One added from a callback during `Advance` is first looked at in the next one.
    TweenHandle Add(Definition definition);
    /// Ends the tween in `index` without its callback, if it is still that generation's.
    void Kill(std::uint32_t index, std::uint32_t generation);
    /// Ends the tween in `index` at once as if its time were up: a rotation takes its end angle and the
    /// completion callback runs. Nothing happens unless it is still that generation's and running.
    void Complete(std::uint32_t index, std::uint32_t generation);
    /// True while the tween in `index` is that generation's, running, and its target (if any) lives.
    bool IsActive(std::uint32_t index, std::uint32_t generation) const;

    /// Brings every tween to the given clock readings; completion callbacks run last for their tween
    /// and may start or kill others.
    void Advance(double time, double unscaledTime);

private:
    struct Slot {
        Definition definition;
        std::uint32_t generation = 1;
        bool active = false;
        bool fresh = false;  // added during the running Advance
    };

    void Free(std::uint32_t index);

    SlotVector<Slot> slots_;
    bool advancing_ = false;
};

}  // namespace henstorm
