#pragma once

#include <functional>
#include <vector>

namespace henstorm {

/// Answers a stand-in has promised for later: each call runs once its delay of real time has passed,
/// from `Advance` on the main thread, as a real SDK delivers its callbacks on the main thread.
class DeferredCalls {
public:
    /// Runs `call` after `seconds` (0 or less: at the next `Advance`).
    void After(double seconds, std::function<void()> call);
    /// Moves time on by `seconds` and runs every call that is due, in the order they fall due. A call may
    /// schedule another; it runs at a later `Advance` at the earliest.
    void Advance(double seconds);
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        double due;
        std::function<void()> call;
    };
    double now_ = 0;
    std::vector<Pending> pending_, due_;
};

}  // namespace henstorm
