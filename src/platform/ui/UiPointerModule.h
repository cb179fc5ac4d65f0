#pragma once

#include "platform/base/Affine2.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/UiLayout.h"

namespace henstorm {

class Button;
class InputModule;
class ScrollRect;

/// Routes the primary press to the UI, right after the input is polled: a press that begins on a
/// UI element (the topmost enabled Image or Text under it) goes to the nearest `Button` on it or
/// its ancestors (`PointerDown`; the release calls `PointerUp`, a click when released over the same
/// button) and the nearest `ScrollRect`. Once the press moves `kDragThreshold` canvas units, a scroll
/// view takes it over: the button's press is cancelled and the content follows the pointer
/// (`BeginDrag`, `Drag`, `EndDrag`, then the scroll view's own inertia). Works with any input
/// back-end, so scripted presses click buttons in headless runs. The confirm key (Return) clicks the
/// topmost laid-out button marked `submit` that accepts presses. Add it after the `InputModule`.
class UiPointerModule : public EngineModule {
public:
    /// Canvas units a press must travel before a scroll view takes it over.
    static constexpr float kDragThreshold = 20;

    /// Reads the press from `input` (owned by the same world, added before this module).
    explicit UiPointerModule(InputModule& input) : input_(input) {}

    /// True while the current press began on a UI element (the game may ignore it then).
    bool pressOnUi() const { return pressOnUi_; }

    /// Frame step 1, after the input module: delivers press, drag and release.
    void PollInput(World& world) override;

private:
    void Begin(World& world, Vector2 outputPixel);
    void Move(Vector2 outputPixel);
    void End(World& world, Vector2 outputPixel);
    void Submit(World& world);
    /// The field of the current screen, for laying out in screen pixels.
    static Letterbox ScreenBox();

    InputModule& input_;
    UiLayout layout_;
    ComponentRef<Button> button_;
    ComponentRef<ScrollRect> scroll_;
    Affine2 outputToCanvas_;  // of the scroll view, taken when the press began
    Vector2 pressStart_, lastPixel_;
    bool pressOnUi_ = false;
    bool dragging_ = false;
};

}  // namespace henstorm
