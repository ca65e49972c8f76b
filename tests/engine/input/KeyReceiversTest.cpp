// Top-down key dispatch: the first receiver that uses a press hides it from those below and
// from polling; unused presses reach everybody.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyReceivers.h"

namespace engine::input {
namespace {

// Feeds frames of key edges through KeyReceivers and records who saw them. Dispatch takes the
// edges from an InputState and offers them to the receivers from the highest order down, stopping
// at the first that returns true; the key is then marked used in the state. Trace makes receivers
// that log what they are offered and claim one chosen key. They capture the Trace by pointer, so
// it must outlive the KeyReceivers holding them.
struct Trace {
  std::vector<std::string> seen;
  KeyReceivers::Receiver Receiver(std::string name, KeyCode uses) {
    return [this, name, uses](const KeyEvent& e) {
      seen.push_back(name + (e.down ? " down " : " up ") + std::to_string(static_cast<int>(e.key)));
      return e.key == uses;
    };
  }
};

TEST(KeyReceivers, TheTopmostUserHidesThePressFromThoseBelowAndFromPolling) {
  Trace t;
  KeyReceivers keys;
  keys.Add(0, t.Receiver("board", KeyCode::Escape));
  keys.Add(10, t.Receiver("dialog", KeyCode::Escape));
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::Escape);
  in.PressKey(KeyCode::Return);
  keys.Dispatch(in);
  // Return (13) before Escape (27); the dialog above sees each first and uses only Escape.
  EXPECT_EQ(t.seen,
            (std::vector<std::string>{"dialog down 13", "board down 13", "dialog down 27"}));
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.IsKeyUsed(KeyCode::Escape));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));  // still held
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Return));
  // The next frame starts clean.
  in.BeginFrame();
  // The used mark ended with the frame, so this release can be polled although the press was
  // claimed.
  in.ReleaseKey(KeyCode::Escape);
  EXPECT_FALSE(in.IsKeyUsed(KeyCode::Escape));
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
}

TEST(KeyReceivers, AmongEqualOrdersTheLaterIsAboveAndRemovalTakesEffect) {
  Trace t;
  KeyReceivers keys;
  keys.Add(5, t.Receiver("first", KeyCode::Escape));
  const int second = keys.Add(5, t.Receiver("second", KeyCode::Escape));
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::Escape);
  keys.Dispatch(in);
  EXPECT_EQ(t.seen, (std::vector<std::string>{"second down 27"}));
  keys.Remove(second);
  t.seen.clear();
  in.BeginFrame();
  in.PressKey(KeyCode::Space);
  // Both edges fall in one frame, and Dispatch delivers them as two events, down before up.
  in.ReleaseKey(KeyCode::Space);
  keys.Dispatch(in);
  EXPECT_EQ(t.seen, (std::vector<std::string>{"first down 32", "first up 32"}));
  EXPECT_EQ(keys.Count(), 1u);
}

TEST(KeyReceivers, AReceiverMayRemoveOneBelowWhileDispatching) {
  KeyReceivers keys;
  int lowCalls = 0;
  const int low = keys.Add(0, [&](const KeyEvent&) { return ++lowCalls, false; });
  // Order 1 runs before order 0, so the lower receiver is gone before its turn. Dispatch has to
  // notice removals made during its own walk and must not call a removed receiver.
  keys.Add(1, [&](const KeyEvent&) {
    keys.Remove(low);
    return false;
  });
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::A);
  keys.Dispatch(in);
  EXPECT_EQ(lowCalls, 0);
  EXPECT_TRUE(in.GetKeyDown(KeyCode::A));
}

}  // namespace
}  // namespace engine::input
