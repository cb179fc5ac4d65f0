#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/net/WebRequestOptions.h"

namespace henstorm {

/// An HTTP(S) GET (or HEAD) that runs on the shared web worker thread while the main thread polls it.
/// The caller owns the request through the returned shared_ptr; dropping it early cancels the transfer.
/// The result accessors read empty / 0 until `isDone()` is true, and never change afterwards.
class WebRequest {
public:
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Starts a GET of an http:// or https:// URL and returns at once. Any other or malformed URL gives a
    /// request that is already done with an error. Any thread; never throws on bad input.
    static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
    /// The same as a HEAD: only the status and the headers come back (`text()` stays empty).
    static std::shared_ptr<WebRequest> Head(std::string url, WebRequestOptions options = {});

    /// True once the result below is final.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    /// Empty on success (a 2xx answer); otherwise why it failed, including "HTTP error N" for other codes.
    const std::string& error() const;
    /// The HTTP status of the final answer; 0 when no answer arrived (transport failure, abort).
    long responseCode() const;
    /// The body of the final answer (also for non-2xx answers); empty on transport failure.
    const std::string& text() const;
    /// The answer's "Content-Length" in bytes; -1 when it had none (or no answer arrived).
    long long contentLength() const;

    /// How many requests have gone out and are neither done nor dropped. Any thread.
    static int InFlight() { return inFlight_.load(std::memory_order_acquire); }

    /// Gives up on the request: it is done at once with the error "aborted", unless its result had already
    /// arrived. The transfer itself is cancelled by the worker shortly after. Main thread.
    void Abort();

private:
    friend class WebWorker;

    WebRequest() = default;
    static std::shared_ptr<WebRequest> Start(std::string url, WebRequestOptions options, bool headOnly);
    /// Publishes the result unless another party (worker or Abort) already did. Any thread.
    void Finish(std::string error, long responseCode, std::string text, long long contentLength = -1);
    /// True once some party has started publishing a result (the worker then drops the transfer).
    bool IsSettled() const { return settled_.load(std::memory_order_acquire); }

    static inline std::atomic<int> inFlight_{0};

    std::atomic<bool> settled_{false};
    bool counted_ = false;  // counted in `inFlight_` until settled or dropped
    std::atomic<bool> done_{false};
    std::string error_;
    long responseCode_ = 0;
    std::string text_;
    long long contentLength_ = -1;
};

}  // namespace henstorm
