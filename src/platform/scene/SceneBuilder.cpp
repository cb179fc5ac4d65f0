/*
 * Turns a parsed description into live objects in passes that each cover the whole file: create
 * objects and components, set parents and transforms, apply fields and overrides, then set the
 * active flags. The passes share two lists, one of objects by file index and one of added
 * components in file order, and the builder itself resolves object indices for the field appliers.
 * A template instance inside the file is built by its own Prefab during the first pass. A failure
 * in creating or filling destroys what was created.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneDescription.h"

namespace henstorm {

namespace {

// The enabled flag is set after the fields, and only when the file gives one; otherwise the
// component keeps the state it has.
void ApplyFields(const ComponentDescription& described, Component& component,
                 const ReferenceResolver& resolver) {
    for (const auto& apply : described.fields) apply(component, resolver);
    if (described.enabled)
        if (auto* behaviour = component.AsBehaviour()) behaviour->SetEnabled(*described.enabled);
}

}  // namespace

bool SceneBuilder::BuildScene(const SceneDescription& scene, World& world, std::string& error) {
    return SceneBuilder(scene, world).Build(nullptr, error);
}

bool SceneBuilder::BuildTemplate(const SceneDescription& file, World& world, GameObject& root,
                                 std::string& error) {
    return SceneBuilder(file, world).Build(&root, error);
}

// An index of -1 or one past the objects created so far gives nullptr.
GameObject* SceneBuilder::ObjectAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < objects_.size()
               ? objects_[static_cast<std::size_t>(index)]
               : nullptr;
}

bool SceneBuilder::Build(GameObject* presetRoot, std::string& error) {
    objects_.reserve(file_.objects.size());
    if (!Create(presetRoot, error)) {
        Undo(presetRoot);
        return false;
    }
    // Placing and filling wait until all objects exist, because a child may be listed before its
    // parent and a field may refer to a later object.
    Place();
    if (!Fill(error)) {
        Undo(presetRoot);
        return false;
    }
    Activate(presetRoot == nullptr);
    return true;
}

bool SceneBuilder::Create(GameObject* presetRoot, std::string& error) {
    for (std::size_t i = 0; i < file_.objects.size(); ++i) {
        const ObjectDescription& described = file_.objects[i];
        // Only a template build passes a preset root; it takes the place of the file's root
        // object, so no second root is created.
        GameObject* object = presetRoot && static_cast<int>(i) == file_.root ? presetRoot : nullptr;
        if (!object)
            object = &world_.CreateObject(described.prefab ? described.prefab->name() : described.id, nullptr,
                                          false);
        // Stored before the template is built into it, so that Undo also reaches this object if
        // that build fails.
        objects_.push_back(object);
        std::string message;
        if (described.prefab && !described.prefab->BuildInto(world_, *object, message)) {
            error = file_.file + ": object \"" + described.id + "\": template \"" + described.prefab->name() +
                    "\" could not be built: " + message;
            return false;
        }
        // After the template's builder, which names and tags its root its own way.
        if (described.name) object->SetName(*described.name);
        if (described.tag) object->SetTag(*described.tag);
        if (described.layer) object->SetLayer(*described.layer);
        for (const ComponentDescription& c : described.components)
            components_.push_back(&c.type->AddTo(*object));
    }
    return true;
}

void SceneBuilder::Place() {
    for (std::size_t i = 0; i < file_.objects.size(); ++i) {
        const ObjectDescription& described = file_.objects[i];
        Transform& transform = objects_[i]->transform();
        if (described.parent >= 0) transform.SetParent(&ObjectAt(described.parent)->transform(), false);
        // Position and rotation are always written, replacing those the nested template's build
        // gave its root. Scale is written only when the file has one, so an instance otherwise
        // keeps its template's scale.
        transform.SetLocalPosition(described.position);
        transform.SetLocalRotationZ(described.rotationZ);
        if (described.scale) transform.SetLocalScale(*described.scale);
    }
}

bool SceneBuilder::Fill(std::string& error) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < file_.objects.size(); ++i) {
        const ObjectDescription& described = file_.objects[i];
        // Walks the components in the order Create added them: with two on the first object and
        // one on the second, the first takes entries 0 and 1 and the second takes entry 2.
        for (const ComponentDescription& c : described.components)
            ApplyFields(c, *components_[next++], *this);
        // The template set its own values during Create, so an override applied here wins.
        for (const ComponentDescription& o : described.overrides) {
            Component* target = o.type->FindOn(*objects_[i]);
            if (!target) {
                error = file_.file + ": object \"" + described.id + "\", component " + o.type->name() +
                        ": template \"" + described.prefab->name() + "\" has no such component";
                return false;
            }
            ApplyFields(o, *target, *this);
        }
    }
    return true;
}

void SceneBuilder::Activate(bool roots) {
    // Children first take their own flag while every root is still inactive: no callbacks yet.
    for (std::size_t i = 0; i < file_.objects.size(); ++i)
        if (file_.objects[i].parent >= 0) objects_[i]->SetActive(file_.objects[i].active);
    // A template's root is left as it is, since its caller decides when it becomes active.
    if (!roots) return;
    for (std::size_t i = 0; i < file_.objects.size(); ++i)
        if (file_.objects[i].parent < 0 && file_.objects[i].active) objects_[i]->SetActive(true);
}

// The preset root belongs to the caller and is not destroyed; components already added to it stay.
void SceneBuilder::Undo(const GameObject* presetRoot) {
    // Handles, not pointers: destroying a parent takes its children with it.
    std::vector<Handle> made;
    for (GameObject* object : objects_)
        if (object != presetRoot) made.push_back(object->handle());
    for (Handle handle : made)
        if (auto* object = static_cast<GameObject*>(Object::Resolve(handle)))
            world_.DestroyImmediate(*object);
}

}  // namespace henstorm
