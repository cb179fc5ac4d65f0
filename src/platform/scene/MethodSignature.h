#pragma once

namespace henstorm {

/// The class and the single parameter (void for none) of a member function pointer type.
template <class M>
struct MethodSignature;

template <class R, class C>
struct MethodSignature<R (C::*)()> {
    using Class = C;
    using Arg = void;
};
template <class R, class C>
struct MethodSignature<R (C::*)() const> : MethodSignature<R (C::*)()> {};
template <class R, class C, class A>
struct MethodSignature<R (C::*)(A)> {
    using Class = C;
    using Arg = A;
};
template <class R, class C, class A>
struct MethodSignature<R (C::*)(A) const> : MethodSignature<R (C::*)(A)> {};

}  // namespace henstorm
