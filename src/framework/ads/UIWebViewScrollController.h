#pragma once

#include <vector>

#include "framework/ads/UIRowAppController.h"
#include "framework/ads/WebViewRowData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace henstorm {

class Prefab;

/// The cross-promotion panel: one row per application whose icon has arrived, stacked down its content
/// rect, and a close button. Every third close asks for the list again. Main thread.
class UIWebViewScrollController : public Behaviour {
public:
    /// Vertical space of one row in the content rect, canvas units.
    static constexpr float kRowSpacing = 24;

    // Scene data.
    /// The row template (a `UIRowAppController` at its root).
    const Prefab* rowTemplate = nullptr;
    ComponentRef<RectTransform> rectContent;
    ComponentRef<RectTransform> rectBackgroundViewport;
    ComponentRef<RectTransform> rectFrontgroundViewport;
    ComponentRef<Button> btnClose;
    int countClickBtnClose = 0;

    void Awake() override;
    void OnDestroy() override;
    /// Shows the panel with the rows of `listData` that are correct; false for an empty list.
    bool ShowWebViewScroll(const std::vector<WebViewRowData>& listData);
    void HideWebViewScroll();
    /// A new row from the template, inactive, under the panel's object; nullptr when it cannot be made.
    UIRowAppController* CreateRowAppController();
    void HandleBtnClose_Click();

    /// A row for the next application: a hidden one made before, else a new one under the content rect.
    UIRowAppController* SpawnRowApp();
    void DespawnRowApp(UIRowAppController& row);
    void DespawnAllRowApp();

private:
    std::vector<ComponentRef<UIRowAppController>> rows_;
    std::size_t shownRows_ = 0;
    ButtonClickEvent::ListenerId closeListener_ = 0;
};

}  // namespace henstorm
