#pragma once

#include <functional>
#include <string>

#include "platform/base/Vector3.h"

namespace henstorm {

class GameObject;
class World;

/// A template for objects: a name and a builder that fills a fresh, inactive root (components,
/// fields, children). Built from a template file by the scene loader, or in code by tests.
class Prefab {
public:
    /// Fills `root` (created inactive); returns false with `error` set when the template cannot be built.
    using Builder = std::function<bool(World& world, GameObject& root, std::string& error)>;

    /// `position` is where the template's root stands in its own file (its "own position").
    Prefab(std::string name, Builder builder, bool rootActive = true, Vector3 position = {})
        : name_(std::move(name)),
          builder_(std::move(builder)),
          rootActive_(rootActive),
          position_(position) {}

    const std::string& name() const { return name_; }
    bool rootActive() const { return rootActive_; }
    /// The root's position in the template file, world units; instances are placed where they are asked.
    Vector3 position() const { return position_; }

    /// A new instance at a world position and z rotation (degrees), under `parent` if given. Awake and
    /// OnEnable run after the whole instance is built and placed. nullptr (logged) if it cannot be built.
    GameObject* Instantiate(World& world, Vector3 position, float rotationZ = 0,
                            GameObject* parent = nullptr) const;
    /// The same, but the root stays inactive whatever the template says (the pool activates it).
    GameObject* InstantiateInactive(World& world, Vector3 position, float rotationZ = 0,
                                    GameObject* parent = nullptr) const;
    /// Fills `root`, an inactive object made by the caller, with the template's components and children
    /// (a template instance inside a scene or another template). false with `error` when it cannot.
    bool BuildInto(World& world, GameObject& root, std::string& error) const;

private:
    std::string name_;
    Builder builder_;
    bool rootActive_;
    Vector3 position_;
};

}  // namespace henstorm
