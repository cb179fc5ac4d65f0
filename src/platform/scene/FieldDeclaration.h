#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/scene/EnumNames.h"
#include "platform/scene/FieldList.h"

namespace henstorm {

/// Declares the serialised fields of T (a component or a plain record), stored in a list of `Owner`
/// fields. Handed to the registration function of T; only used during static registration.
template <class T, class Owner = T>
class FieldDeclaration {
public:
    explicit FieldDeclaration(FieldList<Owner>& fields) : fields_(fields) {}

    /// Declares a data member (of T or a base of T) under the name used in files.
    template <class F, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<F>) void Field(std::string_view name,
                                                                           F C::*member) {
        fields_.template Add<F>(name,
                                [member](Owner& owner) -> F& { return static_cast<T&>(owner).*member; });
    }

    /// Declares the names of an enum's values, for every field of that enum type in every file.
    template <class E>
    void Enum(std::initializer_list<std::pair<std::string_view, E>> names) {
        EnumNames<E>::Declare(names);
    }

private:
    FieldList<Owner>& fields_;
};

}  // namespace henstorm
