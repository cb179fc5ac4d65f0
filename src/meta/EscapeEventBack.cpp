/*
 * Delivers one Escape press to one panel handler when panels are nested. Each handler polls the
 * key, but one that sits inside another active handler steps back; the outermost searches its
 * subtree and passes the press to the deepest enabled handler. That one presses its close button
 * or, without one, runs OnClick.
 */
#include "meta/EscapeEventBack.h"

#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace henstorm {

void EscapeEventBack::OnClick() {
    Time::SetTimeScale(1);
    if (leaveTheApplication) {
        Panel.SetActive(false);
        Map_Object.SetActive(true);
    }
    // One load at a time: a second press while the scene is on its way changes nothing.
    if (!sceneName.empty() && !pendingLoad_) pendingLoad_ = SceneManager::LoadSceneAsync(sceneName);
}

void EscapeEventBack::OnEnable() { Map_Object.SetActive(false); }

void EscapeEventBack::Update() {
    // Keeps time at normal speed until the load is done: a time scale changed elsewhere meanwhile
    // is put back on this handler's next update.
    if (pendingLoad_ && !pendingLoad_->isDone) Time::SetTimeScale(1);
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // The outermost handler decides, so the press is taken once whichever handler updates first.
    if (InsideAnotherOpenHandler()) return;
    InnermostOpenHandler().TakeBackKey();
}

void EscapeEventBack::TakeBackKey() {
    if (closeButton)
        closeButton->Press();
    else
        OnClick();
}

// The climb starts at the parent, so a handler does not find itself. A disabled handler further
// out does not count.
bool EscapeEventBack::InsideAnotherOpenHandler() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* handler = t->gameObject().GetComponent<EscapeEventBack>(); handler && handler->isActiveAndEnabled())
            return true;
    return false;
}

EscapeEventBack& EscapeEventBack::InnermostOpenHandler() {
    std::vector<EscapeEventBack*> handlers;
    gameObject().GetComponentsInChildren(handlers);
    EscapeEventBack* innermost = this;
    // Depth is the number of parent steps up to this object: a handler on a grandchild gets 2 and
    // beats one on a child with 1. This handler gets 0 and stays the answer when nothing lies
    // deeper; of two at equal depth, the first in the list wins.
    int innermostDepth = 0;
    for (EscapeEventBack* handler : handlers) {
        if (!handler->enabled()) continue;
        int depth = 0;
        for (const Transform* t = &handler->transform(); t != &transform(); t = t->parent()) ++depth;
        if (depth > innermostDepth) {
            innermost = handler;
            innermostDepth = depth;
        }
    }
    return *innermost;
}

HENSTORM_REGISTER_COMPONENT(EscapeEventBack, [](ComponentDeclaration<EscapeEventBack>& d) {
    d.Field("sceneName", &EscapeEventBack::sceneName);
    d.Field("Map_Object", &EscapeEventBack::Map_Object);
    d.Field("Panel", &EscapeEventBack::Panel);
    d.Field("leaveTheApplication", &EscapeEventBack::leaveTheApplication);
    d.Field("closeButton", &EscapeEventBack::closeButton);
    d.Method("OnClick", &EscapeEventBack::OnClick);
});

}  // namespace henstorm
