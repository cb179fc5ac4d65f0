/*
 * Turns the polled press into button presses and scroll drags. `Begin` lays out the UI and picks
 * the button and scroll view under the press, `Move` may hand the press from the button to the
 * scroll view, and `End` releases whichever still has it. The targets are held as component
 * references between frames and looked up again at each use.
 */
#include "platform/ui/UiPointerModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace henstorm {
namespace {

// Input reports pixels with the origin at the bottom-left; the layout works top-left like an output.
Vector2 ToOutput(Vector2 screenPixels) {
    return {screenPixels.x, static_cast<float>(Screen::height()) - screenPixels.y};
}

// Leaves out the translation, because it maps a distance between two points and not a position.
Vector2 Linear(const Affine2& m, Vector2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

}  // namespace

Letterbox UiPointerModule::ScreenBox() { return {0, 0, Screen::width(), Screen::height()}; }

void UiPointerModule::PollInput(World& world) {
    const InputState& state = input_.state();
    const Vector2 pixel = ToOutput(state.pointer);
    // This order lets a press that begins and ends within one poll still pass through `Begin` and
    // then `End`.
    if (state.pressBegan) Begin(world, pixel);
    if (state.pressHeld && pressOnUi_) Move(pixel);
    if (state.pressEnded && pressOnUi_) End(world, pixel);
    if (state.keysDown.Has(KeyCode::Return)) Submit(world);
}

void UiPointerModule::Submit(World& world) {
    layout_.Build(world, ScreenBox());
    const std::vector<UiNode>& nodes = layout_.nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Button* button = it->object->GetComponent<Button>();
        if (button && button->submit && button->accepts()) {
            button->Press();
            return;
        }
    }
}

void UiPointerModule::Begin(World& world, Vector2 outputPixel) {
    layout_.Build(world, ScreenBox());
    const UiNode* hit = layout_.HitTest(outputPixel);
    pressOnUi_ = hit != nullptr;
    dragging_ = false;
    button_ = hit ? hit->object->GetComponentInParent<Button>() : nullptr;
    scroll_ = hit ? hit->object->GetComponentInParent<ScrollRect>() : nullptr;
    pressStart_ = lastPixel_ = outputPixel;
    // The mapping is taken once per press, so the whole drag is measured by the same scale.
    if (ScrollRect* scroll = scroll_.Get()) {
        for (const UiNode& node : layout_.nodes())
            if (node.object == &scroll->gameObject()) outputToCanvas_ = node.toOutput.Inverse();
    }
    if (Button* button = button_.Get()) button->PointerDown();
}

void UiPointerModule::Move(Vector2 outputPixel) {
    ScrollRect* scroll = scroll_.Get();
    if (!scroll) return;
    if (!dragging_) {
        // On a canvas with scale 2 and no further transform scale, 20 units are 40 pixels of
        // travel.
        if (Linear(outputToCanvas_, outputPixel - pressStart_).Length() < kDragThreshold) return;
        dragging_ = true;
        // Releases the button without a click. Clearing the reference keeps `End` from releasing
        // it again.
        if (Button* button = button_.Get()) button->PointerUp(false);
        button_ = nullptr;
        scroll->BeginDrag();
        // Going back to the start makes the first `Drag` include the travel spent reaching the
        // threshold.
        lastPixel_ = pressStart_;
    }
    scroll->Drag(Linear(outputToCanvas_, outputPixel - lastPixel_));
    lastPixel_ = outputPixel;
}

void UiPointerModule::End(World& world, Vector2 outputPixel) {
    pressOnUi_ = false;
    if (ScrollRect* scroll = scroll_.Get(); scroll && dragging_) scroll->EndDrag();
    dragging_ = false;
    scroll_ = nullptr;
    // The press state is cleared before the button is called, so `PointerUp` runs with the press
    // already over.
    Button* button = button_.Get();
    button_ = nullptr;
    if (!button) return;
    // Laid out afresh, since the UI may have changed since the press began.
    layout_.Build(world, ScreenBox());
    const UiNode* hit = layout_.HitTest(outputPixel);
    // Compares buttons, not hit objects, so a release over another child of the same button still
    // clicks.
    button->PointerUp(hit && hit->object->GetComponentInParent<Button>() == button);
}

}  // namespace henstorm
