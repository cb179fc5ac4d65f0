#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace henstorm {

class RoutineScheduler;

/// Identifies a started routine; stopping a finished one does nothing.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
};

/// What a suspended routine waits for.
enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedStep,
    Until,
    Child
};

/// The return type of a routine: a C++20 coroutine that awaits the engine's waits.
/// Started with `Behaviour::StartRoutine`, or awaited from another routine (`co_await Child()`).
class Routine {
public:
    struct promise_type {
        std::uint32_t slot = 0;                // scheduler slot of the whole chain
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    if (auto next = h.promise().continuation) return next;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();

        // Frames come from a free-list allocator so routines started every frame do not hit the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().slot = parent.promise().slot;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
/// Registers the suspension of routine chain `slot` at `resumeAt` with the current scheduler.
void SuspendRoutine(std::uint32_t slot, std::coroutine_handle<> resumeAt, WaitKind kind, double seconds,
                    bool (*predicate)(const void*), const void* predicateState);
}  // namespace detail

/// Base of the simple waits: suspends with one kind and an optional duration.
template <WaitKind Kind>
struct BasicWait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SuspendRoutine(h.promise().slot, h, Kind, seconds, nullptr, nullptr);
    }
    void await_resume() const noexcept {}
};

/// Resumes on the next frame, after `Update`.
struct NextFrame : BasicWait<WaitKind::NextFrame> {};
/// Resumes once `seconds` of game time have passed (frozen while the time scale is 0).
struct WaitSeconds : BasicWait<WaitKind::Seconds> {
    explicit WaitSeconds(double s) { seconds = s; }
};
/// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitSecondsRealtime : BasicWait<WaitKind::SecondsRealtime> {
    explicit WaitSecondsRealtime(double s) { seconds = s; }
};
/// Resumes after this frame has been rendered.
struct WaitForEndOfFrame : BasicWait<WaitKind::EndOfFrame> {};
/// Resumes after the next fixed step's physics and trigger callbacks.
struct WaitForFixedStep : BasicWait<WaitKind::FixedStep> {};

/// Resumes on the first frame on which `predicate()` is true (checked with the frame waits). Capture by
/// reference: GCC 12 destroys a co_await's temporaries once too often, so a predicate holding a copy of a
/// shared_ptr would drop one reference too many.
template <class Predicate>
struct WaitUntil {
    Predicate predicate;
    explicit WaitUntil(Predicate p) : predicate(std::move(p)) {}
    bool await_ready() { return predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::SuspendRoutine(
            h.promise().slot, h, WaitKind::Until, 0,
            [](const void* self) { return static_cast<const WaitUntil*>(self)->Check(); }, this);
    }
    void await_resume() const noexcept {}
    bool Check() const { return const_cast<Predicate&>(predicate)(); }
};

}  // namespace henstorm
