#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/MethodArg.h"

namespace henstorm {

/// A registered component type: its name, how to add one to an object, its serialised fields and its
/// callable methods. Made by `ComponentRegistry::Register`; lives as long as the process.
class ComponentType {
public:
    /// A method callable by name; `call` receives an argument already converted to `argKind`.
    struct Method {
        std::string name;
        MethodArgKind argKind;
        std::function<void(Component&, const MethodArg&)> call;
    };

    /// A type entry for T with no fields or methods yet.
    template <class T>
    static std::unique_ptr<ComponentType> Make(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component is a default-constructible Component");
        return std::unique_ptr<ComponentType>(new ComponentType(
            name, typeid(T), &AttachNew<T>,
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [] { throw static_cast<T*>(nullptr); }, &Catches<T>));
    }

    /// The name files use for this type.
    const std::string& name() const { return name_; }
    std::type_index typeIndex() const { return typeIndex_; }

    /// Adds a new default-valued instance to `object` (Awake/OnEnable run now if the object is active).
    Component& AddTo(GameObject& object) const { return attach_(object); }
    /// The first component of this type (or a subtype) on `object`, or nullptr.
    Component* FindOn(const GameObject& object) const {
        for (auto& c : object.components())
            if (matches_(*c)) return c.get();
        return nullptr;
    }
    /// True when the component is of this type or a subtype.
    bool Matches(const Component& component) const { return matches_(component); }
    /// True when this type is `base` or derives from it.
    bool IsA(const ComponentType& base) const { return Derives(base.typeIndex_, base.catches_); }
    /// True when this type is X or derives from it.
    template <class X>
    bool DerivesFrom() const {
        return Derives(std::type_index(typeid(X)), &Catches<X>);
    }

    /// The serialised fields, by name.
    FieldList<Component>& fields() { return fields_; }
    const FieldList<Component>& fields() const { return fields_; }
    /// The callable method with this name, or nullptr.
    const Method* FindMethod(std::string_view name) const {
        for (const Method& m : methods_)
            if (m.name == name) return &m;
        return nullptr;
    }
    /// Adds a method; a repeated name is logged and ignored.
    void AddMethod(Method method);

private:
    using Attach = Component& (*)(GameObject&);
    using Match = bool (*)(const Component&);
    using Throw = void (*)();
    using Catch = bool (*)(Throw);

    ComponentType(std::string_view name, std::type_index typeIndex, Attach attach, Match matches,
                  Throw thrower, Catch catches)
        : name_(name),
          typeIndex_(typeIndex),
          attach_(attach),
          matches_(matches),
          throw_(thrower),
          catches_(catches) {}

    template <class T>
    static Component& AttachNew(GameObject& object) {
        std::uint8_t flags = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) flags = Behaviour::CallbackFlagsOf<T>();
        return object.Attach(std::make_unique<T>(), flags);
    }
    // Tells whether one registered type derives from another without an instance of either: a thrown
    // T* is caught as X* exactly when X is T or a public base of T. Only used while files are read.
    template <class X>
    static bool Catches(Throw thrower) {
        try {
            thrower();
        } catch (X*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // The throw is costly, so each answer is kept: files ask the same few questions many times.
    bool Derives(std::type_index base, Catch catches) const {
        for (const auto& [known, answer] : derivesFrom_)
            if (known == base) return answer;
        bool answer = catches(throw_);
        derivesFrom_.emplace_back(base, answer);
        return answer;
    }

    std::string name_;
    std::type_index typeIndex_;
    Attach attach_;
    Match matches_;
    Throw throw_;
    Catch catches_;
    mutable std::vector<std::pair<std::type_index, bool>> derivesFrom_;
    FieldList<Component> fields_;
    std::vector<Method> methods_;
};

}  // namespace henstorm
