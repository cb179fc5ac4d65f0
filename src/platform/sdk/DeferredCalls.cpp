/*
 * Keeps a clock that moves only in Advance. Due entries leave pending_ before any of them runs, so
 * a call may use After without disturbing the loop.
 */
#include "platform/sdk/DeferredCalls.h"

#include <algorithm>

namespace henstorm {

void DeferredCalls::After(double seconds, std::function<void()> call) {
    pending_.push_back({now_ + std::max(0.0, seconds), std::move(call)});
}

void DeferredCalls::Advance(double seconds) {
    now_ += std::max(0.0, seconds);
    due_.clear();
    std::erase_if(pending_, [this](Pending& p) {
        if (p.due > now_) return false;
        due_.push_back(std::move(p));
        return true;
    });
    // Stable, so calls due at the same moment keep their order in due_.
    std::stable_sort(due_.begin(), due_.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (auto& p : due_) p.call();  // calls scheduled now went into pending_, not due_
    due_.clear();
}

}  // namespace henstorm
