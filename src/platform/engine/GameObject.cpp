/*
 * Keeps an object's name, tag, layer, activity and components, and leaves lookups, destruction and
 * activation to its world. Renaming, retagging and switching change the object's own field before
 * calling the world, so the world sees the new value. Activity has two parts: the object's own
 * switch, and the state in the hierarchy, which also needs an active parent.
 */
#include "platform/engine/GameObject.h"

#include <string>

#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {

GameObject::GameObject(World& world, std::string_view name) : world_(world), name_(name), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string_view name) { return World::Current().CreateObject(name); }

void GameObject::SetName(std::string_view name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = name;
    world_.OnRenamed(*this, old);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kMaxLayers) {
        Log::Error("object '" + name_ + "': no layer " + std::to_string(layer) + "; it stays on layer " +
                   std::to_string(layer_));
        return;
    }
    layer_ = static_cast<std::uint8_t>(layer);
}

void GameObject::SetTag(std::string_view tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = tag;
    world_.OnRetagged(*this, old);
}

// The flag counts only on the root, so a child's answer changes when it moves under another root.
bool GameObject::longLived() const {
    const GameObject* root = this;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    return root->longLived_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    // Under an inactive parent only the own switch changes: no callbacks run until the parent's
    // state lets them.
    bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    if (active && parentActive && !activeInHierarchy_) world_.Activate(*this);
    if (!active && activeInHierarchy_) world_.Deactivate(*this);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    const Transform* parent = transform_.parent();
    // An object switched on that moves from an active parent to an inactive one gets false here
    // after true before, so it is deactivated; equal values call nothing.
    bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (nowActive && !wasActiveInHierarchy) world_.Activate(*this);
    if (!nowActive && wasActiveInHierarchy) world_.Deactivate(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t callbackFlags) {
    Component& c = *component;
    // Set before `Awake`, which may already ask for its object or transform.
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (auto* b = c.AsBehaviour()) {
        b->callbackFlags_ = callbackFlags;
        if (activeInHierarchy_) {
            b->awoken_ = true;
            b->Awake();
            // `Awake` may switch off the object or the behaviour, or have it enabled already, so
            // all three are checked afresh.
            if (activeInHierarchy_ && b->enabled_ && !b->live_) world_.EnableBehaviour(*b);
        }
    }
    return c;
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().FindAllWithTag(tag, out);
    return out;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    World::Current().FindAllWithTag(tag, out);
}

void GameObject::Destroy(GameObject* object) {
    if (object) object->world_.Destroy(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object) object->world_.DontDestroyOnLoad(*object);
}

}  // namespace henstorm
