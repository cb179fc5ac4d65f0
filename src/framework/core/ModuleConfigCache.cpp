/*
 * Settles one module's configuration text by offering candidates to `parse` in order until one is
 * accepted: the stored text when its version matches, a download, the stored text whatever its
 * version, then the built-in asset. Only an accepted download is written to the settings store,
 * text and version together.
 */
#include "framework/core/ModuleConfigCache.h"

#include "framework/core/utils/WebFetch.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

Routine ModuleConfigCache::Settle(std::string address, int version, const TextAsset* builtIn,
                                  std::function<bool(const std::string&)> parse,
                                  std::function<void(Source)> settled) {
    SettingsStore* store = SettingsStore::Current();
    const std::string cached = store ? store->GetString(textKey_) : std::string();
    const int cachedVersion = store ? store->GetInt(versionKey_, 0) : 0;
    Source source = Source::None;
    // Without a store the version reads as 0 and so matches a `version` of 0; the empty text then
    // still leads to the download.
    if (version == cachedVersion && !cached.empty() && parse(cached)) {
        source = Source::Cached;
    } else {
        std::string fetched;
        co_await WebFetch::AsyncGetDataFromUrl(address,
                                               [&fetched](const std::string& text) { fetched = text; });
        if (!fetched.empty() && parse(fetched)) {
            source = Source::Fetched;
            if (store) {
                store->SetString(textKey_, fetched);
                store->SetInt(versionKey_, version);
            }
        } else if (!cached.empty() && parse(cached)) {
            source = Source::Cached;
        } else if (builtIn && !builtIn->text.empty() && parse(builtIn->text)) {
            source = Source::BuiltIn;
        }
    }
    if (settled) settled(source);
}

}  // namespace henstorm
