#include "platform/engine/Object.h"

#include "platform/engine/SlotVector.h"

namespace henstorm {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Process-wide so that a handle stays unambiguous across worlds created and destroyed by tests.
struct HandleTable {
    SlotVector<Slot> slots;
    HandleTable() { slots.Acquire(); }  // slot 0 stays empty: the null handle

    Handle Acquire(Object* object) {
        std::uint32_t index = slots.Acquire();
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void Release(Handle handle) {
        Slot& slot = slots[handle.index];
        slot.object = nullptr;
        ++slot.generation;
        slots.Release(handle.index);
    }
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() : handle_(Table().Acquire(this)) {}

Object::~Object() { Table().Release(handle_); }

void Object::RenewHandle() {
    Table().Release(handle_);
    handle_ = Table().Acquire(this);
}

Object* Object::Resolve(Handle handle) {
    auto& slots = Table().slots;
    if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace henstorm
