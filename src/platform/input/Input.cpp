#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputModule.h"

namespace henstorm {
namespace {

const InputState& State() {
    static const InputState nothing;
    const World* world = World::TryCurrent();
    const InputModule* module = world ? world->GetModule<InputModule>() : nullptr;
    return module ? module->state() : nothing;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().pressBegan; }
bool Input::GetMouseButton(int button) { return button == 0 && State().pressHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().pressEnded; }
Vector3 Input::mousePosition() { return State().pointer; }
int Input::touchCount() { return State().touchCount; }

Touch Input::GetTouch(int index) {
    const InputState& state = State();
    if (index == 0 && state.touchCount > 0) return state.touch;
    Touch none;
    none.position = state.pointer;
    return none;
}

bool Input::GetKeyDown(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return State().backDown;
    }
    return false;
}

bool Input::GetKey(KeyCode key) {
    switch (key) {
        case KeyCode::Escape:
            return State().backHeld;
    }
    return false;
}

}  // namespace henstorm
