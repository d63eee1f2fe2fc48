/*
 * Tests Event through the strings and numbers its handlers record. The cases cover order and
 * arguments, the snapshot a raise works on, nesting, and how unsubscribing a token differs from
 * destroying it. Handlers change subscriptions from inside a raise, so the order in which they
 * subscribe decides what each case proves.
 */
#include "engine/core/Event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Event;
using Engine::Subscription;

TEST(Event, HandlersRunInSubscriptionOrderWithArguments) {
    Event<int, std::string> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe([&](int n, std::string s) { calls.push_back(fmt::format("a{}{}", n, s)); });
    auto b = e.Subscribe([&](int n, std::string s) { calls.push_back(fmt::format("b{}{}", n, s)); });
    e.Invoke(1, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
    EXPECT_EQ(e.HandlerCount(), 2u);
}

TEST(Event, RaiseWorksOnSnapshot) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription late, second;
    auto first = e.Subscribe([&] {
        calls.push_back("first");
        // Without this check the second raise would assign a new token over late, which marks the
        // old slot dead in the running snapshot, and only "first" would be recorded.
        if (!late) late = e.Subscribe([&] { calls.push_back("late"); });
        second.Unsubscribe();  // removed during the raise: still runs in it
    });
    // Subscribed after first, so it is still waiting in the snapshot when first unsubscribes it.
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, DestroyedSubscriberIsSkippedEvenInRaiseInProgress) {
    Event<> e;
    std::vector<std::string> calls;
    // On the heap, so that the killer handler can destroy the token in mid-raise.
    auto owner = std::make_unique<Subscription>();
    auto killer = e.Subscribe([&] {
        calls.push_back("killer");
        owner.reset();  // the owner of the next handler goes away
    });
    *owner = e.Subscribe([&] { calls.push_back("victim"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
}

TEST(Event, NestedRaiseAndHarmlessDoubleUnsubscribe) {
    Event<int> e;
    std::vector<int> seen;
    auto s = e.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) e.Invoke(depth + 1);
    });
    e.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    s.Unsubscribe();
    s.Unsubscribe();
    EXPECT_FALSE(e.HasHandlers());
    // With no handler left this adds nothing, and seen keeps its three depths.
    e.Invoke(5);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Event, TokenOutlivingEventIsSafe) {
    Subscription s;
    {
        Event<> e;
        // The token shares ownership of the slot, so the slot outlives the event.
        s = e.Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    s.Unsubscribe();  // the event is gone: a no-op, not a write to freed memory
    EXPECT_FALSE(s.Active());
    s.Unsubscribe();
    EXPECT_FALSE(s.Active());
}
