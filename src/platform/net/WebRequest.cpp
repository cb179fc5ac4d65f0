/*
 * Checks a URL and its options on the calling thread, then hands the request to the web worker or
 * finishes it at once with an error. Worker and caller may both try to finish a request: the first
 * to set settled_ wins, writes the result fields and then sets done_. The accessors look at done_
 * before they touch those fields, which is what makes reading them without a lock work.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/net/CurlLibrary.h"
#include "platform/net/WebWorker.h"

namespace henstorm {
namespace {

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

/// Empty when the URL may be fetched, otherwise why not. Runs before anything goes out.
std::string CheckUrl(const std::string& url) {
    if (!StartsWithIgnoringCase(url, "http://") && !StartsWithIgnoringCase(url, "https://")) {
        return "unsupported URL: only http:// and https:// are allowed";
    }
    // The URL reaches curl as a C string, which would end at the NUL and leave the rest unchecked.
    if (url.find('\0') != std::string::npos) return "malformed URL: contains a NUL byte";
    std::string unavailable;
    const CurlLibrary* curl = CurlLibrary::Get(&unavailable);
    if (!curl) return "web requests are unavailable: " + unavailable;
    CURLU* parsed = curl->url();
    if (parsed == nullptr) return "malformed URL: could not be parsed";
    const CURLUcode code = curl->url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    curl->url_cleanup(parsed);
    if (code != CURLUE_OK) return std::string("malformed URL: ") + curl->url_strerror(code);
    return {};
}

std::string CheckOptions(const WebRequestOptions& options) {
    if (options.connectTimeoutMs <= 0 || options.totalTimeoutMs <= 0) {
        return "invalid web request options: time-outs must be positive";
    }
    return {};
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
    return Start(std::move(url), options, false);
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url, WebRequestOptions options) {
    return Start(std::move(url), options, true);
}

std::shared_ptr<WebRequest> WebRequest::Start(std::string url, WebRequestOptions options, bool headOnly) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    std::string problem = CheckUrl(url);
    if (problem.empty()) problem = CheckOptions(options);
    if (!problem.empty()) {
        // counted_ is still false here, so Finish leaves the in-flight count alone.
        request->Finish(std::move(problem), 0, {});
        return request;
    }
    // Must be set before Submit, since the worker may finish the request before Submit returns and
    // Finish reads this flag.
    request->counted_ = true;
    inFlight_.fetch_add(1, std::memory_order_acq_rel);
    WebWorker::Submit(request, std::move(url), options, headOnly);
    return request;
}

WebRequest::~WebRequest() {
    // A request dropped before it settled has not been through Finish, so its share of the count
    // is given back here.
    if (counted_ && !settled_.load(std::memory_order_acquire))
        inFlight_.fetch_sub(1, std::memory_order_acq_rel);
}

const std::string& WebRequest::error() const { return isDone() ? error_ : EmptyText(); }

long WebRequest::responseCode() const { return isDone() ? responseCode_ : 0; }

const std::string& WebRequest::text() const { return isDone() ? text_ : EmptyText(); }

long long WebRequest::contentLength() const { return isDone() ? contentLength_ : -1; }

void WebRequest::Abort() { Finish("aborted", 0, {}); }

void WebRequest::Finish(std::string error, long responseCode, std::string text, long long contentLength) {
    // The exchange lets exactly one caller through. If Abort comes first, a later result from the
    // worker is discarded, and the reverse.
    if (settled_.exchange(true, std::memory_order_acq_rel)) return;
    if (counted_) inFlight_.fetch_sub(1, std::memory_order_acq_rel);
    error_ = std::move(error);
    responseCode_ = responseCode;
    text_ = std::move(text);
    contentLength_ = contentLength;
    // Comes last: the release store pairs with the acquire load in isDone, so a thread that sees
    // true also sees the four fields above.
    done_.store(true, std::memory_order_release);
}

}  // namespace henstorm
