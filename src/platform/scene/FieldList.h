#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/scene/FieldContext.h"

namespace henstorm {

template <class X>
struct FieldCodec;  // FieldCodec.h

/// The serialised fields of one component or record type, by name, in declaration order.
template <class Owner>
class FieldList {
public:
    struct Entry {
        std::string name;
        FieldDecoder<Owner> decode;
    };

    /// Adds a field of type F reached through `access` (Owner& -> F&). A repeated name is logged and ignored.
    template <class F, class Access>
    void Add(std::string_view name, Access access) {
        if (Find(name)) {
            Log::Error("field '" + std::string(name) + "' is declared twice; the second one is ignored");
            return;
        }
        entries_.push_back({std::string(name), [access](const nlohmann::json& value, FieldContext& context) {
                                Applier<F> apply = FieldCodec<F>::Decode(value, context);
                                if (!apply) return Applier<Owner>{};
                                return Applier<Owner>([access, apply = std::move(apply)](
                                                          Owner& owner, const ReferenceResolver& resolver) {
                                    apply(access(owner), resolver);
                                });
                            }});
    }

    /// The field with this name, or nullptr.
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace henstorm
