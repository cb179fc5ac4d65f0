#pragma once

#include "platform/engine/ClassStatics.h"

namespace henstorm {

/// A plain single instance made with T's default constructor when the class is first used, reached
/// through `instance()`; derive from it (`class Bus : public Singleton<Bus>`). It lives to the end of the
/// program, and each test starts with a freshly constructed one. Main thread.
template <class T>
class Singleton {
public:
    static T& instance() {
        static Holder holder;
        return holder.value;
    }

private:
    struct Holder {
        T value{};
        Holder() {
            ClassStatics::Register([this] { value = T{}; });
        }
    };
};

}  // namespace henstorm
