#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/TextAsset.h"

namespace henstorm {

/// The framework's web fetch routines (part of `VoskMobileUtils`), started on the caller's behaviour:
/// `StartRoutine(VoskMobileUtils::AsyncGetDataFromUrl(url, fallback, onText))`. Their requests take at most
/// `kMaxBytes` of body and the time-outs of `Options()`; any failure reads as an empty text.
class WebFetch {
public:
    /// The limits of every framework fetch: 5 s to connect, 15 s in all, 1 MiB of body.
    static WebRequestOptions Options();

    /// Fetch with fallback: the body of a GET of `url` (empty on any failure, or for an empty `url`),
    /// replaced by `textAssetDefault`'s text when empty; `action` gets it one frame after the answer.
    static Routine AsyncGetDataFromUrl(std::string url, const TextAsset* textAssetDefault,
                                       std::function<void(const std::string&)> action);
    /// The same without a fallback; for an empty `url` `action` gets "" at once.
    static Routine AsyncGetDataFromUrl(std::string url, std::function<void(const std::string&)> action);
    /// Starts a GET of a non-empty `url` and hands the request over at once, without waiting.
    static Routine AsyncGetDataFromUrl(std::string url,
                                       std::function<void(std::shared_ptr<WebRequest>)> action);
};

}  // namespace henstorm
