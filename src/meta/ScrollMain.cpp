/*
 * Positions a scroll view from stored progress a single time: the start hook finds the view and
 * stops its inertia, then the first update places it and hands inertia back.
 */
#include "meta/ScrollMain.h"

#include "meta/GameKeys.h"
#include "meta/StoredProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr int kFirstScrolledLevel = 3;
}

void ScrollMain::Start() {
    scroll = gameObject().GetComponent<ScrollRect>();
    if (scroll) scroll->inertia = false;
}

void ScrollMain::Update() {
    if (!LerpV) return;
    const int completed = StoredProgress::Current().LevelCompleted();
    ScrollRect* view = scroll.Get();
    // With 12 levels completed the position becomes 11 / 23, about 0.48.
    if (view && completed >= kFirstScrolledLevel)
        view->SetVerticalNormalizedPosition(
            static_cast<float>((completed - 1) / double{GameKeys::kLevelCount}));
    LerpV = false;
    if (view) view->inertia = true;
}

HENSTORM_REGISTER_COMPONENT(ScrollMain, [](ComponentDeclaration<ScrollMain>& d) {
    d.Field("LerpV", &ScrollMain::LerpV);
});

}  // namespace henstorm
