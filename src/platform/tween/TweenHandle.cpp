/*
 * Locks the weak table pointer for each call, keeping the table alive through it, and passes on
 * the handle's index and generation.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenTable.h"

namespace henstorm {

void TweenHandle::Kill() {
    if (auto table = table_.lock()) table->Kill(index_, generation_);
}

void TweenHandle::Complete() {
    if (auto table = table_.lock()) table->Complete(index_, generation_);
}

bool TweenHandle::IsActive() const {
    auto table = table_.lock();
    return table && table->IsActive(index_, generation_);
}

}  // namespace henstorm
