/*
 * Connects the quit panel's two buttons to their handlers in Start: one ends the application, the
 * other swaps the panel for the menu object.
 */
#include "meta/Exit.h"

#include "meta/FXSound.h"
#include "platform/engine/Application.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/ClickBinding.h"

namespace henstorm {

void Exit::OnClick_Yes() { Application::Quit(); }

void Exit::OnClick_No() {
    FXSound::PlayClick();
    panel_Exit.SetActive(false);
    ObjectMain.SetActive(true);
}

void Exit::Start() {
    // The lambdas capture nothing and receive the component as an argument, so they hold no
    // pointer to it themselves.
    ClickBinding::Bind(btn_Yes, *this, [](Exit& e) { e.OnClick_Yes(); });
    ClickBinding::Bind(btn_No, *this, [](Exit& e) { e.OnClick_No(); });
}

HENSTORM_REGISTER_COMPONENT(Exit, [](ComponentDeclaration<Exit>& d) {
    d.Field("btn_Yes", &Exit::btn_Yes);
    d.Field("btn_No", &Exit::btn_No);
    d.Field("panel_Exit", &Exit::panel_Exit);
    d.Field("ObjectMain", &Exit::ObjectMain);
    d.Method("OnClick_Yes", &Exit::OnClick_Yes);
    d.Method("OnClick_No", &Exit::OnClick_No);
});

}  // namespace henstorm
