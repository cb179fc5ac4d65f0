/*
 * Gives each object a table slot on construction and frees it on destruction, so handles can be
 * checked without touching the object.
 */
#include "platform/engine/Object.h"

namespace henstorm {
namespace {

Handle Acquire(Object* object) {
    SlotVector<detail::HandleSlot>& slots = detail::handleSlots;
    if (slots.size() == 0) slots.Acquire();  // the null handle's slot
    const std::uint32_t index = slots.Acquire();
    slots[index].object = object;
    return {index, slots[index].generation};
}

void Release(Handle handle) {
    detail::HandleSlot& slot = detail::handleSlots[handle.index];
    slot.object = nullptr;
    // Makes old handles stale: one holding generation 1 no longer matches once the slot holds 2,
    // even after reuse.
    ++slot.generation;
    detail::handleSlots.Release(handle.index);
}

}  // namespace

Object::Object() : handle_(Acquire(this)) {}

Object::~Object() { Release(handle_); }

void Object::RenewHandle() {
    Release(handle_);
    handle_ = Acquire(this);
}

}  // namespace henstorm
