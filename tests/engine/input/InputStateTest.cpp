// Keys, pointer, touches and axes across frames.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine::input {
namespace {

// Drives InputState by hand: BeginFrame opens a frame, the press, move, touch and scroll calls
// change it, and the getters are read in that same frame. Down and up edges, scroll, typed text
// and pointer deltas last until the next BeginFrame, while held keys and set axes carry over. The
// Input test reads the same state through static getters, which see whichever InputState the
// innermost Scope installed. The KeyCode tests pin the numbers and names that scripts and stored
// codes can refer to.
TEST(InputState, KeyGoesDownIsHeldThenGoesUp) {
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::Return);
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(in.GetKey(KeyCode::Return));
  EXPECT_TRUE(in.anyKeyDown());
  // BeginFrame clears the down edge but not the held state, so the second press finds the key
  // already down and raises no new edge.
  in.BeginFrame();
  in.PressKey(KeyCode::Return);  // key repeat: ignored
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(in.GetKey(KeyCode::Return));
  in.BeginFrame();
  in.ReleaseKey(KeyCode::Return);
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(in.GetKey(KeyCode::Return));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyUp(KeyCode::Return));
}

TEST(InputState, PressAndReleaseInOneFrameReadAsBoth) {
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::Escape);
  in.ReleaseKey(KeyCode::Escape);
  // Edges are kept apart from the held state. If down were worked out by comparing held keys
  // between frames, a tap that begins and ends inside one frame would be lost.
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.GetKey(KeyCode::Escape));
}

TEST(InputState, ReleaseOfAKeyNotHeldAndOutOfRangeCodesAreIgnored) {
  InputState in;
  in.BeginFrame();
  in.ReleaseKey(KeyCode::A);
  EXPECT_FALSE(in.GetKeyUp(KeyCode::A));
  // An enum with a fixed underlying type can hold an int that has no enumerator, so both the press
  // and the query must check the range before using the code as an index.
  in.PressKey(KeyCode{-3});
  in.PressKey(KeyCode{100000});
  EXPECT_FALSE(in.GetKey(KeyCode{100000}));
  EXPECT_FALSE(in.anyKey());
}

TEST(InputState, ArrowKeysDoNotMoveTheAxes) {
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::RightArrow);
  in.PressKey(KeyCode::UpArrow);
  // Axes change through SetAxis alone; a held arrow key adds nothing to them.
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
  EXPECT_EQ(in.GetAxis("Vertical"), 0);
  in.SetAxis("Horizontal", 3);  // clamped
  in.SetAxis("Vertical", -0.5f);
  in.BeginFrame();  // axes keep their value
  EXPECT_EQ(in.GetAxis("Horizontal"), 1);
  EXPECT_EQ(in.GetAxis("Vertical"), -0.5f);
  EXPECT_EQ(in.GetAxis("Nope"), 0);
  // A plain clamp lets NaN through, since comparisons with NaN are false. It needs its own test,
  // and here it reads back as 0.
  in.SetAxis("Horizontal", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
}

TEST(InputState, PointerReadsAsMouseButtonsAndScreenPoints) {
  InputState in;
  // The height is needed to flip Y: pixel row 60 on a 960-high screen becomes 960 - 60 = 900.
  in.SetScreenSize({540, 960});
  in.BeginFrame();
  in.MovePointer({100, 60});
  in.PressPointer(0);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Mouse0));
  EXPECT_EQ(in.pointerPixel(), (Point{100, 60}));
  EXPECT_EQ(in.mousePosition(), (Point{100, 900}));  // origin bottom-left
  // The pointer starts at (0, 0), so this move is a delta of (100, 60). The mouse axes scale it by
  // 0.1 and turn Y over, which gives 10 and -6.
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 10);
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -6);  // moved down the screen
  in.BeginFrame();
  // The position stays but the delta is per frame, so a still pointer reads 0 while the button
  // remains held.
  EXPECT_EQ(in.GetAxis("Mouse X"), 0);
  EXPECT_TRUE(in.GetMouseButton(0));
  in.ReleasePointer(0);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  // Button indexes need their own bound: counted on from Mouse0 (323), index 7 would reach 330,
  // which is JoystickButton0.
  EXPECT_FALSE(in.GetMouseButton(7));
  EXPECT_FALSE(in.GetMouseButtonDown(-1));
}

TEST(InputState, TouchPhasesAcrossFrames) {
  InputState in;
  in.SetScreenSize({100, 100});
  in.BeginFrame();
  // 7 is the finger's id, used to match later moves and ups. GetTouch takes a position in the list
  // instead, hence the 0 below.
  in.TouchDown(7, {10, 20});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, Touch::Phase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (Point{10, 80}));
  in.BeginFrame();
  // A touch that began in an earlier frame and has not moved in this one turns Stationary at
  // BeginFrame.
  EXPECT_EQ(in.GetTouch(0).phase, Touch::Phase::Stationary);
  in.TouchMove(7, {12, 20});
  EXPECT_EQ(in.GetTouch(0).phase, Touch::Phase::Moved);
  in.BeginFrame();
  in.TouchUp(7, {12, 20});
  EXPECT_EQ(in.GetTouch(0).phase, Touch::Phase::Ended);
  // An ended touch stays listed for the rest of its frame so that pollers can see Ended; the next
  // BeginFrame drops it.
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  in.TouchMove(99, {1, 1});  // unknown finger: nothing
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputState, ReleaseAllOnFocusLoss) {
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::LeftShift);
  in.PressPointer(1);
  in.SetAxis("Horizontal", 1);
  in.TouchDown(1, {0, 0});
  in.BeginFrame();
  in.ReleaseAll();
  // ReleaseAll raises real up edges, so code waiting for a release still gets one. Touches end as
  // Canceled, not Ended, and stay listed for this frame.
  EXPECT_TRUE(in.GetKeyUp(KeyCode::LeftShift));
  EXPECT_TRUE(in.GetMouseButtonUp(1));
  EXPECT_FALSE(in.anyKey());
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
  EXPECT_EQ(in.GetTouch(0).phase, Touch::Phase::Canceled);
}

TEST(InputState, ScrollWheelLastsOneFrame) {
  InputState in;
  in.BeginFrame();
  in.AddScroll({0, 1});
  in.AddScroll({0, 2});
  // Wheel steps within a frame add up, 1 + 2 = 3, and the axis reads a tenth of that.
  EXPECT_EQ(in.mouseScrollDelta(), (Point{0, 3}));
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.3f);
  in.BeginFrame();
  EXPECT_EQ(in.GetAxis("Mouse ScrollWheel"), 0);
}

TEST(InputState, TypedTextLastsOneFrame) {
  InputState in;
  in.BeginFrame();
  in.AddTypedText("a");
  in.AddTypedText("好");
  EXPECT_EQ(in.inputString(), "a好");
  in.BeginFrame();
  EXPECT_EQ(in.inputString(), "");
}

TEST(Input, ReadsTheInstalledStateOrNothing) {
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  InputState in;
  in.BeginFrame();
  in.PressKey(KeyCode::Space);
  {
    // A Scope installs its state for its own lifetime and puts the previous one back when it ends,
    // so scopes must nest. The state must outlive the Scope that points to it.
    Input::Scope scope(in);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    InputState other;
    {
      Input::Scope inner(other);
      // The inner state replaces the outer one and is not merged with it: Space is held in the
      // outer state, yet reads as up here.
      EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    }
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  }
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(KeyCode, NumbersAreTheClassicOnes) {
  EXPECT_EQ(static_cast<int>(KeyCode::Return), 13);
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
  EXPECT_EQ(static_cast<int>(KeyCode::Pause), 19);
  EXPECT_EQ(static_cast<int>(KeyCode::UpArrow), 273);
  EXPECT_EQ(static_cast<int>(KeyCode::LeftArrow), 276);
  EXPECT_EQ(static_cast<int>(KeyCode::Home), 278);
  EXPECT_EQ(static_cast<int>(KeyCode::RightControl), 305);
  EXPECT_EQ(static_cast<int>(KeyCode::Menu), 319);
  EXPECT_EQ(static_cast<int>(KeyCode::JoystickButton0), 330);
  EXPECT_EQ(static_cast<int>(KeyCode::JoystickButton11), 341);
  // Letter codes are the lower-case ASCII values: 122 is 'z'.
  EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
  EXPECT_EQ(static_cast<int>(KeyCode::F12), 293);
}

TEST(KeyCode, NamesBothWays) {
  struct Case {
    const char* name;
    int code;
  };
  // A single digit names the digit key, so "7" gives 55, its ASCII code. Longer digit strings are
  // raw codes, so "10" gives 10. Numbered families count on from their first key: F1 is 282 and
  // F12 is 282 + 11 = 293.
  const Case cases[] = {{"Return", 13},
                        {"Escape", 27},
                        {"a", 97},
                        {"A", 97},
                        {"7", 55},
                        {"Alpha7", 55},
                        {"JoystickButton10", 340},
                        {"Keypad3", 259},
                        {"F1", 282},
                        {"F12", 293},
                        {"Mouse0", 323},
                        {"10", 10},
                        {"Menu", 319}};
  for (const Case& c : cases) {
    auto k = KeyCodeFromName(c.name);
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(static_cast<int>(*k), c.code) << c.name;
  }
  // Names must match in full and numbers must lie within their family, so F0 and F13 both fail on
  // either side of F1 to F12.
  for (const char* bad : {"", "Retur", "F0", "F13", "JoystickButton20", "-1", "999999", "ab"})
    EXPECT_FALSE(KeyCodeFromName(bad)) << bad;
  EXPECT_EQ(KeyCodeName(KeyCode::JoystickButton2), "JoystickButton2");
  EXPECT_EQ(KeyCodeName(KeyCode::LeftArrow), "LeftArrow");
  // A code without a name is written as its number, which KeyCodeFromName reads back as the same
  // code.
  EXPECT_EQ(KeyCodeName(KeyCode{10}), "10");
  EXPECT_EQ(KeyCodeName(KeyCode::F3), "F3");
}

}  // namespace
}  // namespace engine::input
