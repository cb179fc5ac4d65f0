/*
 * Shows and hides the rating panel around one stored flag: the button handler writes it and
 * ShowPanel reads it, so a tap recorded in the settings store keeps the panel from being shown
 * again.
 */
#include "framework/core/RateUsPanel.h"

#include "framework/core/utils/StoreLinks.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

void RateUsPanel::ShowPanel() {
    const SettingsStore* store = SettingsStore::Current();
    // Without a settings store the rating counts as not given, and the panel is shown.
    if (store && store->GetInt(kKeyRateUs) != 0) return;
    gameObject().SetActive(true);
}

void RateUsPanel::HidePanel() { gameObject().SetActive(false); }

void RateUsPanel::HandleBtnRateUs_Click() {
    SdkServices::Of(gameObject().world()).urls().Open(StoreLinks::GamePage());
    OnRateUs.Raise();
    if (SettingsStore* store = SettingsStore::Current()) store->SetInt(kKeyRateUs, 1);
    HidePanel();
}

// Subscribers are held at class level, so they are dropped when the class statics are reset.
HENSTORM_CLASS_STATICS(RateUsPanel, [] { RateUsPanel::OnRateUs.Clear(); })

HENSTORM_REGISTER_COMPONENT(RateUsPanel, [](ComponentDeclaration<RateUsPanel>& d) {
    d.Field("textDescription", &RateUsPanel::textDescription);
    d.Method("ShowPanel", &RateUsPanel::ShowPanel);
    d.Method("HidePanel", &RateUsPanel::HidePanel);
    d.Method("HandleBtnRateUs_Click", &RateUsPanel::HandleBtnRateUs_Click);
})

}  // namespace henstorm
