/*
 * Runs GET requests as routines and hands their text, or the request itself, to a callback. The
 * two text forms wait on a shared helper that writes into a string held by the calling routine,
 * while the third passes the request on and leaves waiting and error checks to the callback.
 */
#include "framework/core/utils/WebFetch.h"

#include "framework/core/RemoteText.h"

namespace henstorm {
namespace {

// The body of a successful GET of `url`, "" otherwise.
Routine Fetch(std::string url, std::string& text) {
    // The wait below captures this local by reference, which holds because it lives in the
    // routine's frame until the routine ends.
    auto request = WebRequest::Get(std::move(url), WebFetch::Options());
    co_await WaitUntil([&request] { return request->isDone(); });
    co_await NextFrame{};
    text = request->error().empty() ? request->text() : std::string();
}

}  // namespace

WebRequestOptions WebFetch::Options() {
    WebRequestOptions options;
    options.connectTimeoutMs = 5000;
    options.totalTimeoutMs = 15000;
    options.maxBodyBytes = RemoteText::kMaxBytes;
    return options;
}

Routine WebFetch::AsyncGetDataFromUrl(std::string url, const TextAsset* textAssetDefault,
                                      std::function<void(const std::string&)> action) {
    std::string text;
    if (!url.empty()) co_await Fetch(std::move(url), text);
    // The fallback also replaces a successful answer whose body is empty.
    if (text.empty() && textAssetDefault) text = textAssetDefault->text;
    if (action) action(text);
    co_await NextFrame{};
}

Routine WebFetch::AsyncGetDataFromUrl(std::string url, std::function<void(const std::string&)> action) {
    std::string text;
    if (!url.empty()) co_await Fetch(std::move(url), text);
    if (action) action(text);
}

Routine WebFetch::AsyncGetDataFromUrl(std::string url,
                                      std::function<void(std::shared_ptr<WebRequest>)> action) {
    // For an empty address the callback is not called at all, unlike in the text forms.
    if (!url.empty()) {
        auto request = WebRequest::Get(std::move(url), Options());
        if (action) action(std::move(request));
    }
    co_await NextFrame{};
}

}  // namespace henstorm
