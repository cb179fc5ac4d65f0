#pragma once

#include <functional>

namespace henstorm {

/// The registry of class-level state (single instances, class-level counters and events) that a fresh
/// run starts without. Each owner registers how to put its state back, once, from a static initialiser;
/// the test runner calls `ResetAll` before every test so no test sees another's leftovers. Main thread.
class ClassStatics {
public:
    /// Adds a reset; returns true (for the static initialiser). Resets run in registration order.
    static bool Register(std::function<void()> reset);
    /// Runs every registered reset.
    static void ResetAll();
};

}  // namespace henstorm

/// Registers the reset of a class's statics, in its .cpp at namespace scope:
/// `HENSTORM_CLASS_STATICS(PlayScenes, [] { PlayScenes::CheckPaused = 0; })`.
#define HENSTORM_CLASS_STATICS(Owner, ...)                                                                \
    namespace {                                                                                           \
    [[maybe_unused]] const bool henstormStatics##Owner = ::henstorm::ClassStatics::Register(__VA_ARGS__); \
    }
