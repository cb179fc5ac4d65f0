#pragma once

namespace henstorm {

/// Where the configuration in force came from.
enum class ConfigSource {
    /// Not settled yet (a request may be in flight).
    Pending,
    /// The configured address answered with a text that was accepted.
    Remote,
    /// The text built into the application.
    BuiltIn,
    /// The values set in the start-up scene: offline, or no text was accepted.
    Scene,
};

/// "pending", "remote", "builtin" or "scene".
const char* ConfigSourceName(ConfigSource source);

}  // namespace henstorm
