#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace henstorm {

class World;

/// A named, tagged node of the scene: a transform, children and components. Created and owned by a
/// `World`; destroyed at the end of the frame in which `Destroy` was asked for.
class GameObject : public Object {
public:
    ~GameObject() override;

    /// A new root object in the current world, active, with no components.
    static GameObject& Create(std::string_view name = "GameObject");

    const std::string& name() const { return name_; }
    void SetName(std::string_view name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Its layer (`Layers`), 0 ("Default") unless set; which layers' colliders meet is the layer matrix's.
    int layer() const { return layer_; }
    /// A layer outside 0 to `Layers::kMaxLayers` - 1 is logged and ignored.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// True when this object and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs the enable or disable callbacks of the subtree when its activity in the hierarchy changes.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    /// True once `Destroy` was asked for (the object lives until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }
    /// True for objects that survive scene loads (set on the root by `DontDestroyOnLoad`).
    bool longLived() const;

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(*c)) out.push_back(t);
    }
    /// Self first, then children depth first; inactive children only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            GameObject& c = child->gameObject();
            if (!includeInactive && !c.activeSelf_) continue;
            if (T* t = c.GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        GetComponents(out);
        for (Transform* child : transform_.children()) {
            GameObject& c = child->gameObject();
            if (includeInactive || c.activeSelf_) c.GetComponentsInChildren(out, includeInactive);
        }
    }
    /// Self first, then ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    /// Adds a component; on an object active in the hierarchy its `Awake` and `OnEnable` run now.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        std::uint8_t flags = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) flags = Behaviour::CallbackFlagsOf<T>();
        Attach(std::move(component), flags);
        return ref;
    }
    /// Adds an already built component (used by the scene registry).
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t callbackFlags);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Active objects only, in the loaded scene and the long-lived set.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
    /// Queues the object (and its subtree) for destruction at the end of the frame.
    static void Destroy(GameObject* object);
    /// Moves the object's root to the long-lived set, which scene loads leave alone.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string_view name);
    void OnParentChanged(bool wasActiveInHierarchy);

    /// `component` as a T, or nullptr. A final class has no subclasses, so its exact type settles it,
    /// which costs a fraction of a dynamic_cast's walk of the class hierarchy (the frame loop asks often).
    template <class T>
    static T* ComponentAs(Component& component) {
        if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint8_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool longLived_ = false;
    std::uint32_t nameSlot_ = 0, tagSlot_ = 0, objectSlot_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace henstorm
