#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/RemoteText.h"
#include "framework/core/VoskIpComponent.h"
#include "framework/rewards/DateTimeFormat.h"
#include "framework/rewards/WorldClock.h"
#include "fuzz/FuzzTarget.h"

namespace henstorm {

// Answers of outside web services as the framework reads them: any remote text, the IP lookup's, and the
// world clock's with its time read in the clock's default format.
HENSTORM_FUZZ_TARGET(WebAnswer) {
    nlohmann::json parsed;
    std::string error;
    RemoteText::Parse(input, parsed, error);
    VoskIpComponent ip;
    VoskIpComponent::Parse(input, ip, error);
    WorldClock clock;
    if (WorldClock::Parse(input, clock, error))
        DateTimeFormat::ParseExact(clock.currentDateTime, "yyyy-MM-dd'T'HH:mmzzz");
}

}  // namespace henstorm
