// Client events through the host's event module: registration order, removal by handle
// (also inside a trigger), failing listeners, and events before and after the host.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ClientFixture.h"
#include "client/ClientEvent.h"
#include "client/EventModule.h"
#include "game/GameEvents.h"

namespace clienttest {
namespace {

using GameClient::ClientEvent;
using GameClient::ClientEventArgs;
using UI::EventManager;

// Arguments travel as std::any, so an any_cast has to name the exact stored type: {true, 32} holds
// a bool at 0 and an int at 1. Both listeners write to one vector, so a single comparison checks
// the order, the event name and the values.
TEST(EventModule, CallsListenersInOrderWithTheEventAndArguments) {
  GameClient::EventModule bus;
  ClientEvent evt("Test");
  std::vector<std::string> calls;
  bus.Register(evt, [&](const ClientEvent& e, const ClientEventArgs& a) {
    calls.push_back("a " + e.Name() + " " + std::to_string(std::any_cast<int>(a.at(1))));
  });
  bus.Register(evt, [&](const ClientEvent&, const ClientEventArgs& a) {
    calls.push_back(std::string("b ") + (std::any_cast<bool>(a.at(0)) ? "true" : "false"));
  });
  bus.Trigger(evt, {true, 32});
  EXPECT_EQ(calls, (std::vector<std::string>{"a Test 32", "b true"}));
}

TEST(EventModule, TheSameListenerTwiceRemovedOnceLeavesOneCall) {
  GameClient::EventModule bus;
  ClientEvent evt("Test");
  int calls = 0;
  auto listener = [&](const ClientEvent&, const ClientEventArgs&) { ++calls; };
  const int first = bus.Register(evt, listener);
  const int second = bus.Register(evt, listener);
  // Handles differ even for the same callable, because removal goes by handle and has to pick one
  // of two equal registrations.
  EXPECT_NE(first, second);
  bus.Remove(evt, second);
  bus.Trigger(evt, {});
  EXPECT_EQ(calls, 1);
  bus.Remove(ClientEvent("Other"), first);  // an event without a list is ignored
  bus.RemoveAll(evt);
  bus.Trigger(evt, {});
  EXPECT_EQ(calls, 1);
}

TEST(EventModule, ListenersRemovedOrAddedInsideATrigger) {
  GameClient::EventModule bus;
  ClientEvent evt("Test");
  std::vector<std::string> calls;
  // Captured by reference and filled in further down: the third listener's handle doesn't exist
  // yet when the first listener is written. It must be set before the trigger.
  int later = 0;
  bus.Register(evt, [&](const ClientEvent& e, const ClientEventArgs&) {
    calls.push_back("first");
    bus.Remove(e, later);  // removes the third before its turn
    // A listener added during a trigger waits for the next one, so "new" is missing from the first
    // result.
    bus.Register(e, [&](const ClientEvent&, const ClientEventArgs&) { calls.push_back("new"); });
  });
  const int self = bus.Register(
      evt, [&](const ClientEvent&, const ClientEventArgs&) { calls.push_back("second"); });
  later = bus.Register(
      evt, [&](const ClientEvent&, const ClientEventArgs&) { calls.push_back("third"); });
  bus.Trigger(evt, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  bus.Remove(evt, self);
  calls.clear();
  // This run passes the stale handle in `later` again, which does no harm, and adds another "new".
  // One "new" is heard, the one added by the first trigger.
  bus.Trigger(evt, {});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "new"}));
}

TEST(EventModule, AFailingListenerIsLoggedAndStopsThatTrigger) {
  engine::LogCapture log;
  GameClient::EventModule bus;
  ClientEvent evt("Broken");
  int after = 0;
  // The exception doesn't leave Trigger. Its what() text ends the log line, and the listener
  // registered behind it is skipped.
  bus.Register(
      evt, [](const ClientEvent&, const ClientEventArgs&) { throw std::runtime_error("no skin"); });
  bus.Register(evt, [&](const ClientEvent&, const ClientEventArgs&) { ++after; });
  bus.Trigger(evt, {});  // returns normally
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a listener of event Broken failed: no skin"));
}

TEST_F(ClientFixture, NamedEventsTravelOnlyWhileAHostExists) {
  const int before = EventManager::SkinChange.ID();
  ClientEvent made("MadeBeforeTheHost");
  int calls = 0;
  auto count = [&](const ClientEvent&, const ClientEventArgs&) { ++calls; };
  EXPECT_EQ(EventManager::SkinChange.Register(count), 0);  // no host: dropped
  EventManager::SkinChange.Trigger();
  EXPECT_EQ(calls, 0);

  StartHost();
  ASSERT_TRUE(world.RunUntil([] { return GameClient::Client::IsInited(); }));
  ClientEvent after("MadeWithTheHost");
  // IDs grow in order of creation, also across the start of a host.
  EXPECT_GT(after.ID(), made.ID());
  EXPECT_EQ(EventManager::SkinChange.ID(), before);
  const int handle = EventManager::SkinChange.Register(count);
  made.Register(count);
  EXPECT_GT(handle, 0);
  EventManager::SkinChange.Trigger();
  made.Trigger();
  // One call for each event. Had the registration made before the host been kept, SkinChange would
  // count twice and give 3.
  EXPECT_EQ(calls, 2);
  EventManager::SkinChange.Remove(handle);
  EventManager::SkinChange.Trigger();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace clienttest
