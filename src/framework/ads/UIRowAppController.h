#pragma once

#include "framework/ads/WebViewRowData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The view of one promoted application: its icon, name and description, and a download button that
/// opens the application's store address (http or https only) and then raises `OnDownload`. Main thread.
class UIRowAppController : public Behaviour {
public:
    /// The download button was pressed.
    Event<> OnDownload;

    // Scene data.
    ComponentRef<Image> backgroundApp;
    ComponentRef<Image> iconApp;
    ComponentRef<Text> textNameApp;
    ComponentRef<Text> textDescriptionApp;
    ComponentRef<Button> btnDownload;

    /// The application shown; meaningful once `SetupRowApp` ran.
    WebViewRowData data;

    void Awake() override;
    void OnDestroy() override;
    /// Shows `row`: its icon when it has one, its name and its description.
    void SetupRowApp(const WebViewRowData& row);
    void HandleBtnDownload_Click();

private:
    bool hasData_ = false;
    ButtonClickEvent::ListenerId downloadListener_ = 0;
};

}  // namespace henstorm
