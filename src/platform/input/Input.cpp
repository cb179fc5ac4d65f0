/*
 * Answers the game's input queries from the InputState of the current world's InputModule, which
 * is looked up again on each call. Two accessors divide the work: State serves the press, pointer,
 * touch and focus, while KeyState serves the keys and the move direction and turns blank during a
 * capture.
 */
#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/input/InputModule.h"

namespace henstorm {
namespace {

const InputModule* Module() {
    const World* world = World::TryCurrent();
    return world ? world->GetModule<InputModule>() : nullptr;
}

const InputState& State() {
    // A default state stands in when there is no world or module, so callers need no null check
    // and the returned reference stays valid.
    static const InputState nothing;
    const InputModule* module = Module();
    return module ? module->state() : nothing;
}

// The keys and the stick as the game gets them: nothing while a platform view has taken them.
const InputState& KeyState() {
    static const InputState nothing;
    const InputModule* module = Module();
    return module && !module->keysCaptured() ? module->state() : nothing;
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
    // Apart from the position, the fallback keeps the defaults of Touch itself, its phase
    // included.
    Touch none;
    none.position = state.pointer;
    return none;
}

bool Input::GetKeyDown(KeyCode key) { return KeyState().keysDown.Has(key); }
bool Input::GetKey(KeyCode key) { return KeyState().keysHeld.Has(key); }
bool Input::GetKeyUp(KeyCode key) { return KeyState().keysUp.Has(key); }
Vector2 Input::moveDirection() { return KeyState().move; }
bool Input::hasFocus() { return State().focused; }
bool Input::focusLost() { return State().focusLost; }

}  // namespace henstorm
