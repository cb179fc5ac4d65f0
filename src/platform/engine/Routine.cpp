/*
 * Gives coroutine frames their memory and hands a routine's waits and exceptions to the current
 * world's scheduler. Freed frames go on one list per size class, and the next frame of that class
 * takes the latest one. Without a current world, a wait or an exception is not recorded anywhere.
 */
#include "platform/engine/Routine.h"

#include <array>
#include <new>

#include "platform/engine/RoutineScheduler.h"

namespace henstorm {
namespace {

// Size classes of 64 bytes up to 4 KiB; larger frames go to the heap. Frames are only made and
// freed on the main thread, and a freed block is kept for the next routine of its class.
class FrameAllocator {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 64;

    void* Allocate(std::size_t size) {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        if (FreeBlock* block = free_[c]) {
            free_[c] = block->next;
            return block;
        }
        // Allocates the full class size, not `size`, because any frame of this class may reuse the
        // block later.
        return ::operator new((c + 1) * kGranule);
    }

    void Deallocate(void* p, std::size_t size) {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            ::operator delete(p);
            return;
        }
        // The list link is written into the freed frame itself, so keeping a block needs no
        // further memory.
        auto* block = static_cast<FreeBlock*>(p);
        block->next = free_[c];
        free_[c] = block;
    }

    ~FrameAllocator() {
        for (FreeBlock* head : free_) {
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // Rounds up to whole granules, counted from 0: 100 bytes give class 1, a 128-byte block, and
    // 4096 give class 63, the last one kept.
    static std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    std::array<FreeBlock*, kClasses> free_{};
};

FrameAllocator& Frames() {
    static FrameAllocator allocator;
    return allocator;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Allocate(size); }
// The size must be the one given to `operator new`, as it alone picks the list.
void Routine::promise_type::operator delete(void* p, std::size_t size) { Frames().Deallocate(p, size); }

void Routine::promise_type::unhandled_exception() {
    if (auto* scheduler = RoutineScheduler::Current()) scheduler->Fail(slot);
}

namespace detail {
void SuspendRoutine(std::uint32_t slot, std::coroutine_handle<> resumeAt, WaitKind kind, double seconds,
                    bool (*predicate)(const void*), const void* predicateState) {
    if (auto* scheduler = RoutineScheduler::Current())
        scheduler->Suspend(slot, resumeAt, kind, seconds, predicate, predicateState);
}
}  // namespace detail

}  // namespace henstorm
