#pragma once

#include <string>

namespace henstorm {

/// The system toast of the native dialog plugin: a short message over everything, gone by itself.
/// Main thread.
class NativeToast {
public:
    virtual ~NativeToast() = default;
    /// Shows `message` for a short (about 2 s) or long (about 3.5 s) time, replacing one showing.
    virtual void Show(const std::string& message, bool shortDuration) = 0;
    /// Moves the toast's clock on by `seconds` of real time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace henstorm
