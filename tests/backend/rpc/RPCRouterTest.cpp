// The action map: "Module.Method" names, replacing, lookups that find nothing, removal.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/rpc/RPCRouter.h"

namespace {

using QPlugin::RPC::RPCReqPtr;
using QPlugin::RPC::RPCRouter;

// Makes a handler that notes its name instead of answering. It ignores the request, which is why
// the tests can call it with nullptr. The list is held by reference and must outlive the router's
// use of the handler.
QPlugin::RPC::OnRPCReq Mark(std::vector<std::string>& calls, std::string name) {
  return [&calls, name](const RPCReqPtr&) { calls.push_back(name); };
}

TEST(RPCRouter, ActionsAreModuleDotMethod) {
  RPCRouter router;
  std::vector<std::string> calls;
  router.Register("Chat.Say", Mark(calls, "say"));
  // The two-part form fills the same map, so the entry is found below as "Chat.Leave".
  router.Register("Chat", "Leave", Mark(calls, "leave"));
  router.Register("Chat.Say", Mark(calls, "say2"));  // replaces
  router.Get("Chat.Say")(nullptr);
  router.Get("Chat.Leave")(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"say2", "leave"}));
  // A lookup gives an empty function for unknown and for badly formed names alike. It does not
  // throw, so the result must be tested before it is called.
  for (const char* none : {"Chat", "Chat.Say.More", "Chat.Nope", "Nope.Say", "", "."})
    EXPECT_FALSE(router.Get(none)) << none;
}

TEST(RPCRouter, AnActionNotOfTwoPartsIsRefused) {
  RPCRouter router;
  // Registering is stricter than looking up and throws. "a..b" fails because its empty middle
  // counts as a part, which makes three.
  for (const char* bad : {"Chat", "Chat.Say.More", "", "a..b"}) {
    SCOPED_TRACE(bad);
    try {
      router.Register(bad, [](const RPCReqPtr&) {});
      // Reached only if Register did not throw; SCOPED_TRACE then names the action.
      ADD_FAILURE() << "registered";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "RPC action should be Module.Method");
    }
  }
}

TEST(RPCRouter, RemovingAMethodAModuleOrEverything) {
  RPCRouter router;
  std::vector<std::string> calls;
  router.Register("A.x", Mark(calls, "ax"));
  router.Register("A.y", Mark(calls, "ay"));
  router.Register("B.x", Mark(calls, "bx"));
  router.Remove("A", "x");
  EXPECT_FALSE(router.Get("A.x"));
  EXPECT_TRUE(router.Get("A.y"));
  // Takes the methods still left in the module. B.x stays, although its method has the same name
  // as one removed from A.
  router.Remove("A");
  EXPECT_FALSE(router.Get("A.y"));
  EXPECT_TRUE(router.Get("B.x"));
  router.RemoveAll();
  EXPECT_FALSE(router.Get("B.x"));
}

}  // namespace
