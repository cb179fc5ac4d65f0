#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SlotVector.h"

namespace henstorm {

class Behaviour;

/// Runs the world's routines: owns their coroutine frames and resumes them at the frame phases
/// their waits name. Routines stop with their owner; stopping a running routine takes effect at
/// its next suspension.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) { slots_.Acquire(); }  // slot 0: no routine
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine, runs its first step now and returns its handle (empty once it has ended).
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t activeCount() const { return activeCount_; }

    /// Frame phases (see the world's frame order).
    void ResumeAfterFixedStep() { ResumePass(Phase::Fixed); }
    void ResumeFrameWaits() { ResumePass(Phase::Frame); }
    void ResumeEndOfFrame() { ResumePass(Phase::EndOfFrame); }

    /// Called by the waits when a routine suspends.
    void Suspend(std::uint32_t slot, std::coroutine_handle<> resumeAt, WaitKind kind, double seconds,
                 bool (*predicate)(const void*), const void* predicateState);
    /// Called when a routine throws: logged, and the chain stops.
    void Fail(std::uint32_t slot);

    /// The scheduler of the current world.
    static RoutineScheduler* Current();

private:
    enum class Phase { Fixed, Frame, EndOfFrame };
    struct Slot {
        std::uint32_t generation = 1;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
        WaitKind kind = WaitKind::None;
        std::coroutine_handle<> root;
        std::coroutine_handle<> resumeAt;
        Behaviour* owner = nullptr;
        double due = 0;
        std::uint64_t frame = 0;
        std::uint64_t tick = 0;
        bool (*predicate)(const void*) = nullptr;
        const void* predicateState = nullptr;
        std::uint32_t ownerPrev = 0, ownerNext = 0;
    };

    void Run(std::uint32_t index);
    void ResumePass(Phase phase);
    bool IsDue(const Slot& slot, Phase phase) const;
    void Free(std::uint32_t index);

    const Clock& clock_;
    SlotVector<Slot> slots_;
    std::vector<RoutineHandle> order_;  // started order; stale entries are dropped after a pass
    std::uint64_t tick_ = 0;
    std::size_t activeCount_ = 0;
    bool orderHasHoles_ = false;
};

}  // namespace henstorm
