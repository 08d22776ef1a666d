#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

TEST(EventTest, RaisesInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> event;
  Calls calls;
  event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
  event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });
  event.Subscribe(
      [&](int n, const std::string& s) { calls.push_back("c" + s + std::to_string(n)); });
  EXPECT_EQ(event.Count(), 3u);
  event.Raise(1, "x");
  EXPECT_EQ(calls, (Calls{"ax1", "bx1", "cx1"}));
}

TEST(EventTest, ReferenceArgumentsReachTheCaller) {
  Event<int&> event;
  event.Subscribe([](int& v) { v += 1; });
  event.Subscribe([](int& v) { v *= 10; });
  int value = 1;
  event.Raise(value);
  EXPECT_EQ(value, 20);
}

TEST(EventTest, UnsubscribeReportsWhetherSomethingWasRemoved) {
  Event<> event;
  Event<> other;
  const EventHandle h = event.Subscribe([] {});
  const EventHandle otherHandle = other.Subscribe([] {});
  EXPECT_TRUE(h.Valid());
  EXPECT_NE(h, otherHandle);
  EXPECT_FALSE(event.Unsubscribe(otherHandle));  // belongs to another event
  EXPECT_FALSE(event.Unsubscribe(EventHandle{}));
  EXPECT_TRUE(event.Unsubscribe(h));
  EXPECT_FALSE(event.Unsubscribe(h));
  EXPECT_EQ(event.Count(), 0u);
  EXPECT_EQ(other.Count(), 1u);
  EXPECT_FALSE(event.Subscribe(nullptr).Valid());
  EXPECT_EQ(event.Count(), 0u);
}

TEST(EventTest, HandlerUnsubscribingItselfKeepsItsCapturesUntilItReturns) {
  Event<> event;
  Calls calls;
  EventHandle self;
  const std::string name = "a long name that does not fit the small string buffer";
  event.Subscribe([&] { calls.push_back("first"); });
  self = event.Subscribe([&, name] {
    event.Unsubscribe(self);
    calls.push_back(name);  // the lambda must still be alive here
  });
  event.Subscribe([&] { calls.push_back("last"); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (Calls{"first", name, "last", "first", "last"}));
  EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, HandlerUnsubscribingAnotherDuringRaise) {
  Event<> event;
  Calls calls;
  EventHandle a, c;
  a = event.Subscribe([&] { calls.push_back("a"); });
  event.Subscribe([&] {
    calls.push_back("b");
    event.Unsubscribe(a);  // already ran this time
    event.Unsubscribe(c);  // not yet run: skipped from now on
  });
  c = event.Subscribe([&] { calls.push_back("c"); });
  event.Raise();
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  EXPECT_EQ(event.Count(), 1u);
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (Calls{"b"}));
}

TEST(EventTest, HandlerSubscribedDuringRaiseWaitsForTheNextRaise) {
  Event<> event;
  Calls calls;
  bool added = false;
  event.Subscribe([&] {
    calls.push_back("a");
    if (!added) {
      added = true;
      event.Subscribe([&] { calls.push_back("new"); });
      EXPECT_EQ(event.Count(), 3u);
    }
  });
  event.Subscribe([&] { calls.push_back("b"); });
  event.Raise();
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (Calls{"a", "b", "new"}));
}

TEST(EventTest, HandlerSubscribedAndRemovedDuringTheSameRaiseNeverRuns) {
  Event<> event;
  int newCalls = 0;
  event.Subscribe([&] {
    const EventHandle h = event.Subscribe([&] { ++newCalls; });
    EXPECT_TRUE(event.Unsubscribe(h));
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(newCalls, 0);
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ClearDuringRaiseStopsTheRest) {
  Event<> event;
  Calls calls;
  event.Subscribe([&] { calls.push_back("a"); });
  event.Subscribe([&] {
    calls.push_back("b");
    event.Clear();
    event.Subscribe([&] { calls.push_back("after"); });
  });
  event.Subscribe([&] { calls.push_back("c"); });
  event.Raise();
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  EXPECT_EQ(event.Count(), 1u);
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (Calls{"after"}));
}

TEST(EventTest, NestedRaisesAreSafeAndShareUnsubscriptions) {
  Event<int> event;
  Calls calls;
  EventHandle c;
  event.Subscribe([&](int depth) {
    calls.push_back("a" + std::to_string(depth));
    if (depth == 0) event.Raise(1);
  });
  event.Subscribe([&](int depth) {
    calls.push_back("b" + std::to_string(depth));
    if (depth == 1) event.Unsubscribe(c);
  });
  c = event.Subscribe([&](int depth) { calls.push_back("c" + std::to_string(depth)); });
  event.Raise(0);
  EXPECT_EQ(calls, (Calls{"a0", "a1", "b1", "b0"}));
  EXPECT_EQ(event.Count(), 2u);
}

TEST(EventTest, HandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  Calls calls;
  event->Subscribe([&] {
    calls.push_back("a");
    event.reset();
  });
  event->Subscribe([&] { calls.push_back("b"); });
  event->Raise();
  EXPECT_EQ(calls, (Calls{"a"}));
  EXPECT_EQ(event, nullptr);
}

TEST(EventTest, ThrowingHandlerLeavesTheEventUsable) {
  Event<> event;
  int calls = 0;
  event.Subscribe([] { throw std::runtime_error("boom"); });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  event.Clear();
  event.Subscribe([&] { ++calls; });
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, DestroyingAHandlerThatOwnsAConnectionToTheSameEvent) {
  Event<> event;
  int calls = 0;
  auto inner = std::make_shared<ScopedConnection>(event.Connect([&] { ++calls; }));
  const EventHandle outer = event.Subscribe([inner] {});  // now the only owner of inner
  inner.reset();
  EXPECT_EQ(event.Count(), 2u);
  // Destroying the outer handler disconnects the inner one from inside Unsubscribe.
  EXPECT_TRUE(event.Unsubscribe(outer));
  EXPECT_EQ(event.Count(), 0u);
  event.Raise();
  EXPECT_EQ(calls, 0);
}

// ---- ScopedConnection ----------------------------------------------------------

TEST(ScopedConnectionTest, UnsubscribesWhenDestroyedOrDisconnected) {
  Event<> event;
  int calls = 0;
  {
    ScopedConnection connection = event.Connect([&] { ++calls; });
    EXPECT_TRUE(connection.Connected());
    event.Raise();
  }
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.Count(), 0u);

  ScopedConnection connection = event.Connect([&] { ++calls; });
  connection.Disconnect();
  EXPECT_FALSE(connection.Connected());
  connection.Disconnect();  // twice is harmless
  event.Raise();
  EXPECT_EQ(calls, 1);
}

TEST(ScopedConnectionTest, OutlivingTheEventIsSafe) {
  ScopedConnection connection;
  {
    Event<> event;
    connection = event.Connect([] {});
    EXPECT_TRUE(connection.Connected());
  }
  EXPECT_FALSE(connection.Connected());
  connection.Disconnect();
}

TEST(ScopedConnectionTest, EventOutlivingConnectionOnlyLosesThatHandler) {
  Event<> event;
  Calls calls;
  event.Subscribe([&] { calls.push_back("kept"); });
  {
    ScopedConnection gone = event.Connect([&] { calls.push_back("gone"); });
  }
  event.Raise();
  EXPECT_EQ(calls, (Calls{"kept"}));
}

TEST(ScopedConnectionTest, MoveTransfersOwnership) {
  Event<> event;
  Event<> other;
  int calls = 0;
  int otherCalls = 0;
  ScopedConnection first = event.Connect([&] { ++calls; });
  ScopedConnection moved(std::move(first));
  EXPECT_FALSE(first.Connected());  // NOLINT(bugprone-use-after-move): moved-from is empty
  first.Disconnect();               // and disconnecting it does nothing
  EXPECT_TRUE(moved.Connected());
  event.Raise();
  EXPECT_EQ(calls, 1);

  ScopedConnection target = other.Connect([&] { ++otherCalls; });
  target = std::move(moved);  // drops target's own subscription first
  EXPECT_EQ(other.Count(), 0u);
  EXPECT_TRUE(target.Connected());
  event.Raise();
  other.Raise();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(otherCalls, 0);
}

TEST(ScopedConnectionTest, AdoptsAHandleOfTheSameEventOnly) {
  Event<> event;
  Event<> other;
  const EventHandle h = event.Subscribe([] {});
  ScopedConnection foreign(other, h);
  EXPECT_FALSE(foreign.Connected());
  foreign.Disconnect();
  EXPECT_EQ(event.Count(), 1u);
  {
    ScopedConnection adopted(event, h);
    EXPECT_TRUE(adopted.Connected());
  }
  EXPECT_EQ(event.Count(), 0u);
}

TEST(ScopedConnectionTest, DisconnectDuringRaiseSkipsTheHandler) {
  Event<> event;
  Calls calls;
  ScopedConnection later;
  event.Subscribe([&] {
    calls.push_back("a");
    later.Disconnect();
  });
  later = event.Connect([&] { calls.push_back("later"); });
  event.Raise();
  EXPECT_EQ(calls, (Calls{"a"}));
}

TEST(ConnectionSetTest, ClearAndDestructionDisconnectEverything) {
  Event<> a;
  Event<int> b;
  int calls = 0;
  {
    ConnectionSet set;
    set.Connect(a, [&] { ++calls; });
    set.Connect(b, [&](int) { ++calls; });
    set.Add(a.Connect([&] { ++calls; }));
    EXPECT_EQ(set.Size(), 3u);
    a.Raise();
    b.Raise(1);
    EXPECT_EQ(calls, 3);
    set.Clear();
    EXPECT_TRUE(set.Empty());
    a.Raise();
    EXPECT_EQ(calls, 3);
    set.Connect(a, [&] { ++calls; });
  }
  a.Raise();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(a.Count(), 0u);
  EXPECT_EQ(b.Count(), 0u);
}

}  // namespace
}  // namespace engine
