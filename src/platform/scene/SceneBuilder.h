#pragma once

#include <string>
#include <vector>

#include "platform/scene/ReferenceResolver.h"

namespace henstorm {

class Component;
class GameObject;
class World;
struct SceneDescription;

/// Builds the objects of a parsed file into a world. Every object is made inactive first, then
/// parented, then its fields are filled (so references in any order work), and only then are a scene's
/// roots activated in file order, so Awake and OnEnable see wired fields. Main thread.
class SceneBuilder : private ReferenceResolver {
public:
    /// Builds a scene. false with `error` when a template built in code does not fit; nothing is left then.
    static bool BuildScene(const SceneDescription& scene, World& world, std::string& error);
    /// Builds a template file into `root` (made inactive by the caller, which decides its activation).
    static bool BuildTemplate(const SceneDescription& file, World& world, GameObject& root,
                              std::string& error);

private:
    SceneBuilder(const SceneDescription& file, World& world) : file_(file), world_(world) {}

    GameObject* ObjectAt(int index) const override;
    bool Build(GameObject* presetRoot, std::string& error);
    bool Create(GameObject* presetRoot, std::string& error);
    void Place();
    bool Fill(std::string& error);
    void Activate(bool roots);
    void Undo(const GameObject* presetRoot);

    const SceneDescription& file_;
    World& world_;
    std::vector<GameObject*> objects_;
    /// The components each object's description added, flattened in file order.
    std::vector<Component*> components_;
};

}  // namespace henstorm
