#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace henstorm {

/// The file that drives the SDK stand-ins (assets/sandbox.json, or `--sandbox FILE`): one JSON object with
/// a member per stand-in ("consent", "device", ...). Each stand-in reads its own member as a record whose
/// absent members keep their defaults; a member that no stand-in reads is refused, so a misspelt one fails
/// loudly instead of being ignored. Errors name the file and the member. Main thread, at start-up.
class Sandbox {
public:
    /// The largest file read; anything bigger is refused.
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    /// Reads the file at `path`; false with "FILE: why" when it cannot be read or is not a JSON object.
    bool Load(const std::string& path, std::string& error);
    /// The same from a text (tests); `file` names it in errors.
    bool Parse(std::string_view text, std::string file, std::string& error);

    /// Reads member `section` into `out` (which keeps its values when the member is absent). False with
    /// "FILE: member 'section.field': why" when it does not read; `out` is then unchanged.
    template <class Record>
    bool Read(std::string_view section, Record& out, std::string& error) {
        read_.emplace(section);
        auto member = document_.find(section);
        if (member == document_.end()) return true;
        try {
            Record copy = out;
            JsonValue::Read(*member, copy);
            out = std::move(copy);
            return true;
        } catch (JsonValue::Error& failure) {
            failure.AddMember(section);
            error = file_ + ": " + failure.what();
            return false;
        }
    }

    /// False with "FILE: member 'section.member': ..." when `value` is outside [min, max].
    bool CheckRange(std::string_view section, std::string_view member, double value, double min, double max,
                    std::string& error) const;

    /// False with an error naming the first member that no `Read` asked for.
    bool CheckAllRead(std::string& error) const;

    const std::string& file() const { return file_; }

private:
    std::string file_ = "sandbox";
    nlohmann::json document_ = nlohmann::json::object();
    std::set<std::string, std::less<>> read_;
};

}  // namespace henstorm
