/*
 * Turns the clock service's reply into a record: parse within limits, drop null members, then read
 * the rest by type.
 */
#include "framework/rewards/WorldClock.h"

#include <iterator>

#include "framework/core/RemoteText.h"

namespace henstorm {

bool WorldClock::Parse(std::string_view text, WorldClock& out, std::string& error) {
    nlohmann::json answer;
    if (!RemoteText::Parse(text, answer, error)) return false;
    // Checked before the loop below, which erases members and so needs an object.
    if (!answer.is_object()) {
        error = "expected a JSON object";
        return false;
    }
    // The service answers null for members it has nothing for.
    for (auto member = answer.begin(); member != answer.end();)
        member = member->is_null() ? answer.erase(member) : std::next(member);
    return ReadJsonRecordFromValue(answer, out, &error);
}

}  // namespace henstorm
