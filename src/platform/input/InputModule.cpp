/*
 * Derives each frame's edges by comparing the back-end's new sample with the state left by the
 * previous frame, then drives drags from them. PollInput has to run before AfterUpdate, which
 * reads pressBegan and pressHeld to pick, keep or drop the drag target. The target is held through
 * an ObjectRef, and once that gives null no more drags are sent.
 */
#include "platform/input/InputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/Camera.h"

namespace henstorm {

InputModule::InputModule(std::unique_ptr<InputBackend> backend) : backend_(std::move(backend)) {}

namespace {

// One axis of the move keys: +1, -1, or 0 when both or neither are held.
float KeyAxis(KeySet keys, KeyCode plus, KeyCode altPlus, KeyCode minus, KeyCode altMinus) {
    // Two keys for the same direction count once: RightArrow with D gives 1, and adding A brings
    // it to 0.
    const bool up = keys.Has(plus) || keys.Has(altPlus);
    const bool down = keys.Has(minus) || keys.Has(altMinus);
    return static_cast<float>(up) - static_cast<float>(down);
}

// Vectors shorter than 1 pass unchanged, so a slight tilt of the stick keeps its strength.
Vector2 LimitToOne(Vector2 v) { return v.SqrLength() > 1 ? v.Normalized() : v; }

Vector2 MoveDirection(const InputSample& sample) {
    const Vector2 keys{KeyAxis(sample.keys, KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A),
                       KeyAxis(sample.keys, KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S)};
    // The keys are limited before the stick is added, so a diagonal (1, 1) enters as about (0.71,
    // 0.71) and weighs no more than one straight key. The outer limit then holds the sum to length
    // 1.
    return LimitToOne(LimitToOne(keys) + sample.stick);
}

}  // namespace

void InputModule::PollInput(World&) {
    // The old levels are copied first because the assignments below overwrite state_, and an edge
    // needs both sides.
    const bool wasHeld = state_.pressHeld;
    const KeySet keysWereHeld = state_.keysHeld;
    const bool wasFocused = state_.focused;
    const Vector2 previous = state_.pointer;
    backend_->Poll(sample_);

    state_.pointer = {sample_.pointer.x, static_cast<float>(Screen::height()) - sample_.pointer.y};
    state_.pressHeld = sample_.pressed;
    state_.pressBegan = sample_.pressed && !wasHeld;
    state_.pressEnded = !sample_.pressed && wasHeld;
    state_.keysHeld = sample_.keys;
    state_.keysDown = sample_.keys.Without(keysWereHeld);
    state_.keysUp = keysWereHeld.Without(sample_.keys);
    state_.move = MoveDirection(sample_);
    state_.focused = sample_.focused;
    state_.focusLost = wasFocused && !sample_.focused;

    state_.touchCount = state_.pressHeld || state_.pressEnded ? 1 : 0;
    Touch& touch = state_.touch;
    touch.position = state_.pointer;
    // The jump from the last pointer position to a new press is not a movement of the touch, so it
    // counts as zero.
    touch.deltaPosition = state_.pressBegan ? Vector2{} : state_.pointer - previous;
    // The order decides: a release that also moved reports Ended, with the movement still in
    // deltaPosition.
    touch.phase = state_.pressBegan                  ? TouchPhase::Began
                  : state_.pressEnded                ? TouchPhase::Ended
                  : touch.deltaPosition != Vector2{} ? TouchPhase::Moved
                                                     : TouchPhase::Stationary;
}

void InputModule::AfterUpdate(World& world) {
    if (state_.pressBegan) {
        // The target is chosen once per press, so drags keep going to the same object after the
        // pointer leaves its collider.
        dragTarget_ = ObjectUnderPress(world, state_.pointer);
    } else if (!state_.pressHeld) {
        dragTarget_ = {};
    } else if (GameObject* target = dragTarget_.Get()) {
        SendDrag(*target);
    }
}

GameObject* InputModule::ObjectUnderPress(World& world, Vector2 pixels) {
    auto* physics = world.GetModule<PhysicsWorld2D>();
    const Camera* camera = Camera::main();
    if (!physics || !camera) return nullptr;
    Collider2D* collider = physics->OverlapPoint(camera->ScreenToWorldPoint(pixels).xy());
    return collider ? &collider->gameObject() : nullptr;
}

void InputModule::SendDrag(GameObject& target) {
    const ObjectRef ref = target;
    // By index and re-checked each time: a callback may add components, release or disable the object.
    for (std::size_t i = 0; ref.Get() && i < target.components().size(); ++i) {
        auto* behaviour = target.components()[i]->AsBehaviour();
        if (behaviour && behaviour->isActiveAndEnabled()) behaviour->OnMouseDrag();
    }
}

}  // namespace henstorm
