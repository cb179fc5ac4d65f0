#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

struct SDL_Renderer;

namespace henstorm {

/// Rasterises and shows the frames of SDL's software renderer on a thread of its own, so the main
/// thread only queues the frame's drawing commands. `Present` hands the queued frame over; `Wait`
/// returns once the thread is idle. The renderer (and its window) may be used on the calling thread
/// only while the worker is idle, i.e. after `Wait`. Not owning the renderer; one calling thread.
class PresentThread {
public:
    explicit PresentThread(SDL_Renderer* renderer);
    /// Waits for the frame in hand, then ends the thread.
    ~PresentThread();
    PresentThread(const PresentThread&) = delete;
    PresentThread& operator=(const PresentThread&) = delete;

    /// Starts drawing and showing the queued frame (waits for the previous one first).
    void Present();
    /// Returns once no frame is in hand.
    void Wait();

private:
    void Run();

    SDL_Renderer* renderer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace henstorm
