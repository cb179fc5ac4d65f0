#include "platform/engine/Object.h"

#include <vector>

namespace henstorm {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Process-wide so that a handle stays unambiguous across worlds created and destroyed by tests.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
    std::vector<std::uint32_t> freeSlots;

    Handle Acquire(Object* object) {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void Release(Handle handle) {
        Slot& slot = slots[handle.index];
        slot.object = nullptr;
        ++slot.generation;
        freeSlots.push_back(handle.index);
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
