/*
 * Hands frames to a worker through `busy_`, which `Present` sets and `Run` clears once the frame
 * is shown. One condition variable serves both directions, so each waiter checks its own
 * condition.
 */
#include "platform/window/PresentThread.h"

#include "platform/sdl/SdlLibrary.h"

namespace henstorm {

PresentThread::PresentThread(SDL_Renderer* renderer) : renderer_(renderer), thread_([this] { Run(); }) {}

PresentThread::~PresentThread() {
    {
        std::unique_lock lock(mutex_);
        // `Run` tests `stopping_` before it draws, so stopping while a frame is in hand could drop
        // that frame.
        changed_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PresentThread::Present() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        busy_ = true;
    }
    changed_.notify_all();
}

void PresentThread::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

void PresentThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        if (stopping_) return;
        // Drawing runs without the lock; `busy_` alone keeps the caller off the renderer
        // meanwhile.
        lock.unlock();
        Sdl().RenderPresent(renderer_);  // runs the queued commands, then shows the window surface
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace henstorm
