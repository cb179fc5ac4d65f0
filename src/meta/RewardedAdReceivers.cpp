/*
 * Keeps a list of handlers per requester, in order of registration. Register hands back a token
 * whose release erases that entry, and Deliver runs the front one.
 */
#include "meta/RewardedAdReceivers.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {

struct Receiver {
    // Identifies the entry to erase, as std::function objects cannot be compared with each other.
    std::uint64_t id;
    RewardedAdReceivers::Handler handler;
};

std::array<std::vector<Receiver>, 3> receivers;
std::uint64_t lastId = 0;

std::vector<Receiver>& Of(RewardedAdRequester requester) {
    return receivers[static_cast<std::size_t>(requester)];
}

}  // namespace

// The id counter is not reset, so a token from before the clearing cannot erase a later receiver.
HENSTORM_CLASS_STATICS(RewardedAdReceivers, [] {
    for (auto& list : receivers) list.clear();
})

EventToken RewardedAdReceivers::Register(RewardedAdRequester requester, Handler handler) {
    const std::uint64_t id = ++lastId;
    Of(requester).push_back({id, std::move(handler)});
    return EventToken(
        [requester, id] { std::erase_if(Of(requester), [id](const Receiver& r) { return r.id == id; }); });
}

bool RewardedAdReceivers::Deliver(RewardedAdRequester requester) {
    const std::vector<Receiver>& list = Of(requester);
    if (list.empty()) return false;
    // A copy: the handler may close its panel and so take itself off.
    const Handler handler = list.front().handler;
    handler();
    return true;
}

bool RewardedAdReceivers::HasReceiver(RewardedAdRequester requester) { return !Of(requester).empty(); }

}  // namespace henstorm
