/*
 * Keeps each started routine in a slot and resumes it when the pass for its phase finds its wait
 * due. A resumed routine runs until a wait calls `Suspend`, which records in the slot where and
 * when to go on; `Run` then keeps or frees the slot. Handles pair a slot with a generation, so a
 * handle to an ended routine matches nothing once the slot is reused. Each owner heads a linked
 * list through the slots, which lets `StopAll` reach its routines without a search.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {

RoutineScheduler* RoutineScheduler::Current() {
    World* world = World::TryCurrent();
    return world ? &world->routines() : nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    // Slot 0 stands for no routine. Destroying the roots is enough, because an awaited child's
    // frame is owned by a `Routine` object inside its parent's frame.
    for (std::uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].inUse && slots_[i].root) slots_[i].root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    std::uint32_t index = slots_.Acquire();
    Slot& slot = slots_[index];
    slot.inUse = true;
    slot.stopRequested = false;
    slot.kind = WaitKind::None;
    slot.root = root;
    slot.resumeAt = root;
    slot.owner = &owner;
    root.promise().slot = index;

    slot.ownerPrev = 0;
    // New routines go to the head of the owner's list, where index 0 marks the end.
    slot.ownerNext = owner.firstRoutine_;
    if (owner.firstRoutine_) slots_[owner.firstRoutine_].ownerPrev = index;
    owner.firstRoutine_ = index;

    RoutineHandle handle{index, slot.generation};
    // Listed before its first step, so routines started by that step come later in the order.
    order_.push_back(handle);
    ++activeCount_;
    Run(index);
    // If the first step ended the routine, `Free` has already raised the generation and the caller
    // gets an empty handle.
    return IsRunning(handle) ? handle : RoutineHandle{};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.slot != 0 && handle.slot < slots_.size() && slots_[handle.slot].inUse &&
           slots_[handle.slot].generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& slot = slots_[handle.slot];
    if (slot.running) {
        // A frame must not be destroyed while it is executing, so `Run` frees it once control
        // comes back.
        slot.stopRequested = true;
        return;
    }
    Free(handle.slot);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    std::uint32_t index = owner.firstRoutine_;
    while (index) {
        // Read before `Stop`, which may free the slot and clear its links.
        std::uint32_t next = slots_[index].ownerNext;
        Stop({index, slots_[index].generation});
        index = next;
    }
}

void RoutineScheduler::Suspend(std::uint32_t index, std::coroutine_handle<> resumeAt, WaitKind kind,
                               double seconds, bool (*predicate)(const void*), const void* predicateState) {
    if (index == 0 || index >= slots_.size() || !slots_[index].inUse) return;
    Slot& slot = slots_[index];
    slot.resumeAt = resumeAt;
    slot.kind = kind;
    slot.frame = clock_.frameCount;
    slot.tick = tick_;
    slot.predicate = predicate;
    slot.predicateState = predicateState;
    // The due time is fixed here: waiting 0.5 at time 10 is due at 10.5.
    if (kind == WaitKind::Seconds) slot.due = clock_.time + seconds;
    if (kind == WaitKind::SecondsRealtime) slot.due = clock_.realtimeSinceStartup + seconds;
}

void RoutineScheduler::Fail(std::uint32_t index) {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception in flight to learn its type, so this must be called while one is
        // being handled, as `unhandled_exception` does.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("routine stopped by an exception: " + what);
    if (index != 0 && index < slots_.size()) slots_[index].stopRequested = true;
}

void RoutineScheduler::Run(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.running = true;
    // Cleared so that a kind still `None` after the resume shows that no wait was registered.
    // Nothing would ever resume such a routine, so it is freed below.
    slot.kind = WaitKind::None;
    slot.resumeAt.resume();
    Slot& after = slots_[index];  // resume may have grown the table
    after.running = false;
    if (after.stopRequested || after.root.done() || after.kind == WaitKind::None) Free(index);
}

bool RoutineScheduler::IsDue(const Slot& slot, Phase phase) const {
    switch (slot.kind) {
        case WaitKind::FixedStep:
            // Each pass raises `tick_` first, so a wait made before the pass is due, and one made
            // during it holds the same tick and stays for a later pass.
            return phase == Phase::Fixed && slot.tick < tick_;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame && slot.tick < tick_;
        case WaitKind::NextFrame:
            return phase == Phase::Frame && slot.frame < clock_.frameCount;
        case WaitKind::Seconds:
            // The frame test makes even a wait of 0 seconds last until a later frame.
            return phase == Phase::Frame && slot.frame < clock_.frameCount && clock_.time >= slot.due;
        case WaitKind::SecondsRealtime:
            return phase == Phase::Frame && slot.frame < clock_.frameCount &&
                   clock_.realtimeSinceStartup >= slot.due;
        case WaitKind::Until:
            // Tested last, so the predicate is called just in frame passes after the frame of the
            // suspension.
            return phase == Phase::Frame && slot.frame < clock_.frameCount &&
                   slot.predicate(slot.predicateState);
        default:
            return false;
    }
}

void RoutineScheduler::ResumePass(Phase phase) {
    ++tick_;
    const std::size_t count = order_.size();  // routines started during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a routine started by `Run` may grow `order_` and move its entries.
        RoutineHandle handle = order_[i];
        if (!IsRunning(handle)) continue;
        if (slots_[handle.slot].running || !IsDue(slots_[handle.slot], phase)) continue;
        Run(handle.slot);
    }
    if (orderHasHoles_) {
        std::erase_if(order_, [this](RoutineHandle h) { return !IsRunning(h); });
        orderHasHoles_ = false;
    }
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.inUse) return;
    std::coroutine_handle<> root = slot.root;
    Behaviour* owner = slot.owner;
    if (slot.ownerPrev)
        slots_[slot.ownerPrev].ownerNext = slot.ownerNext;
    else if (owner)
        owner->firstRoutine_ = slot.ownerNext;
    if (slot.ownerNext) slots_[slot.ownerNext].ownerPrev = slot.ownerPrev;
    std::uint32_t nextGeneration = slot.generation + 1;
    // The slot is reset and released before the frame is destroyed, so destructors in the frame
    // that call the scheduler find this routine already gone.
    slot = Slot{};
    slot.generation = nextGeneration;
    slots_.Release(index);
    orderHasHoles_ = true;  // the stale entry in order_ is dropped by the next pass
    --activeCount_;
    // Destroying the root frame destroys the awaited child frames it holds.
    if (root) root.destroy();
}

}  // namespace henstorm
