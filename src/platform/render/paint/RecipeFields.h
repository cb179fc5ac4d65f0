#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"

namespace henstorm {

/// Typed, checked reads of one JSON object in an art recipe. Every failed read throws `RecipeError`
/// naming the field. Borrows the object; use it while the document lives.
class RecipeFields {
public:
    /// Throws unless `object` is a JSON object.
    explicit RecipeFields(const nlohmann::json& object);

    bool Has(std::string_view key) const { return object_->contains(key); }
    /// The raw member, or nullptr.
    const nlohmann::json* Find(std::string_view key) const;
    /// Throws naming the first member that is not in `allowed`: catches misspelt fields.
    void AllowOnly(std::initializer_list<std::string_view> allowed) const { AllowOnly({}, allowed); }
    /// The same with the allowed names in two lists (a shared one and a specific one).
    void AllowOnly(std::span<const std::string_view> shared,
                   std::initializer_list<std::string_view> own) const;

    float Number(std::string_view key) const;
    float NumberOr(std::string_view key, float fallback) const;
    /// A positive number (sizes, radii, widths).
    float Positive(std::string_view key) const;
    float PositiveOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string String(std::string_view key) const;
    std::string StringOr(std::string_view key, std::string fallback) const;
    /// [x, y].
    Vector2 Pair(std::string_view key) const;
    Vector2 PairOr(std::string_view key, Vector2 fallback) const;
    /// A number n (read as [n, n]) or [x, y].
    Vector2 PairOrNumberOr(std::string_view key, Vector2 fallback) const;
    /// [[x, y], ...] with at least `minimum` points.
    std::vector<Vector2> Points(std::string_view key, std::size_t minimum) const;

    /// A JSON value read as [x, y]; throws with `what` in the message otherwise.
    static Vector2 ReadPair(const nlohmann::json& value, std::string_view what);

private:
    const nlohmann::json& Require(std::string_view key) const;
    const nlohmann::json* object_;
};

}  // namespace henstorm
