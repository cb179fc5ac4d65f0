#pragma once

#include <cstdint>

#include "platform/engine/SlotVector.h"

namespace henstorm {

/// Identity of a live engine object: a slot in the process-wide table and the slot's generation.
/// A handle whose generation no longer matches reads as empty.
struct Handle {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

class Object;

namespace detail {

struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Process-wide so that a handle stays unambiguous across worlds created and destroyed by tests.
// Constant-initialised, so it is there before any object is made and outlives them all. Slot 0
// stays empty: the null handle.
inline constinit SlotVector<HandleSlot> handleSlots;

}  // namespace detail

/// Base of game objects and components: owns a handle slot for as long as it lives.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The current handle; refs taken before a `RenewHandle` read as empty.
    Handle handle() const { return handle_; }

    /// Resolves a handle to the live object, or nullptr once it is gone. Main thread. Inline: refs
    /// are resolved many times a frame.
    static Object* Resolve(Handle handle) {
        const SlotVector<detail::HandleSlot>& slots = detail::handleSlots;
        if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
        const detail::HandleSlot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

protected:
    Object();
    virtual ~Object();
    /// Gives the object a fresh identity, so every earlier reference reads as empty (pool reuse).
    void RenewHandle();

private:
    friend class ObjectPool;  // a pooled instance starts each life with fresh handles

    Handle handle_;
};

}  // namespace henstorm
