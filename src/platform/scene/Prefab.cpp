/*
 * Creates instances of a template. The root is made inactive first, then the stored builder fills
 * it, and only after that is it positioned and, through Instantiate, possibly activated. A failed
 * build is logged and gives nullptr.
 */
#include "platform/scene/Prefab.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {

bool Prefab::BuildInto(World& world, GameObject& root, std::string& error) const {
    if (builder_) return builder_(world, root, error);
    error = "it has no builder";
    return false;
}

GameObject* Prefab::InstantiateInactive(World& world, Vector3 position, float rotationZ,
                                        GameObject* parent) const {
    GameObject& root = world.CreateObject(name_, parent, false);
    std::string error;
    if (!BuildInto(world, root, error)) {
        Log::Error("template '" + name_ + "' could not be built: " + error);
        // Removes the partly built root, so a failure leaves no half-finished object in the world.
        world.DestroyImmediate(root);
        return nullptr;
    }
    root.transform().SetPosition(position);
    root.transform().SetRotationZ(rotationZ);
    return &root;
}

GameObject* Prefab::Instantiate(World& world, Vector3 position, float rotationZ, GameObject* parent) const {
    GameObject* root = InstantiateInactive(world, position, rotationZ, parent);
    // With rootActive_ false the instance is still returned, just inactive.
    if (root && rootActive_) root->SetActive(true);
    return root;
}

}  // namespace henstorm
