#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

namespace henstorm {

/// A handler of the listener bus: an operation on a target (or a free function) that takes one value
/// of any type. Two actions are equal when they name the same target and operation, so attaching the
/// same handler twice keeps one.
class ListenerAction {
public:
    using Value = const std::any&;

    template <class C>
    static ListenerAction Of(C* target, void (C::*operation)(Value)) {
        ListenerAction action(target, typeid(operation),
                              [target, operation](Value v) { (target->*operation)(v); });
        static_assert(sizeof(operation) <= sizeof(action.operation_));
        std::memcpy(action.operation_.data(), &operation, sizeof(operation));
        return action;
    }
    static ListenerAction Of(void (*function)(Value)) {
        ListenerAction action(nullptr, typeid(function), function);
        std::memcpy(action.operation_.data(), &function, sizeof(function));
        return action;
    }

    bool operator==(const ListenerAction& other) const {
        return target_ == other.target_ && operationType_ == other.operationType_ &&
               operation_ == other.operation_;
    }
    void operator()(Value value) const { call_(value); }

private:
    ListenerAction(const void* target, std::type_index type, std::function<void(Value)> call)
        : target_(target), operationType_(type), call_(std::move(call)) {}

    const void* target_;
    std::type_index operationType_;
    std::array<unsigned char, 2 * sizeof(void*)> operation_{};
    std::function<void(Value)> call_;
};

}  // namespace henstorm
