/*
 * Fills one promotion row and answers its download button. The click is connected on waking and
 * disconnected on destruction through the stored listener id. Setting up a row copies the whole
 * record, because the click handler reads the link and id from it later.
 */
#include "framework/ads/UIRowAppController.h"

#include "framework/core/VoskMobileUtils.h"
#include "framework/core/WebAddress.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void UIRowAppController::Awake() {
    if (Button* button = btnDownload.Get())
        downloadListener_ = button->onClick.AddListener([this] { HandleBtnDownload_Click(); });
}

void UIRowAppController::OnDestroy() {
    if (Button* button = btnDownload.Get()) button->onClick.RemoveListener(downloadListener_);
}

void UIRowAppController::SetupRowApp(const WebViewRowData& row) {
    data = row;
    hasData_ = true;
    // Each view is optional and skipped when absent. A record without an icon leaves the current
    // sprite in place.
    if (Image* icon = iconApp.Get(); icon && row.icon) icon->sprite = row.icon;
    if (Text* name = textNameApp.Get()) name->text = row.offname;
    if (Text* description = textDescriptionApp.Get()) description->text = row.description;
}

void UIRowAppController::HandleBtnDownload_Click() {
    // Before the first SetupRowApp there is no link to judge, so a press neither opens a page nor
    // logs a warning.
    if (hasData_) {
        // The address came from the network: only a web page is opened, never another kind of link.
        if (WebAddress::IsWeb(data.link))
            VoskMobileUtils::OpenURL(data.link);
        else
            Log::Warning("Orrin UIRowAppController: the application '" + data.id + "' has no web address");
    }
    // Raised on every press, also when no address was opened, so a listener learns of the press
    // and not of a page.
    OnDownload.Raise();
}

HENSTORM_REGISTER_COMPONENT(UIRowAppController, [](ComponentDeclaration<UIRowAppController>& d) {
    d.Field("backgroundApp", &UIRowAppController::backgroundApp);
    d.Field("iconApp", &UIRowAppController::iconApp);
    d.Field("textNameApp", &UIRowAppController::textNameApp);
    d.Field("textDescriptionApp", &UIRowAppController::textDescriptionApp);
    d.Field("btnDownload", &UIRowAppController::btnDownload);
})

}  // namespace henstorm
