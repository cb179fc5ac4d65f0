/*
 * Checks that an EventToken keeps its listener subscribed until it is dropped, also when listeners
 * come and go during Raise or the event dies first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/Event.h"

namespace henstorm {
namespace {

TEST(EventTest, TokensUnsubscribeWhenDroppedAndListenersMayChangeDuringRaise) {
    Event<int> event;
    event.Raise(1);  // no listeners: fine

    std::vector<int> got;
    std::optional<EventToken> second;
    EventToken late;
    EventToken first = event.Subscribe([&](int v) {
        got.push_back(v);
        second.reset();  // unsubscribing another listener mid-raise
        late = event.Subscribe([&](int w) { got.push_back(100 + w); });
    });
    second.emplace(event.Subscribe([&](int v) { got.push_back(-v); }));

    event.Raise(2);
    EXPECT_EQ(got, std::vector<int>{2}) << "the removed listener is skipped, the new one waits";
    got.clear();
    // With the first listener gone only the one held by late remains, and 100 + 3 gives 103.
    first.Reset();
    event.Raise(3);
    EXPECT_EQ(got, std::vector<int>{103});
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(EventTest, TokenOutlivingTheEventIsHarmless) {
    EventToken token;
    {
        Event<> event;
        token = event.Subscribe([] {});
    }
    // Must not reach into the event, which was destroyed with the block above.
    token.Reset();
}

}  // namespace
}  // namespace henstorm
