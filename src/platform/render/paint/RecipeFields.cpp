/*
 * Wraps a JSON object so that recipe code gets plain values or an exception with a readable
 * message. Lookups go through two routes: a required read throws when the member is missing, and
 * an optional read returns its fallback. Both then apply the same type checks, so a member that is
 * present but wrong is an error even where a fallback exists.
 */
#include "platform/render/paint/RecipeFields.h"

#include <algorithm>

#include "platform/render/paint/RecipeError.h"

namespace henstorm {
namespace {

// Marked noreturn because callers go straight on to convert the value, relying on the check before
// it having thrown.
[[noreturn]] void Bad(std::string_view key, std::string_view expected) {
    throw RecipeError("field '" + std::string(key) + "' must be " + std::string(expected));
}

}  // namespace

RecipeFields::RecipeFields(const nlohmann::json& object) : object_(&object) {
    if (!object.is_object())
        throw RecipeError("expected a JSON object, got " + std::string(object.type_name()));
}

const nlohmann::json* RecipeFields::Find(std::string_view key) const {
    auto it = object_->find(key);
    // The pointer refers into the borrowed object. A member whose value is JSON null is still
    // found, so it gives a non-null pointer and fails later type checks instead of counting as
    // absent.
    return it == object_->end() ? nullptr : &*it;
}

void RecipeFields::AllowOnly(std::span<const std::string_view> shared,
                             std::initializer_list<std::string_view> own) const {
    // Stops at the first member found in neither list; an empty object passes.
    for (const auto& [key, value] : object_->items())
        if (std::find(shared.begin(), shared.end(), key) == shared.end() &&
            std::find(own.begin(), own.end(), key) == own.end())
            throw RecipeError("unknown field '" + key + "'");
}

const nlohmann::json& RecipeFields::Require(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (!value) throw RecipeError("missing field '" + std::string(key) + "'");
    return *value;
}

float RecipeFields::Number(std::string_view key) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_number()) Bad(key, "a number");
    return value.get<float>();
}

float RecipeFields::NumberOr(std::string_view key, float fallback) const {
    return Has(key) ? Number(key) : fallback;
}

float RecipeFields::Positive(std::string_view key) const {
    float value = Number(key);
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    if (!(value > 0)) Bad(key, "a positive number");
    return value;
}

float RecipeFields::PositiveOr(std::string_view key, float fallback) const {
    return Has(key) ? Positive(key) : fallback;
}

bool RecipeFields::BoolOr(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Bad(key, "true or false");
    return value->get<bool>();
}

std::string RecipeFields::String(std::string_view key) const {
    const nlohmann::json& value = Require(key);
    if (!value.is_string()) Bad(key, "a string");
    return value.get<std::string>();
}

std::string RecipeFields::StringOr(std::string_view key, std::string fallback) const {
    return Has(key) ? String(key) : fallback;
}

Vector2 RecipeFields::ReadPair(const nlohmann::json& value, std::string_view what) {
    // The array test comes first and the size test second, so the two indexed reads happen only on
    // a list of exactly two. [3, 4.5] passes, while [3] and [3, "4"] throw.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Bad(what, "[x, y] numbers");
    return {value[0].get<float>(), value[1].get<float>()};
}

Vector2 RecipeFields::Pair(std::string_view key) const { return ReadPair(Require(key), key); }

Vector2 RecipeFields::PairOr(std::string_view key, Vector2 fallback) const {
    return Has(key) ? Pair(key) : fallback;
}

Vector2 RecipeFields::PairOrNumberOr(std::string_view key, Vector2 fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_number()) return {value->get<float>(), value->get<float>()};
    return ReadPair(*value, key);
}

std::vector<Vector2> RecipeFields::Points(std::string_view key, std::size_t minimum) const {
    const nlohmann::json& value = Require(key);
    // Only the length is checked here; each entry is checked by ReadPair as it is read, and a bad
    // one is reported under the list's key.
    if (!value.is_array() || value.size() < minimum)
        Bad(key, "a list of at least " + std::to_string(minimum) + " [x, y] points");
    std::vector<Vector2> points;
    points.reserve(value.size());
    for (const nlohmann::json& point : value) points.push_back(ReadPair(point, key));
    return points;
}

}  // namespace henstorm
