/*
 * Runs web transfers on one background thread with curl's multi interface. Submit puts a job in a
 * queue under a mutex and wakes the thread, which turns jobs into transfers, lets curl advance
 * them, publishes finished results and drops those nobody waits for. The queue is shared between
 * threads, while the transfer list belongs to the worker until it is joined. Shutdown therefore
 * stops and joins the thread first, then fails what is left, and releases curl last.
 */
#include "platform/net/WebWorker.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/WebRequest.h"

namespace henstorm {
namespace {

// Trivially destructible, so it stays readable after the worker itself is destroyed at exit.
std::atomic<bool> workerGone{false};

// Typed long because curl's variadic setopt reads numeric options as long, and the value is passed
// on with its own type.
constexpr long maxRedirects = 5;
// While transfers run the worker wakes at least this often to notice aborted or dropped requests.
constexpr int busyPollMs = 50;
// Such a long wait delays nothing, because Enqueue and the destructor both wake the poll.
constexpr int idlePollMs = 60'000;

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

}  // namespace

// The state of one transfer. curl holds raw pointers to this object and its error buffer, so it
// must stay at one address; hence it is not copyable and the list stores it by unique_ptr.
struct WebWorker::Transfer {
    explicit Transfer(const CurlLibrary& library) : curl(library) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must already be off the multi handle here; Remove and FailEverything see to
        // that.
        if (easy != nullptr) curl.easy_cleanup(easy);
    }

    const CurlLibrary& curl;
    std::weak_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    /// curl's body sink: keeps the body within the cap; a short count makes curl abort the transfer.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 10 and
        // 8 bytes held, a chunk of 3 exceeds the remaining 2 and is refused whole.
        if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
            transfer.overCap = true;
            return 0;
        }
        // An exception must not travel through curl's C frames, so running out of memory becomes a
        // short count as well.
        try {
            transfer.body.append(data, bytes);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        return bytes;
    }

    CURLcode Configure(const std::string& url, const WebRequestOptions& options, bool headOnly) {
        CURLcode code = CURLE_OK;
        // The first failing option is remembered and the remaining ones are skipped, so the
        // returned code names the original cause.
        auto set = [&](CURLoption option, auto value) {
            if (code == CURLE_OK) code = curl.easy_setopt(easy, option, value);
        };
        set(CURLOPT_URL, url.c_str());
        if (headOnly) set(CURLOPT_NOBODY, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        set(CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        // Refuses early when the announced length is too big; Write() catches bodies without one. A HEAD
        // fetches no body, so its announced length is only reported.
        if (!headOnly) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_USERAGENT, "Henstorm");
        set(CURLOPT_WRITEFUNCTION, &Transfer::Write);
        set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        set(CURLOPT_ERRORBUFFER, errorBuffer);
        return code;
    }

    std::string DescribeFailure(CURLcode code) const {
        // A refusal by Write reaches here as a general write error, so overCap is needed to report
        // the real reason.
        if (overCap || code == CURLE_FILESIZE_EXCEEDED) {
            return "response body exceeds the size cap of " + std::to_string(maxBodyBytes) + " bytes";
        }
        // curl may leave the buffer empty; the generic text for the code then stands in.
        const std::string detail = errorBuffer[0] != '\0' ? errorBuffer : curl.easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT) return "web request timed out: " + detail;
        return "web request failed: " + detail;
    }

    void Complete(CURLcode code) {
        // The lock keeps the request alive while its result is written; if the caller has dropped
        // it, there is nobody to tell.
        const std::shared_ptr<WebRequest> owner = request.lock();
        if (!owner) return;
        if (code != CURLE_OK) {
            owner->Finish(DescribeFailure(code), 0, {});
            return;
        }
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A 404 gives "HTTP error 404" but still delivers status and body, unlike a transport
        // failure, which delivers neither.
        std::string error = status >= 200 && status < 300 ? "" : "HTTP error " + std::to_string(status);
        curl_off_t length = -1;
        if (curl.easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
        owner->Finish(std::move(error), status, std::move(body), static_cast<long long>(length));
    }
};

WebWorker::WebWorker() {
    const CurlLibrary* curl = CurlLibrary::Get(&unavailable_);
    if (!curl) return;
    if (curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        unavailable_ = "curl could not start";
        return;
    }
    // Set only after global_init succeeded, because the destructor takes a non-null curl_ as the
    // sign that global_cleanup is due.
    curl_ = curl;
    multi_ = curl_->multi_init();
    if (multi_ == nullptr) {
        unavailable_ = "curl could not start";
        return;
    }
    try {
        // Started last, since Run uses curl_ and multi_ at once.
        thread_ = std::thread(&WebWorker::Run, this);
    } catch (const std::system_error& e) {
        unavailable_ = std::string("the web worker thread could not start: ") + e.what();
        Log::Error(unavailable_);
    }
}

WebWorker::~WebWorker() {
    // Both flags are set before the wake-up, so the woken thread sees stopping_ and leaves its
    // loop, and later calls to Submit are turned away.
    workerGone.store(true);
    stopping_.store(true);
    if (thread_.joinable()) {
        curl_->multi_wakeup(Multi(multi_));
        thread_.join();
    }
    // Touches the transfer list, which is allowed only now that the worker has been joined.
    FailEverything("web requests are shut down");
    if (!curl_) return;
    if (multi_ != nullptr) curl_->multi_cleanup(Multi(multi_));
    curl_->global_cleanup();
}

WebWorker& WebWorker::Instance() {
    static WebWorker worker;
    return worker;
}

void WebWorker::Submit(const std::shared_ptr<WebRequest>& request, std::string url,
                       const WebRequestOptions& options, bool headOnly) {
    // Checked before Instance(), which would otherwise return a destroyed static object during
    // exit.
    if (workerGone.load()) {
        request->Finish("web requests are shut down", 0, {});
        return;
    }
    Instance().Enqueue(Job{request, std::move(url), options, headOnly});
}

void WebWorker::Enqueue(Job job) {
    // No joinable thread means the constructor gave up, and unavailable_ holds the reason.
    if (!thread_.joinable()) {
        if (auto request = job.request.lock())
            request->Finish("web requests are unavailable: " + unavailable_, 0, {});
        return;
    }
    {
        std::lock_guard lock(queueMutex_);
        queued_.push_back(std::move(job));
    }
    // curl remembers a wake-up sent while nobody polls, so a job queued just before the worker
    // enters multi_poll is not left waiting.
    curl_->multi_wakeup(Multi(multi_));
}

void WebWorker::Run() {
    while (!stopping_.load()) {
        StartQueued();
        int running = 0;
        curl_->multi_perform(Multi(multi_), &running);
        CollectFinished();
        DropAbandoned();
        // Returns early on socket activity or a wake-up. An abort sends neither, so the shorter
        // wait applies while transfers exist.
        curl_->multi_poll(Multi(multi_), nullptr, 0, transfers_.empty() ? idlePollMs : busyPollMs, nullptr);
    }
}

void WebWorker::StartQueued() {
    std::vector<Job> jobs;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping empties the queue in one step, so callers of Enqueue do not wait while
        // transfers are being set up.
        jobs.swap(queued_);
    }
    for (Job& job : jobs) Start(job);
}

void WebWorker::Start(Job& job) {
    const std::shared_ptr<WebRequest> request = job.request.lock();
    // A request dropped or aborted while still queued never reaches the network.
    if (!request || request->IsSettled()) return;
    auto transfer = std::make_unique<Transfer>(*curl_);
    transfer->request = job.request;
    transfer->maxBodyBytes = job.options.maxBodyBytes;
    transfer->easy = curl_->easy_init();
    if (transfer->easy == nullptr) {
        request->Finish("web request failed: could not create a transfer", 0, {});
        return;
    }
    // On this and the other early returns the unique_ptr destroys the transfer and with it the
    // easy handle.
    if (const CURLcode code = transfer->Configure(job.url, job.options, job.headOnly); code != CURLE_OK) {
        request->Finish(std::string("web request failed: ") + curl_->easy_strerror(code), 0, {});
        return;
    }
    if (const CURLMcode code = curl_->multi_add_handle(Multi(multi_), transfer->easy); code != CURLM_OK) {
        request->Finish(std::string("web request failed: ") + curl_->multi_strerror(code), 0, {});
        return;
    }
    transfers_.push_back(std::move(transfer));
}

void WebWorker::CollectFinished() {
    int queuedMessages = 0;
    while (CURLMsg* message = curl_->multi_info_read(Multi(multi_), &queuedMessages)) {
        if (message->msg != CURLMSG_DONE) continue;
        // curl reports only the easy handle, so the owning transfer is looked up by it.
        const auto transfer = std::find_if(transfers_.begin(), transfers_.end(),
                                           [&](const auto& t) { return t->easy == message->easy_handle; });
        if (transfer == transfers_.end()) continue;
        (*transfer)->Complete(message->data.result);
        // Comes after Complete, because removing the handle invalidates the message and destroys
        // the body.
        Remove(transfer);
    }
}

void WebWorker::DropAbandoned() {
    for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
        const std::shared_ptr<WebRequest> request = (*transfer)->request.lock();
        if (!request || request->IsSettled()) {
            transfer = Remove(transfer);
        } else {
            ++transfer;
        }
    }
}

WebWorker::TransferList::iterator WebWorker::Remove(TransferList::iterator transfer) {
    // The handle leaves the multi handle before erase destroys the transfer, whose destructor
    // cleans it up.
    curl_->multi_remove_handle(Multi(multi_), (*transfer)->easy);
    return transfers_.erase(transfer);
}

void WebWorker::FailEverything(const std::string& error) {
    for (const auto& transfer : transfers_) {
        if (auto request = transfer->request.lock()) request->Finish(error, 0, {});
        curl_->multi_remove_handle(Multi(multi_), transfer->easy);
    }
    transfers_.clear();
    // The lock is taken only for the queue; the transfers above need none.
    std::lock_guard lock(queueMutex_);
    for (const Job& job : queued_) {
        if (auto request = job.request.lock()) request->Finish(error, 0, {});
    }
    queued_.clear();
}

}  // namespace henstorm
