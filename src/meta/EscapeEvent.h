#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// A screen's back-key handler: at home it opens the quit panel, on the level map it goes home. Main
/// thread.
class EscapeEvent : public Behaviour {
public:
    /// When not empty, the back key goes to "Main" (whatever it holds). Scene data.
    std::string sceneName;
    /// Shown by the back key when `leaveTheApplication` is set (the quit panel). Scene data.
    ObjectRef dialog_load;
    bool leaveTheApplication = false;

    /// What the back key does: shows `dialog_load` when leaving the application, then goes home when
    /// `sceneName` is set.
    void OnClick();
    /// Click; goes home.
    void OnClickBackHome();

    void Update() override;
};

}  // namespace henstorm
