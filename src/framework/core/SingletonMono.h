#pragma once

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

/// A component reached through `Instance()`, found in the loaded scene or made on demand: the first read
/// with nothing cached (or the cached one destroyed) takes a T on an active object of the current world,
/// or else creates an object named "[@" + T's name + "]" and attaches a T to it. Destroying the instance
/// does nothing more; the next read looks again. Every T is listed from construction to destruction, so
/// the look-up never walks the scene. Main thread.
template <class T>
class SingletonMono : public Behaviour {
public:
    /// The instance; nullptr only when there is no current world.
    static T* Instance() {
        if (T* cached = instance_) return cached;
        World* world = World::TryCurrent();
        if (!world) return nullptr;
        for (SingletonMono* candidate : Listed()) {
            const GameObject& object = candidate->gameObject();
            if (&object.world() == world && object.activeInHierarchy() && !object.destroyRequested()) {
                instance_ = static_cast<T*>(candidate);
                return instance_;
            }
        }
        GameObject& object = world->CreateObject("[@" + TypeName() + "]");
        instance_ = &object.AddComponent<T>();
        return instance_;
    }
    /// Whether a live instance is cached.
    static bool IsInstanceValid() { return instance_.Get() != nullptr; }

    /// The editor's reset action: names the object after the type.
    void Reset() { gameObject().SetName(TypeName()); }

protected:
    SingletonMono() { Listed().push_back(this); }
    ~SingletonMono() override { std::erase(Listed(), this); }

private:
    static std::string TypeName() {
        const ComponentType* type = ComponentRegistry::Find<T>();
        return type ? type->name() : typeid(T).name();
    }
    static std::vector<SingletonMono*>& Listed() {
        static std::vector<SingletonMono*> listed;
        return listed;
    }
    static inline InstanceSlot<T> instance_;
};

}  // namespace henstorm
