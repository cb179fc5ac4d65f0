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

    /// A field just declared, to which a declaration may add limits.
    template <class F>
    class Declared {
    public:
        Declared(FieldList<Owner>& fields, std::size_t index) : fields_(fields), index_(index) {}
        /// Files must give a number from `min` to `max`; anything else fails to load with the usual message.
        void Range(F min, F max) requires(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
            fields_.SetRange(index_,
                             {static_cast<double>(min), static_cast<double>(max), std::is_integral_v<F>});
        }

    private:
        FieldList<Owner>& fields_;
        std::size_t index_;
    };

    /// Declares a data member (of T or a base of T) under the name used in files.
    template <class F, class C>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<F>) Declared<F> Field(std::string_view name,
                                                                                  F C::*member) {
        return {fields_, fields_.template Add<F>(
                             name, [member](Owner& owner) -> F& { return static_cast<T&>(owner).*member; })};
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
