/*
 * Runs a level map from stored progress. Each time the map is enabled it unlocks buttons, path
 * segments and done marks up to the next level and selects that one. A press moves the selection,
 * stores the chosen index and swaps the back-key handler for the shop panel. `lastIndex` carries
 * the selection from one press to the next, so the old button can be restored before the new one
 * is marked.
 */
#include "meta/SelectLevel.h"

#include <string>

#include "meta/FXSound.h"
#include "meta/GameKeys.h"
#include "meta/Music.h"
#include "meta/StoredProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ClickBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace henstorm {

namespace {
constexpr int kMapTune = 1;

int Count(const auto& list) { return static_cast<int>(list.size()); }
}  // namespace

void SelectLevel::Start() {
    // Each handler captures its own copy of `i`, so a button keeps reporting its own index after
    // the loop has ended.
    for (int i = 0; i < Count(btn_Level); ++i)
        ClickBinding::Bind(btn_Level[i], *this, [i](SelectLevel& map) { map.OnclickButtonLevel(i); });
}

void SelectLevel::OnEnable() {
    Music::PlayTune(kMapTune);
    const int completed = StoredProgress::Current().LevelCompleted();
    // With 5 levels completed the selection is index 5, level 6: buttons 0 to 5 unlock, segments 0
    // to 4 show and buttons 0 to 4 get done marks. With all levels won there is no next one, so
    // the last index is used.
    lastIndex = completed == GameKeys::kLevelCount ? GameKeys::kLevelCount - 1 : completed;
    for (int i = 0; i <= lastIndex && i < Count(btn_Level); ++i) {
        if (Button* button = btn_Level[i].Get()) button->interactable = true;
        if (i > 0 && i - 1 < Count(ConnectLV)) ConnectLV[i - 1].SetActive(true);
        if (i < lastIndex) ShowDoneMark(i, true);
    }
    MarkSelected(lastIndex);
}

void SelectLevel::OnclickButtonLevel(int index) {
    if (index < 0 || index >= Count(btn_Level)) return;
    // The level selected before gets its done mark back only if it was won: the pre-selected next
    // level has none.
    ShowDoneMark(lastIndex, lastIndex < StoredProgress::Current().LevelCompleted());
    // Hiding comes after restoring: when the selected button is pressed again, both calls hit the
    // same mark and it must end hidden.
    ShowDoneMark(index, false);
    lastIndex = index;
    MarkSelected(index);
    FXSound::PlayClick();
    // The zero-based index is stored, so pressing level 5 writes 4.
    if (SettingsStore* store = SettingsStore::Current()) GameKeys::Level.Write(*store, index);
    panelStart.SetActive(true);
    EscapeGO.SetActive(false);
}

void SelectLevel::OnClickExit() {
    FXSound::PlayClick();
    SceneManager::LoadScene("Main");
}

// An index out of range, an unset button or a button without children is passed over.
void SelectLevel::ShowDoneMark(int index, bool shown) const {
    if (index < 0 || index >= Count(btn_Level)) return;
    Button* button = btn_Level[index].Get();
    if (!button || button->transform().childCount() == 0) return;
    button->transform().GetChild(0)->gameObject().SetActive(shown);
}

void SelectLevel::MarkSelected(int index) const {
    if (GameObject* badge = ImageCheck.Get())
        if (Text* number = badge->GetComponentInChildren<Text>()) number->text = std::to_string(index + 1);
    // The badge number is already set here, so a missing marker or button does not stop it from
    // updating.
    GameObject* marker = SaveZone.Get();
    Button* button = index >= 0 && index < Count(btn_Level) ? btn_Level[index].Get() : nullptr;
    if (!marker || !button) return;
    RectTransform* markerRect = marker->GetComponent<RectTransform>();
    const RectTransform* buttonRect = button->gameObject().GetComponent<RectTransform>();
    if (!markerRect || !buttonRect) return;
    markerRect->anchoredPosition += buttonRect->rect().center() - markerRect->rect().center();
}

HENSTORM_REGISTER_COMPONENT(SelectLevel, [](ComponentDeclaration<SelectLevel>& d) {
    d.Field("btn_Level", &SelectLevel::btn_Level);
    d.Field("ConnectLV", &SelectLevel::ConnectLV);
    d.Field("panelStart", &SelectLevel::panelStart);
    d.Field("ImageCheck", &SelectLevel::ImageCheck);
    d.Field("SaveZone", &SelectLevel::SaveZone);
    d.Field("EscapeGO", &SelectLevel::EscapeGO);
    d.Method("OnclickButtonLevel", &SelectLevel::OnclickButtonLevel);
    d.Method("OnClickExit", &SelectLevel::OnClickExit);
});

}  // namespace henstorm
