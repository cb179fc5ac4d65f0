#pragma once

#include <memory>

#include "platform/engine/ClassStatics.h"

namespace henstorm {

/// A plain single instance made with T's default constructor on the first read of `instance()`. Each
/// test starts without one. Main thread.
template <class T>
class ManualSingleton {
public:
    static T& instance() {
        auto& held = Held();
        if (!held) held = std::make_unique<T>();
        return *held;
    }

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> held;
        [[maybe_unused]] static const bool reset = ClassStatics::Register([] { Held().reset(); });
        return held;
    }
};

}  // namespace henstorm
