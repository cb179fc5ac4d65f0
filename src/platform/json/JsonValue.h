#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace henstorm {

/// Types declared with HENSTORM_JSON_RECORD (see JsonRecord.h), found through the functions it generates.
template <class T>
concept JsonRecordType = requires(const nlohmann::json& json, T& record) {
    ReadJsonMembers(json, record);
};

/// Strict conversions between JSON values and record members: booleans, integers, floating-point numbers,
/// strings, enums (stored as their integer value), vectors and records. No silent coercion: a string is
/// never a number, a boolean never an integer. An integer member accepts an integral-valued number such as
/// 3.0 but rejects 3.5 and anything outside its range. Used by the record helpers; throws JsonValue::Error.
class JsonValue {
public:
    /// Why a value could not be read, naming the member path that held it (e.g. "waves[2].count").
    class Error : public std::exception {
    public:
        explicit Error(std::string problem);
        /// Prefixes the path with the member that contained the failing value.
        void AddMember(std::string_view name);
        /// Prefixes the path with the array index that contained the failing value.
        void AddIndex(std::size_t index);
        const char* what() const noexcept override { return message_.c_str(); }

    private:
        void Rebuild();

        std::string path_;
        std::string problem_;
        std::string message_;
    };

    /// Reads `value` into `out`. A record is read member by member over out's current values, so absent
    /// members keep them; on error `out` may be partly written (callers read into a copy).
    template <class T>
    static void Read(const nlohmann::json& value, T& out) {
        if constexpr (std::same_as<T, bool>) {
            if (!value.is_boolean()) throw WrongType("a boolean", value);
            out = value.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(value));
        } else if constexpr (std::integral<T>) {
            out = ReadInteger<T>(value);
        } else if constexpr (std::floating_point<T>) {
            out = static_cast<T>(ReadNumber(value, std::numeric_limits<T>::max()));
        } else if constexpr (std::same_as<T, std::string>) {
            if (!value.is_string()) throw WrongType("a string", value);
            out = value.get_ref<const std::string&>();
        } else if constexpr (IsVector<T>::value) {
            ReadVector(value, out);
        } else {
            static_assert(JsonRecordType<T>, "not a JSON value type: declare it with HENSTORM_JSON_RECORD");
            if (!value.is_object()) throw WrongType("an object", value);
            ReadJsonMembers(value, out);
        }
    }

    /// Reads member `name` of a JSON object into `out` when present; an absent member leaves `out` alone.
    template <class T>
    static void ReadMember(const nlohmann::json& object, const char* name, T& out) {
        const auto found = object.find(name);
        if (found == object.end()) return;
        try {
            Read(*found, out);
        } catch (Error& error) {
            error.AddMember(name);
            throw;
        }
    }

    /// The JSON form of `value`; records become objects with every declared member.
    template <class T>
    static nlohmann::json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::integral<T> || std::floating_point<T> || std::same_as<T, std::string>) {
            return value;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::json array = nlohmann::json::array();
            for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
            return array;
        } else {
            static_assert(JsonRecordType<T>, "not a JSON value type: declare it with HENSTORM_JSON_RECORD");
            nlohmann::json object = nlohmann::json::object();
            WriteJsonMembers(object, value);
            return object;
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class Allocator>
    struct IsVector<std::vector<T, Allocator>> : std::true_type {};

    using WholeNumber = std::variant<std::int64_t, std::uint64_t>;

    static Error WrongType(std::string_view expected, const nlohmann::json& got);
    static Error OutOfRange(const nlohmann::json& got, std::string min, std::string max);
    /// Any JSON integer, or a float with no fractional part; throws otherwise.
    static WholeNumber ReadWholeNumber(const nlohmann::json& value);
    /// Any JSON number whose magnitude is at most `limit`; throws otherwise.
    static double ReadNumber(const nlohmann::json& value, double limit);

    template <class T>
    static T ReadInteger(const nlohmann::json& value) {
        return std::visit(
            [&](auto number) {
                if (!std::in_range<T>(number)) {
                    throw OutOfRange(value, std::to_string(std::numeric_limits<T>::min()),
                                     std::to_string(std::numeric_limits<T>::max()));
                }
                return static_cast<T>(number);
            },
            ReadWholeNumber(value));
    }

    template <class Vector>
    static void ReadVector(const nlohmann::json& value, Vector& out) {
        if (!value.is_array()) throw WrongType("an array", value);
        Vector elements;
        elements.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename Vector::value_type element{};
            try {
                Read(value[i], element);
            } catch (Error& error) {
                error.AddIndex(i);
                throw;
            }
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
    }
};

}  // namespace henstorm
