#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/json/JsonPreview.h"
#include "platform/scene/FieldContext.h"

namespace henstorm {

template <class X>
struct FieldCodec;  // FieldCodec.h

/// The serialised fields of one component or record type, by name, in declaration order.
template <class Owner>
class FieldList {
public:
    /// The values a number field accepts, both ends included.
    struct Range {
        double min;
        double max;
        bool integral;
    };

    // A bound as a file would write it: 1000, not 1000.0.
    static std::string Shown(double bound) {
        const bool whole = std::abs(bound) < 1e15 && bound == std::trunc(bound);
        return whole ? std::to_string(static_cast<long long>(bound)) : nlohmann::json(bound).dump();
    }

    struct Entry {
        std::string name;
        FieldDecoder<Owner> decode;
        std::optional<Range> range;

        /// Decodes a value of this field, refusing a number outside its range with the usual message.
        Applier<Owner> Decode(const nlohmann::json& value, FieldContext& context) const {
            if (range && value.is_number()) {
                const double number = value.get<double>();
                if (!(number >= range->min && number <= range->max)) {
                    context.Fail(std::string("expected ") + (range->integral ? "an integer" : "a number") +
                                 " from " + Shown(range->min) + " to " + Shown(range->max) + ", got " +
                                 JsonPreview::Of(value));
                    return {};
                }
            }
            return decode(value, context);
        }
    };

    /// Adds a field of type F reached through `access` (Owner& -> F&) and returns its index. A repeated name
    /// is logged and ignored (the index is then `npos`).
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    template <class F, class Access>
    std::size_t Add(std::string_view name, Access access) {
        if (Find(name)) {
            Log::Error("field '" + std::string(name) + "' is declared twice; the second one is ignored");
            return npos;
        }
        entries_.push_back({std::string(name),
                            [access](const nlohmann::json& value, FieldContext& context) {
                                Applier<F> apply = FieldCodec<F>::Decode(value, context);
                                if (!apply) return Applier<Owner>{};
                                return Applier<Owner>([access, apply = std::move(apply)](
                                                          Owner& owner, const ReferenceResolver& resolver) {
                                    apply(access(owner), resolver);
                                });
                            },
                            std::nullopt});
        return entries_.size() - 1;
    }

    /// Limits the values of the field at `index` (from Add; npos is ignored).
    void SetRange(std::size_t index, Range range) {
        if (index < entries_.size()) entries_[index].range = range;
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
