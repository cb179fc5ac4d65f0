#pragma once

namespace henstorm {

/// One entry of a `PseudoDictionary` in its stored (list) form.
template <class K, class V>
struct PseudoKeyValuePair {
    K key{};
    V value{};
};

}  // namespace henstorm
