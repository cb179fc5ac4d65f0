/*
 * Finds the first active, enabled failure panel among the world's objects and copies its revive
 * count and button state into the summary; without one, the summary is left as it was.
 */
#include "app/FailurePanelReport.h"

#include "app/RunSummary.h"
#include "meta/LevelFailedUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace henstorm {
namespace {

const char* ReviveButtonState(const LevelFailedUIController& panel) {
    const Button* button = panel.btn_TakeHeath.Get();
    // Checked before `interactable`, so a button that is not showing is never reported as "ready".
    if (!button || !button->gameObject().activeInHierarchy()) return "hidden";
    return button->interactable ? "ready" : "greyed";
}

}  // namespace

void FillFailurePanel(World& world, RunSummary& summary) {
    for (GameObject* object : world.objects()) {  // once, at the end of the run
        const LevelFailedUIController* panel =
            object->activeInHierarchy() ? object->GetComponent<LevelFailedUIController>() : nullptr;
        if (!panel || !panel->enabled()) continue;
        summary.failurePanel = FailurePanelReport{panel->countTakeHeath, ReviveButtonState(*panel)};
        return;
    }
}

}  // namespace henstorm
