/*
 * Finds and downloads the icon of one row. `Load` chooses the way: a store page goes through the
 * lookup service to an artwork address, any other row uses its own image address after a HEAD
 * request. Both ways end in `Download`, which decodes the picture and points the row at the
 * sprite. The result is left in the row's `icon` and `isIconAppError`, since the routines return
 * nothing.
 */
#include "framework/ads/WebViewIcon.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/core/RemoteText.h"
#include "framework/core/WebAddress.h"
#include "framework/core/utils/WebFetch.h"
#include "platform/engine/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/render/LoadedPictures.h"
#include "platform/render/PictureDecoder.h"

namespace henstorm {
namespace {

// Holds the caller's pointer by reference across frames, so that pointer must stay in place until
// the wait ends.
Routine Await(const std::shared_ptr<WebRequest>& request) {
    co_await WaitUntil([&request] { return request->isDone(); });
}

// The first result's "artworkUrl60" of a lookup answer, when it is a web address.
std::string ArtworkOf(const std::string& answer) {
    nlohmann::json value;
    std::string error;
    if (!RemoteText::Parse(answer, value, error) || !value.is_object()) return "";
    const auto results = value.find("results");
    // The empty test has to come before `[0]`, which needs an element to be there.
    if (results == value.end() || !results->is_array() || results->empty() || !(*results)[0].is_object())
        return "";
    const auto artwork = (*results)[0].find("artworkUrl60");
    if (artwork == (*results)[0].end() || !artwork->is_string()) return "";
    const std::string& address = artwork->get_ref<const std::string&>();
    return WebAddress::IsWeb(address) ? address : "";
}

}  // namespace

std::string WebViewIcon::AppStoreId(std::string_view linkPreview) {
    // Without a "/" `rfind` gives npos, and adding 1 wraps to 0, so the whole text is the segment.
    // A last segment "id12345?mt=8" becomes "12345?mt=8" and then "12345". One such as "video"
    // also holds "id", but it leaves "veo" and is refused by the digit test.
    std::string segment(linkPreview.substr(linkPreview.rfind('/') + 1));
    const std::size_t id = segment.find("id");
    if (id == std::string::npos) return "";
    segment.erase(id, 2);
    segment = segment.substr(0, segment.find('?'));
    // The character is taken as unsigned because `isdigit` is undefined for negative values, which
    // bytes above 127 can give.
    const bool digits = !segment.empty() && std::all_of(segment.begin(), segment.end(),
                                                        [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? segment : "";
}

bool WebViewIcon::WebFileExists(const WebRequest& head) {
    return head.isDone() && head.error().empty() && head.contentLength() > 0;
}

Routine WebViewIcon::Load(WebViewRowData& row, AppStore appStore) {
    // The empty test matters: searching for an empty text succeeds at once, so every row would
    // count as a store page.
    if (!appStore.site.empty() && row.linkPreview.find(appStore.site) != std::string::npos) {
        co_await LoadFromAppStore(row, appStore);
        co_return;
    }
    if (row.image.empty()) {
        row.isIconAppError = true;
        co_return;
    }
    const auto head = WebRequest::Head(row.image, WebFetch::Options());
    co_await Await(head);
    if (!WebFileExists(*head)) {
        row.isIconAppError = true;
        co_return;
    }
    Log::Info("Load image at: " + row.image);
    co_await Download(row, row.image);
}

Routine WebViewIcon::LoadFromAppStore(WebViewRowData& row, const AppStore& appStore) {
    const std::string id = AppStoreId(row.linkPreview);
    // Leaves without setting the error flag. A new row still has no icon, so `IsCorrectData` is
    // false and it is not shown.
    if (id.empty() || appStore.lookup.empty()) co_return;
    const auto lookup = WebRequest::Get(appStore.lookup + "?id=" + id, WebFetch::Options());
    co_await Await(lookup);
    if (!lookup->error().empty()) co_return;
    const std::string artwork = ArtworkOf(lookup->text());
    if (artwork.empty()) {
        row.isIconAppError = true;
        co_return;
    }
    co_await Download(row, artwork);
    // Follows the icon alone, so a row kept from an earlier load with its icon stays usable even
    // when this download failed.
    row.isIconAppError = row.icon == nullptr;
}

Routine WebViewIcon::Download(WebViewRowData& row, std::string address) {
    row.wwwIconApp = WebRequest::Get(address, WebFetch::Options());
    co_await Await(row.wwwIconApp);
    // The move also empties `wwwIconApp`, so the row shows no download in progress from here on.
    const std::shared_ptr<WebRequest> download = std::move(row.wwwIconApp);  // its body is freed below
    Image32 picture;
    std::string error = download->error();
    // `error` holds either the network's message or the decoder's, so the one warning below serves
    // both.
    if (error.empty() && PictureDecoder::Decode(download->text(), picture, error)) {
        // The row keeps only a pointer to the sprite and does not own it.
        row.icon = &LoadedPictures::Instance().Add("web:" + address, std::move(picture));
        co_return;
    }
    Log::Warning("Orrin AdsManager cross-promotion icon of '" + row.id + "' not loaded: " + error);
    row.isIconAppError = true;
}

}  // namespace henstorm
