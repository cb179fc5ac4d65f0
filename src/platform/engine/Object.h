#pragma once

#include <cstdint>

namespace henstorm {

/// Identity of a live engine object: a slot in the process-wide table and the slot's generation.
/// A handle whose generation no longer matches reads as empty.
struct Handle {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

/// Base of game objects and components: owns a handle slot for as long as it lives.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The current handle; refs taken before a `RenewHandle` read as empty.
    Handle handle() const { return handle_; }

    /// Resolves a handle to the live object, or nullptr once it is gone. Main thread.
    static Object* Resolve(Handle handle);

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
