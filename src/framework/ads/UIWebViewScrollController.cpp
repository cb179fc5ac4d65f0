/*
 * Shows a list of promoted applications as a column of rows, reusing the row objects between
 * showings. Each showing hides all rows and resets shownRows_, then takes rows one by one: entries
 * of rows_ below shownRows_ are in use, the rest are spare, and a new row is instantiated only
 * when no spare is left. Hiding just deactivates the panel; its rows stay as they are until the
 * next showing.
 */
#include "framework/ads/UIWebViewScrollController.h"

#include "framework/ads/AdsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

void UIWebViewScrollController::Awake() {
    if (Button* button = btnClose.Get())
        closeListener_ = button->onClick.AddListener([this] { HandleBtnClose_Click(); });
}

void UIWebViewScrollController::OnDestroy() {
    if (Button* button = btnClose.Get()) button->onClick.RemoveListener(closeListener_);
}

bool UIWebViewScrollController::ShowWebViewScroll(const std::vector<WebViewRowData>& listData) {
    // An empty list returns before anything changes, so a panel already open keeps its rows.
    if (listData.empty()) return false;
    DespawnAllRowApp();
    for (const WebViewRowData& data : listData) {
        if (!data.IsCorrectData()) continue;
        UIRowAppController* row = SpawnRowApp();
        // A failed spawn ends the loop but not the call: the panel still opens with the rows
        // filled so far, and the result is true.
        if (!row) break;
        row->SetupRowApp(data);
    }
    gameObject().SetActive(true);
    return true;
}

void UIWebViewScrollController::HideWebViewScroll() { gameObject().SetActive(false); }

UIRowAppController* UIWebViewScrollController::CreateRowAppController() {
    if (!rowTemplate) return nullptr;
    GameObject* object = rowTemplate->InstantiateInactive(gameObject().world(), {}, 0, &gameObject());
    auto* row = object ? object->GetComponent<UIRowAppController>() : nullptr;
    // An object without the controller could not be kept in rows_ for reuse, so it is destroyed
    // here instead of lingering under the panel.
    if (object && !row) {
        Log::Warning("Orrin UIWebViewScrollController: the row template has no UIRowAppController");
        gameObject().world().Destroy(*object);
    }
    return row;
}

UIRowAppController* UIWebViewScrollController::SpawnRowApp() {
    RectTransform* content = rectContent.Get();
    if (!content) return nullptr;
    // Equality means every row made so far is in use. With 3 made and 2 shown, index 2 is reused;
    // with 3 shown, a fourth is made and appended, which makes index 3 valid below.
    if (shownRows_ == rows_.size()) {
        UIRowAppController* made = CreateRowAppController();
        if (!made) return nullptr;
        made->gameObject().transform().SetParent(&content->gameObject().transform(), false);
        rows_.push_back(made);
    }
    UIRowAppController* row = rows_[shownRows_].Get();
    if (!row) return nullptr;
    // Stacked from the top of the content rect down; the rect grows to hold them all.
    auto* rect = row->gameObject().GetComponent<RectTransform>();
    // For a row 100 high the step is 124: the third row, with shownRows_ still 2, goes to y -248,
    // and after the increment the content's sizeDelta.y becomes 372. The step comes from the
    // current row, so even stacking relies on rows of equal height.
    const float step = rect ? rect->sizeDelta.y + kRowSpacing : 0;
    if (rect) rect->anchoredPosition = {0, -static_cast<float>(shownRows_) * step};
    ++shownRows_;
    content->sizeDelta.y = static_cast<float>(shownRows_) * step;
    row->gameObject().SetActive(true);
    return row;
}

void UIWebViewScrollController::DespawnRowApp(UIRowAppController& row) { row.gameObject().SetActive(false); }

void UIWebViewScrollController::DespawnAllRowApp() {
    for (auto& row : rows_)
        if (UIRowAppController* controller = row.Get()) DespawnRowApp(*controller);
    shownRows_ = 0;
}

void UIWebViewScrollController::HandleBtnClose_Click() {
    // The count survives hiding, so the three presses may fall in separate showings. The third
    // asks for the data, resets the count to 0 even without an AdsManager, and hides the panel
    // like the others.
    if (++countClickBtnClose >= 3) {
        if (AdsManager* ads = AdsManager::Instance()) ads->LoadFileDataWebView();
        countClickBtnClose = 0;
    }
    HideWebViewScroll();
}

HENSTORM_REGISTER_COMPONENT(
    UIWebViewScrollController, [](ComponentDeclaration<UIWebViewScrollController>& d) {
        d.Field("rowTemplate", &UIWebViewScrollController::rowTemplate);
        d.Field("rectContent", &UIWebViewScrollController::rectContent);
        d.Field("rectBackgroundViewport", &UIWebViewScrollController::rectBackgroundViewport);
        d.Field("rectFrontgroundViewport", &UIWebViewScrollController::rectFrontgroundViewport);
        d.Field("btnClose", &UIWebViewScrollController::btnClose);
    })

}  // namespace henstorm
