/*
 * Places an object in a tree of parents and children. The local position, rotation and scale are
 * what is stored; the world pose is a cache worked out from them on demand. A change marks the
 * node and its descendants dirty, and the next read of a world value recomputes what it needs up
 * to the nearest clean ancestor. World setters convert to local values through the parent and then
 * take the same path as the local setters.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace henstorm {
namespace {

// Turns counterclockwise about z with y up: (1, 0) by 90 degrees becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 Scale(Vector3 v, Vector3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

Vector3 SafeDivide(Vector3 v, Vector3 s) {
    // An axis scaled to 0 has no inverse, so it gives 0 in place of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

void Transform::MarkDirty() {
    // A dirty node always has dirty descendants, so the walk can stop at the first dirty one.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

const Transform::WorldPose& Transform::World() const {
    if (!worldDirty_) return world_;
    if (parent_ == nullptr) {
        world_ = {localPosition_, localRotationZ_, localScale_};
    } else {
        // Cleans the ancestors before this node, which keeps the rule that a clean node never sits
        // below a dirty one.
        const WorldPose& p = parent_->World();
        // Scale, then rotate, then move: under a parent at (10, 0), turned 90 degrees and scaled
        // by 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
        world_.position = p.position + Rotate(Scale(localPosition_, p.scale), p.rotationZ);
        world_.rotationZ = p.rotationZ + localRotationZ_;
        world_.scale = Scale(p.scale, localScale_);
    }
    worldDirty_ = false;
    return world_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    worldDirty_ = false;  // force the walk: this node's own cache is stale as well
    MarkDirty();
}

void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    worldDirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    worldDirty_ = false;
    MarkDirty();
}

Vector3 Transform::position() const { return World().position; }
float Transform::rotationZ() const { return World().rotationZ; }
Vector3 Transform::lossyScale() const { return World().scale; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotationZ(float degrees) {
    // Rotations add up along the chain, so a world angle of 90 under a parent at 30 is stored as
    // 60.
    SetLocalRotationZ(parent_ ? degrees - parent_->rotationZ() : degrees);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPose& w = World();
    return w.position + Rotate(Scale(local, w.scale), w.rotationZ);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const WorldPose& w = World();
    // Undoes the steps of `TransformPoint` in reverse order. A point on an axis scaled to 0 does
    // not survive the round trip.
    return SafeDivide(Rotate(point - w.position, -w.rotationZ), w.scale);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of loops, which would make the
    // walks up and down endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    // The world pose and active state are read while the old parent is still linked, as they
    // depend on it.
    Vector3 worldPos = position();
    float worldRot = rotationZ();
    Vector3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    if (parent_) {
        // From the back: a child that leaves soon after it came (a pooled object leaving the pool's
        // parking place) is found at once among thousands.
        auto& siblings = parent_->children_;
        // `base()` points one past the match in forward order, so `std::prev` steps back onto it.
        siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Otherwise the local values stay as they are and the object moves to wherever the new parent
    // puts them.
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotationZ_ = parent_ ? worldRot - parent_->rotationZ() : worldRot;
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    worldDirty_ = false;
    MarkDirty();
    // Told last, when the links and the pose are already final.
    owner_.OnParentChanged(wasActive);
}

std::size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C.
    // Larger indices put it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Transform* Transform::Find(std::string_view path) const {
    // Without a slash `find` returns `npos`, and the head is the whole path.
    std::string_view head = path.substr(0, path.find('/'));
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (head.size() == path.size()) return child;
        // A miss goes on to the next sibling, so a second child of the same name is tried too.
        if (Transform* found = child->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, since the walk starts at this node.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace henstorm
