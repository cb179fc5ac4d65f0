#pragma once

#include <string>
#include <string_view>

#include "framework/ads/WebViewRowData.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class WebRequest;

/// Fetches the icon of one cross-promotion row: through the App Store's lookup service when the row's
/// preview is an App Store page, else from the row's own image address once a HEAD shows a file is
/// there. The icon becomes a sprite named after its address (`LoadedPictures`). Main thread.
class WebViewIcon {
public:
    /// Where App Store pages are recognised and looked up; both empty treats no page as one.
    struct AppStore {
        /// A preview holding this text is an App Store page.
        std::string site;
        /// The lookup service ("/lookup"), asked with the query key "id".
        std::string lookup;
    };

    /// Loads `row`'s icon; `row` must outlive the routine.
    static Routine Load(WebViewRowData& row, AppStore appStore);
    /// The application id in an App Store page address: its last "/"-separated segment without "id",
    /// cut at the first "?"; empty unless the segment holds "id" and what is left is digits.
    static std::string AppStoreId(std::string_view linkPreview);
    /// A HEAD answer shows a file: it succeeded and its Content-Length is above 0.
    static bool WebFileExists(const WebRequest& head);

private:
    static Routine LoadFromAppStore(WebViewRowData& row, const AppStore& appStore);
    static Routine Download(WebViewRowData& row, std::string address);
};

}  // namespace henstorm
