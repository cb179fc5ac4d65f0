/*
 * Records and logs the request, then copies its text alone to the clipboard and shows a short
 * toast for either outcome.
 */
#include "platform/sdk/DesktopShare.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/NativeToast.h"

namespace henstorm {

void DesktopShare::Show(const ShareRequest& request) {
    // Counted before the copy, so a share whose copy fails counts too.
    ++shared_;
    last_ = request;
    Log::Info("share: subject '" + request.subject + "', text '" + request.text + "'" +
              (request.filePath.empty() ? std::string() : ", file " + request.filePath));
    if (clipboard_.SetText(request.text))
        toast_.Show(kCopiedMessage, true);
    else
        toast_.Show("Could not copy to the clipboard", true);
}

}  // namespace henstorm
