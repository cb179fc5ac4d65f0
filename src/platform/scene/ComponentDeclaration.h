#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/scene/ComponentType.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/FieldDeclaration.h"
#include "platform/scene/MethodSignature.h"

namespace henstorm {

/// Declares a component's serialised fields (`Field`), enum names (`Enum`) and callable methods
/// (`Method`). Handed to the function given to `HENSTORM_REGISTER_COMPONENT`; registration time only.
template <class T>
class ComponentDeclaration : public FieldDeclaration<T, Component> {
public:
    explicit ComponentDeclaration(ComponentType& type)
        : FieldDeclaration<T, Component>(type.fields()), type_(type) {}

    /// Declares a member function of T (or a base) callable by name: no parameter, or one int, float,
    /// bool or std::string (by value or const reference). A return value is ignored.
    template <class M>
    requires std::is_member_function_pointer_v<M>
    void Method(std::string_view name, M method) {
        using Signature = MethodSignature<M>;
        using Arg = typename Signature::Arg;
        static_assert(std::is_base_of_v<typename Signature::Class, T>, "the method belongs to another type");
        type_.AddMethod(
            {std::string(name), MethodArgKindOf<Arg>(), [method](Component& c, const MethodArg& arg) {
                 T& self = static_cast<T&>(c);
                 if constexpr (std::is_void_v<Arg>) {
                     (void)arg;
                     (self.*method)();
                 } else {
                     (self.*method)(std::get<std::remove_cvref_t<Arg>>(arg));
                 }
             }});
    }

private:
    ComponentType& type_;
};

}  // namespace henstorm
