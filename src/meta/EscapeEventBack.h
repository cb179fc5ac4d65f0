#pragma once

#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Button;

/// A panel's back-key handler: while the panel is open it stands in for the screen's own handler
/// (`Map_Object`, hidden when this one is enabled); the back key closes the panel and gives the key back
/// to the screen, or leaves for `sceneName`. A view open inside the panel (the shop's coin shop) may have a
/// handler of its own: one press closes the innermost open view only. Main thread.
class EscapeEventBack : public Behaviour {
public:
    /// When not empty, the back key loads this scene in the background. Scene data.
    std::string sceneName;
    /// The screen's own back-key handler, hidden while this one is enabled. Scene data.
    ObjectRef Map_Object;
    /// The panel closed by the back key when `leaveTheApplication` is set. Scene data.
    ObjectRef Panel;
    bool leaveTheApplication = false;
    /// The panel's own close button, when it has one: the back key presses it, so the key does all that
    /// closing does (the scene tracker, the pop-out), not just this handler's part. Scene data.
    ComponentRef<Button> closeButton;

    /// What the back key does: time scale 1; closes `Panel` and shows `Map_Object` when
    /// `leaveTheApplication` is set; starts loading `sceneName` when it is set.
    void OnClick();

    void OnEnable() override;
    void Update() override;

private:
    /// What this handler does with a back press of its own.
    void TakeBackKey();
    /// Whether an open panel around this one has a handler, which then passes the press inward.
    bool InsideAnotherOpenHandler() const;
    /// The most deeply nested open handler under this one (this one when there is none).
    EscapeEventBack& InnermostOpenHandler();

    std::shared_ptr<AsyncOperation> pendingLoad_;
};

}  // namespace henstorm
