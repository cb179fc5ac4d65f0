/*
 * Polls the Escape key each frame and sends it through OnClick. The two scene fields are tested
 * independently, so a component with both set shows the dialog and loads "Main" on the same press.
 */
#include "meta/EscapeEvent.h"

#include "meta/FXSound.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void EscapeEvent::OnClick() {
    if (leaveTheApplication) dialog_load.SetActive(true);
    if (!sceneName.empty()) SceneManager::LoadScene("Main");
}

// Ignores both scene fields, unlike the key, so it goes home from whichever screen it is used on.
void EscapeEvent::OnClickBackHome() {
    FXSound::PlayClick();
    SceneManager::LoadScene("Main");
}

void EscapeEvent::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnClick();
}

HENSTORM_REGISTER_COMPONENT(EscapeEvent, [](ComponentDeclaration<EscapeEvent>& d) {
    d.Field("sceneName", &EscapeEvent::sceneName);
    d.Field("dialog_load", &EscapeEvent::dialog_load);
    d.Field("leaveTheApplication", &EscapeEvent::leaveTheApplication);
    d.Method("OnClick", &EscapeEvent::OnClick);
    d.Method("OnClickBackHome", &EscapeEvent::OnClickBackHome);
});

}  // namespace henstorm
