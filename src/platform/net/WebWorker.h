#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/WebRequestOptions.h"

namespace henstorm {

class WebRequest;
struct CurlLibrary;

/// The one thread that runs every web transfer, started by the first request and joined at exit.
/// It holds requests weakly: a request its caller dropped or aborted is cancelled within a poll interval.
class WebWorker {
public:
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;
    ~WebWorker();

    /// Queues a GET (or a HEAD) of an already checked URL for `request`, which the worker finishes later
    /// (or at once with an error when the worker cannot run). Any thread.
    static void Submit(const std::shared_ptr<WebRequest>& request, std::string url,
                       const WebRequestOptions& options, bool headOnly);

private:
    struct Job {
        std::weak_ptr<WebRequest> request;
        std::string url;
        WebRequestOptions options;
        bool headOnly = false;
    };
    struct Transfer;  // one running transfer; defined next to curl in the .cpp
    using TransferList = std::vector<std::unique_ptr<Transfer>>;

    WebWorker();
    static WebWorker& Instance();
    void Enqueue(Job job);
    void Run();
    void StartQueued();
    void Start(Job& job);
    void CollectFinished();
    void DropAbandoned();
    /// Takes a transfer off curl and destroys it; returns the next one.
    TransferList::iterator Remove(TransferList::iterator transfer);
    void FailEverything(const std::string& error);

    const CurlLibrary* curl_ = nullptr;  // null when web requests are unavailable
    std::string unavailable_;            // why
    void* multi_ = nullptr;              // the CURLM handle, opaque here so curl stays out of headers
    std::mutex queueMutex_;
    std::vector<Job> queued_;  // guarded by queueMutex_
    TransferList transfers_;   // worker thread only
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace henstorm
