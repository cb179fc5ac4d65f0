#pragma once

#include <string>

namespace henstorm {

/// The device the game runs on. Main thread.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    /// The device's model name ("Pixel 7", "Linux desktop").
    virtual const std::string& model() const = 0;
    /// The operating system and its version.
    virtual const std::string& systemVersion() const = 0;
    /// The system language in English ("English", "French", ...).
    virtual const std::string& language() const = 0;
    /// An identifier unique to this device, the same on every run.
    virtual const std::string& uniqueIdentifier() const = 0;
};

}  // namespace henstorm
