#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// The quit panel of the home screen: yes quits, no closes the panel. Its buttons are bound on its
/// first frame. Main thread.
class Exit : public Behaviour {
public:
    ComponentRef<Button> btn_Yes;
    ComponentRef<Button> btn_No;
    ObjectRef panel_Exit;
    /// The home screen's menu, shown again by "no".
    ObjectRef ObjectMain;

    /// Quits the application.
    void OnClick_Yes();
    /// Click; closes the panel and shows the menu.
    void OnClick_No();

    void Start() override;
};

}  // namespace henstorm
