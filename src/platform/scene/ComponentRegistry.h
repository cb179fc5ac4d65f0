#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/scene/ComponentDeclaration.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/MethodArg.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

class GameObject;

/// Every component type that scene files may name: its factory, serialised fields and callable methods.
/// Types register from static initialisers in their own .cpp with `HENSTORM_REGISTER_COMPONENT`; the
/// registry is built on first use, so registration order between files does not matter. It also
/// serves `Behaviour::Invoke` (installed as the world's method dispatcher). Main thread after start-up.
class ComponentRegistry {
public:
    /// Registers T under `name`; `declare(ComponentDeclaration<T>&)` declares its fields and methods.
    /// A second type with the same name is logged and ignored. Returns true (for the static initialiser).
    template <class T, class Declare>
    static bool Register(std::string_view name, Declare&& declare) {
        std::unique_ptr<ComponentType> type = ComponentType::Make<T>(name);
        ComponentDeclaration<T> declaration(*type);
        declare(declaration);
        Add(std::move(type));
        return true;
    }

    /// The type registered under `name` (exact), or nullptr.
    static const ComponentType* Find(std::string_view name);
    /// The type registered for this C++ type, or nullptr.
    static const ComponentType* Find(std::type_index type);
    template <class T>
    static const ComponentType* Find() {
        return Find(std::type_index(typeid(T)));
    }
    /// The registered type of a component's dynamic type, or nullptr.
    static const ComponentType* TypeOf(const Component& component);

    /// Calls the registered method `method` of the component's type with `arg` (an int is accepted
    /// for a float parameter; an argument given to a method without one is ignored). false when the
    /// type has no such method or the argument does not fit; nothing is called then.
    static bool CallMethod(Component& component, std::string_view method, const MethodArg& arg = {});
    /// Calls `method` on every component of `object` that has it (animation events); true if any did.
    static bool CallMethodOnObject(GameObject& object, std::string_view method, const MethodArg& arg = {});

private:
    static void Add(std::unique_ptr<ComponentType> type);
};

}  // namespace henstorm

/// Registers a component type, in its own .cpp at namespace scope:
/// ```
/// HENSTORM_REGISTER_COMPONENT(Button, [](ComponentDeclaration<Button>& d) {
///     d.Field("interactable", &Button::interactable);
///     d.Method("Press", &Button::Press);
/// });
/// ```
#define HENSTORM_REGISTER_COMPONENT(Type, ...)                             \
    namespace {                                                            \
    [[maybe_unused]] const bool henstormComponent##Type =                  \
        ::henstorm::ComponentRegistry::Register<Type>(#Type, __VA_ARGS__); \
    }
