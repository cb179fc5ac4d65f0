#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/JsonLimits.h"
#include "platform/json/JsonValue.h"

// HENSTORM_JSON_FOR_EACH(macro, a, b, ...) expands to macro(a) macro(b) ...: each rescan below peels one
// member, which allows 85 members per record (more fails to compile).
#define HENSTORM_JSON_PARENS ()
#define HENSTORM_JSON_EXPAND(...) \
    HENSTORM_JSON_EXPAND3(HENSTORM_JSON_EXPAND3(HENSTORM_JSON_EXPAND3(HENSTORM_JSON_EXPAND3(__VA_ARGS__))))
#define HENSTORM_JSON_EXPAND3(...) \
    HENSTORM_JSON_EXPAND2(HENSTORM_JSON_EXPAND2(HENSTORM_JSON_EXPAND2(HENSTORM_JSON_EXPAND2(__VA_ARGS__))))
#define HENSTORM_JSON_EXPAND2(...) \
    HENSTORM_JSON_EXPAND1(HENSTORM_JSON_EXPAND1(HENSTORM_JSON_EXPAND1(HENSTORM_JSON_EXPAND1(__VA_ARGS__))))
#define HENSTORM_JSON_EXPAND1(...) __VA_ARGS__
#define HENSTORM_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(HENSTORM_JSON_EXPAND(HENSTORM_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define HENSTORM_JSON_FOR_EACH_STEP(macro, member, ...) \
    macro(member) __VA_OPT__(HENSTORM_JSON_FOR_EACH_AGAIN HENSTORM_JSON_PARENS(macro, __VA_ARGS__))
#define HENSTORM_JSON_FOR_EACH_AGAIN() HENSTORM_JSON_FOR_EACH_STEP

#define HENSTORM_JSON_READ_MEMBER(member) \
    ::henstorm::JsonValue::ReadMember(henstormJson, #member, henstormRecord.member);
#define HENSTORM_JSON_WRITE_MEMBER(member) \
    henstormJson[#member] = ::henstorm::JsonValue::Write(henstormRecord.member);
#define HENSTORM_JSON_VISIT_MEMBER(member)    \
    if (henstormKey == #member) {             \
        henstormVisit(henstormRecord.member); \
        return true;                          \
    }

/// Declares a plain struct as a JSON record stored as an object whose keys are the listed member names.
/// Place it next to the struct, in the same namespace. Reading keeps the current value of every member the
/// JSON lacks and ignores keys it does not list; writing emits every listed member; VisitJsonMember calls a
/// visitor with the member a key names (false when no member has that name). Member types: bool,
/// integers, floating point, std::string, enums (as integers), std::vector of these, and other records.
/// It also makes the record work with nlohmann's `json j = record` and `j.get<Record>()` (which throws
/// JsonValue::Error on bad input; prefer ReadJsonRecord).
#define HENSTORM_JSON_RECORD(Type, ...)                                                                  \
    inline void ReadJsonMembers(const ::nlohmann::json& henstormJson, Type& henstormRecord) {            \
        HENSTORM_JSON_FOR_EACH(HENSTORM_JSON_READ_MEMBER, __VA_ARGS__)                                   \
    }                                                                                                    \
    inline void WriteJsonMembers(::nlohmann::json& henstormJson, const Type& henstormRecord) {           \
        HENSTORM_JSON_FOR_EACH(HENSTORM_JSON_WRITE_MEMBER, __VA_ARGS__)                                  \
    }                                                                                                    \
    template <class Visitor>                                                                             \
    inline bool VisitJsonMember(const Type& henstormRecord, std::string_view henstormKey,               \
                                Visitor&& henstormVisit) {                                               \
        HENSTORM_JSON_FOR_EACH(HENSTORM_JSON_VISIT_MEMBER, __VA_ARGS__)                                  \
        return false;                                                                                    \
    }                                                                                                    \
    /* nlohmann's hooks, unused by a record in an unnamed namespace that only goes through ours */       \
    [[maybe_unused]] inline void from_json(const ::nlohmann::json& henstormJson, Type& henstormRecord) { \
        ::henstorm::JsonValue::Read(henstormJson, henstormRecord);                                       \
    }                                                                                                    \
    [[maybe_unused]] inline void to_json(::nlohmann::json& henstormJson, const Type& henstormRecord) {   \
        henstormJson = ::henstorm::JsonValue::Write(henstormRecord);                                     \
    }

namespace henstorm {

/// Parses a JSON text of any shape within `limits`. On failure returns false, leaves `out` unchanged and, if
/// `error` is not null, stores a message with the line and column, or the limit the text went over. Never
/// throws.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error, const JsonLimits& limits = {});

/// Compact JSON text of `value`. Never throws: invalid UTF-8 in strings is replaced by U+FFFD.
std::string WriteJson(const nlohmann::json& value);

/// Reads a record (or any JsonValue type) from a parsed value. Absent members keep the values `out` has.
/// On a wrong type returns false with a message naming the member path and the expected type, and leaves
/// `out` unchanged (the read goes into a copy). Never throws.
template <class T>
bool ReadJsonRecordFromValue(const nlohmann::json& value, T& out, std::string* error) {
    try {
        T copy = out;
        JsonValue::Read(value, copy);
        out = std::move(copy);
        return true;
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = failure.what();
        return false;
    }
}

/// Parses `text` and reads it as in ReadJsonRecordFromValue; text that is not JSON is an error too.
template <class T>
bool ReadJsonRecord(std::string_view text, T& out, std::string* error) {
    nlohmann::json value;
    return ParseJson(text, value, error) && ReadJsonRecordFromValue(value, out, error);
}

/// The compact JSON text of a record (or any JsonValue type). Never throws on record content.
template <class T>
std::string WriteJsonRecord(const T& record) {
    return WriteJson(JsonValue::Write(record));
}

}  // namespace henstorm
