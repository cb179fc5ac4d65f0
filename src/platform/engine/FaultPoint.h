#pragma once

#include <string_view>

namespace henstorm {

/// Named places where a crash test can have the program die on the spot: with HENSTORM_FAULT=NAME in the
/// environment, reaching the point NAME kills the process with SIGKILL, without clean-up or a last
/// commit, as a power cut or the system's task killer would. Without the variable a point costs an
/// environment look-up, so points sit on rare paths (a purchase), never in the frame loop. Any thread.
class FaultPoint {
public:
    /// The environment variable that names the point to die at.
    static constexpr const char* kVariable = "HENSTORM_FAULT";

    /// Dies here when the environment names `name`.
    static void Reach(std::string_view name);
};

}  // namespace henstorm
