/*
 * Checks two small core containers: the bus that passes typed messages to registered handlers, and
 * a dictionary stored as a plain list of entries. The bus tests register methods of local listener
 * objects, broadcast a value and read what each one recorded. They also cover duplicates, absent
 * groups and a handler that changes the bus during a broadcast.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/core/PseudoDictionary.h"
#include "framework/core/SOrrinListenerManager.h"

namespace henstorm::test {
namespace {

struct Listener {
    std::vector<std::string> heard;
    // any_cast throws unless the value holds exactly a std::string, so broadcasts to this handler
    // wrap their text in std::string and do not pass a bare literal.
    void OnBought(const std::any& value) { heard.push_back(std::any_cast<std::string>(value)); }
    void OnFailed(const std::any&) { heard.push_back("failed"); }
};

TEST(ListenerBusTest, AHandlerIsKeptOnceAndCalledInRegistrationOrder) {
    auto& bus = SOrrinListenerManager::instance();
    Listener a, b;
    const auto aBought = ListenerAction::Of(&a, &Listener::OnBought);
    bus.Register(SOrrinListenType::IAP_BUY_SUCCEEDED, aBought);
    // A separate action made from the same object and method counts as the same handler and is not
    // added again. A different object or a different method does count as new, as the next two
    // lines show.
    bus.Register(SOrrinListenType::IAP_BUY_SUCCEEDED, ListenerAction::Of(&a, &Listener::OnBought));
    bus.Register(SOrrinListenType::IAP_BUY_SUCCEEDED, ListenerAction::Of(&b, &Listener::OnBought));
    bus.Register(SOrrinListenType::IAP_BUY_SUCCEEDED, ListenerAction::Of(&a, &Listener::OnFailed));

    bus.Broadcast(SOrrinListenType::IAP_BUY_SUCCEEDED, std::string("coins"));
    EXPECT_EQ(a.heard, (std::vector<std::string>{"coins", "failed"}));
    EXPECT_EQ(b.heard, (std::vector<std::string>{"coins"}));

    bus.Broadcast(SOrrinListenType::IAP_BUY_FAILED, std::string("nobody"));  // no group: nothing
    // Removes only the action for a's OnBought. Its OnFailed stays registered, so a still records
    // "failed" on the next broadcast while b hears "again".
    bus.UnregisterAll(aBought);
    bus.Unregister(SOrrinListenType::IAP_BUY_FAILED, aBought);  // no such group: nothing
    bus.Broadcast(SOrrinListenType::IAP_BUY_SUCCEEDED, std::string("again"));
    EXPECT_EQ(a.heard.back(), "failed");
    EXPECT_EQ(b.heard.back(), "again");
}

// A handler may change the bus while it is being broadcast, even clear it.
struct Reentrant {
    int calls = 0;
    void Clear(const std::any&) {
        ++calls;
        SOrrinListenerManager::instance().Clear();
    }
};

TEST(ListenerBusTest, AHandlerThatClearsTheBusEndsTheBroadcastSafely) {
    auto& bus = SOrrinListenerManager::instance();
    Reentrant clearing;
    Listener later;
    bus.Register(SOrrinListenType::IAP_BUY_FAILED, ListenerAction::Of(&clearing, &Reentrant::Clear));
    bus.Register(SOrrinListenType::IAP_BUY_FAILED, ListenerAction::Of(&later, &Listener::OnFailed));
    // The empty value is enough because neither handler reads it. The first handler empties the
    // list being walked, so the broadcast must cope with its handlers vanishing under it.
    bus.Broadcast(SOrrinListenType::IAP_BUY_FAILED, {});
    EXPECT_EQ(clearing.calls, 1);
    EXPECT_TRUE(bus.listeners.empty());
}

TEST(PseudoDictionaryTest, TheListIsTheTruthAndAKeyIsAddedOnce) {
    PseudoDictionary<std::string, int> dictionary;
    // Writing to the list directly bypasses Add, yet Count and the later duplicate check must see
    // the entry.
    dictionary.entries.push_back({"a", 1});  // edited as stored data
    EXPECT_EQ(dictionary.Count(), 1);
    // A second Add of a key returns false and keeps the first value, so "a" still reads 1 below.
    // Set is the call that overwrites.
    EXPECT_FALSE(dictionary.Add("a", 2));
    EXPECT_TRUE(dictionary.Add("b", 3));
    EXPECT_EQ(dictionary["a"], 1);
    // A missing key gives the value type's default, 0 for an int.
    EXPECT_EQ(dictionary.TryGetValue("missing"), 0);
    dictionary.Set("a", 5);
    EXPECT_TRUE(dictionary.Remove("b"));
    ASSERT_EQ(dictionary.entries.size(), 1u);
    EXPECT_EQ(dictionary.entries[0].value, 5);
}

}  // namespace
}  // namespace henstorm::test
