/*
 * Keeps one process-wide table of component types, indexed by file name and by C++ type, and calls
 * their methods by name. Registration goes through Add, lookups through the two Find overloads,
 * and CallMethod builds on TypeOf and the type's own method list. The table is built on first use,
 * which also installs the dispatcher that leads a world's named calls back into CallMethod.
 */
#include "platform/scene/ComponentRegistry.h"

#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {

namespace {

struct Types {
    std::vector<std::unique_ptr<ComponentType>> all;
    // The viewed names sit inside heap-allocated ComponentType objects, so they stay put when
    // `all` grows and moves its pointers.
    std::unordered_map<std::string_view, const ComponentType*> byName;  // views into `all`
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

bool DispatchInvoke(Behaviour& target, std::string_view method) {
    return ComponentRegistry::CallMethod(target, method);
}

Types& RegisteredTypes() {
    // Function-local: component files register from their own static initialisers, in any order.
    static Types types = [] {
        World::SetMethodDispatcher(&DispatchInvoke);
        return Types{};
    }();
    return types;
}

// Behaviour::Invoke works as soon as the library is linked, even before any component registers.
[[maybe_unused]] const bool dispatcherInstalled = (RegisteredTypes(), true);

}  // namespace

// Both keys are checked before anything is stored, so a refused type leaves no trace in either
// map. The maps are filled before the move, because `type` is null afterwards.
void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    Types& types = RegisteredTypes();
    if (types.byName.contains(type->name()) || types.byType.contains(type->typeIndex())) {
        Log::Error("component type '" + type->name() + "' is registered twice; the second one is ignored");
        return;
    }
    types.byName.emplace(type->name(), type.get());
    types.byType.emplace(type->typeIndex(), type.get());
    types.all.push_back(std::move(type));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const Types& types = RegisteredTypes();
    auto it = types.byName.find(name);
    return it == types.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    const Types& types = RegisteredTypes();
    auto it = types.byType.find(type);
    return it == types.byType.end() ? nullptr : it->second;
}

// `typeid` on the reference gives the dynamic type and the lookup is exact: an unregistered
// subclass of a registered type yields nullptr, not its base's entry.
const ComponentType* ComponentRegistry::TypeOf(const Component& component) { return Find(typeid(component)); }

// The order of the cases matters: a method without a parameter drops the argument, an int 3
// becomes 3.0f for a float parameter, and anything else must match exactly, so a float for an int
// parameter is refused. The last test compares the variant index with the kind, so MethodArgKind
// must keep the order of MethodArg's alternatives.
bool ComponentRegistry::CallMethod(Component& component, std::string_view method, const MethodArg& arg) {
    const ComponentType* type = TypeOf(component);
    const ComponentType::Method* entry = type ? type->FindMethod(method) : nullptr;
    if (!entry) return false;
    // Passed on as it is whenever it fits, so a call copies no text.
    if (entry->argKind == MethodArgKind::None)
        entry->call(component, MethodArg{});
    else if (entry->argKind == MethodArgKind::Float && std::holds_alternative<int>(arg))
        entry->call(component, MethodArg(static_cast<float>(std::get<int>(arg))));
    else if (arg.index() == static_cast<std::size_t>(entry->argKind))
        entry->call(component, arg);
    else
        return false;
    return true;
}

bool ComponentRegistry::CallMethodOnObject(GameObject& object, std::string_view method,
                                           const MethodArg& arg) {
    bool called = false;
    // Indexed walk: a called method may add components to its own object.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        called = CallMethod(*object.components()[i], method, arg) || called;
    return called;
}

}  // namespace henstorm
