#pragma once

#include <functional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/scene/TextAsset.h"

namespace henstorm {

/// The version-keyed cache of a module's configuration (ads, purchases, social, cross-promotion): the
/// text and its version live in the settings store under the module's two keys, and the text is fetched
/// again only when the remote configuration announces another version. Main thread.
class ModuleConfigCache {
public:
    /// Where the text came from in the end.
    enum class Source { Fetched, Cached, BuiltIn, None };

    ModuleConfigCache(std::string textKey, std::string versionKey)
        : textKey_(std::move(textKey)), versionKey_(std::move(versionKey)) {}

    /// Settles the module's text, as a routine on the module's behaviour. With the cached version equal to
    /// `version` and a cached text, no request is made and `parse` gets the cached text. Otherwise the
    /// text at `address` is fetched; when `parse` accepts it, it is cached with `version`. A fetch that
    /// fails, or a text `parse` refuses, leaves the cache as it was (so the next start asks again) and
    /// falls back to the cached text, then to `builtIn`. `parse` returns whether the text read; `settled`
    /// (optional) hears the source of the accepted text, or `None` when none was.
    Routine Settle(std::string address, int version, const TextAsset* builtIn,
                   std::function<bool(const std::string&)> parse, std::function<void(Source)> settled = {});

    const std::string& textKey() const { return textKey_; }
    const std::string& versionKey() const { return versionKey_; }

private:
    std::string textKey_, versionKey_;
};

}  // namespace henstorm
