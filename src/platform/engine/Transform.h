#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/base/Vector3.h"

namespace henstorm {

class GameObject;

/// Position, z rotation (degrees, counter-clockwise) and scale of a game object, local to its parent.
/// World values are cached and recomputed lazily after any change up the chain. Owned by its object.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    /// World position.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    /// World z rotation in degrees.
    float rotationZ() const;
    void SetRotationZ(float degrees);
    /// World scale (the product of the chain's scales).
    Vector3 lossyScale() const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    /// Local point to world point.
    Vector3 TransformPoint(Vector3 local) const;
    /// World point to local point.
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept. nullptr makes it a root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// Direct child by name, active or not; a path "a/b" descends.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class World;
    struct WorldPose {
        Vector3 position;
        float rotationZ = 0;
        Vector3 scale{1, 1, 1};
    };
    const WorldPose& World() const;
    void MarkDirty();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotationZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    mutable WorldPose world_;
    mutable bool worldDirty_ = true;
};

}  // namespace henstorm
