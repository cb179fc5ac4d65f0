#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/TextAsset.h"

namespace henstorm {

/// The application's built-in texts, read from the asset folder on first use and kept for the run.
/// Names are relative paths of letters, digits, '_', '-' and '.', whose parts do not start with '.', so a
/// name can never leave the asset folder. Main thread.
class TextAssetLibrary {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    static TextAssetLibrary& Instance();

    /// Where the texts are read from (the standard world sets its asset root); forgets what was read.
    void SetRoot(std::string root);
    /// The text named `name`; nullptr with `error` when the name is not allowed or the file cannot be
    /// read. The reference lives as long as the library's root stays the same.
    const TextAsset* Find(std::string_view name, std::string& error);

    /// Whether `name` is an allowed asset path.
    static bool IsAllowedName(std::string_view name);

private:
    std::string root_ = HENSTORM_ASSET_DIR;
    std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts_;
};

}  // namespace henstorm
