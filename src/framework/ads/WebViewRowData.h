#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Sprite.h"

namespace henstorm {

class WebRequest;

/// One promoted application of the cross-promotion list, and at run time the state of its icon.
struct WebViewRowData {
    /// A list holds at most this many rows; more are left out with a warning.
    static constexpr std::size_t kMaxRows = 50;
    static constexpr std::size_t kMaxNameBytes = 200;
    static constexpr std::size_t kMaxDescriptionBytes = 2000;

    std::string id;
    /// The name shown.
    std::string offname;
    /// The icon's address (http or https).
    std::string image;
    std::string description;
    /// A store page the icon may be found through (http or https).
    std::string linkPreview;
    /// What the download button opens (http or https).
    std::string link;

    /// The icon download while it runs.
    std::shared_ptr<WebRequest> wwwIconApp;
    /// The downloaded icon, drawn as a sprite (see `LoadedPictures`); nullptr until it has arrived.
    const Sprite* icon = nullptr;
    bool isIconAppError = false;

    /// The icon arrived and nothing went wrong with it: only such rows are shown.
    bool IsCorrectData() const { return icon != nullptr && !isIconAppError; }

    /// Reads a list text: a JSON array of row objects within the framework's limits (1 MiB, depth 64).
    /// A row that is not an object or holds a member of the wrong type is left out, an address that is
    /// not http or https or an over-long text is skipped, each with a warning. False with `error` when
    /// the text is not such an array or no row reads; `rows` is then unchanged.
    static bool ParseList(std::string_view text, std::vector<WebViewRowData>& rows, std::string& error);
};

}  // namespace henstorm
