#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace henstorm {

/// The names an enum's values may be written with in scene files. Declared once per enum (usually
/// from a component's or record's declaration); an enum without names is read from numbers only.
template <class E>
class EnumNames {
    static_assert(std::is_enum_v<E>);

public:
    struct Entry {
        std::string name;
        E value;
    };

    /// Adds names; a name declared again keeps its first value.
    static void Declare(std::initializer_list<std::pair<std::string_view, E>> names) {
        for (auto& [name, value] : names)
            if (!Find(name)) entries().push_back({std::string(name), value});
    }
    /// The entry with this name, or nullptr.
    static const Entry* Find(std::string_view name) {
        for (const Entry& e : entries())
            if (e.name == name) return &e;
        return nullptr;
    }
    /// "a, b, c" for error messages.
    static std::string List() {
        std::string out;
        for (const Entry& e : entries()) out += (out.empty() ? "" : ", ") + e.name;
        return out;
    }

private:
    // Function-local so declarations made from other files' static initialisers find it built.
    static std::vector<Entry>& entries() {
        static std::vector<Entry> all;
        return all;
    }
};

}  // namespace henstorm
