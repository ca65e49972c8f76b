// Input scripts: parsing, refusal of bad lines, replay frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/ScriptedInput.h"
#include "tests/support/TempPath.h"

namespace engine::input {
namespace {

// Parses input scripts and replays them into an InputState. Lines have the form frame, action,
// arguments; Parse turns them into a script or, on a bad line, returns nothing and fills the error
// text. The caller then runs BeginFrame and Apply(f, in) for successive frames and polls the state
// as if a player had acted. Load does the same from a file and puts the file name in front of the
// error.
TEST(ScriptedInput, TapIsDownThenUpOnTheNextFrame) {
  std::string error;
  auto s = ScriptedInput::Parse("# comment\n\n3 tap 10 20  # trailing comment\n", &error);
  ASSERT_TRUE(s) << error;
  InputState in;
  std::vector<std::string> seen;
  for (int f = 0; f < 6; ++f) {
    in.BeginFrame();
    s->Apply(f, in);
    if (in.GetMouseButtonDown(0)) seen.push_back("down@" + std::to_string(f));
    if (in.GetMouseButtonUp(0)) seen.push_back("up@" + std::to_string(f));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"down@3", "up@4"}));
  EXPECT_EQ(in.pointerPixel(), (Point{10, 20}));
  // The tap on frame 3 also owns the release on frame 4, so the script ends at 4, not 3.
  EXPECT_EQ(s->LastFrame(), 4);
}

TEST(ScriptedInput, KeysHoldsAndAxes) {
  // Lines need not be in frame order: the frame 5 action comes first here. The number after a key
  // is how many frames it is held, so Return goes down at 1 and up at 1 + 2 = 3, and a hold of 0
  // gives both edges in one frame. The error pointer may be null.
  auto s = ScriptedInput::Parse(
      "5 axis Horizontal 0.5\n"
      "1 key Return 2\n"
      "2 press JoystickButton1\n"
      "4 release JoystickButton1\n"
      "6 key Escape 0\n"
      "7 down 1 1\n8 move 5 5\n9 up 5 5\n",
      nullptr);
  ASSERT_TRUE(s);
  InputState in;
  std::vector<std::string> log;
  for (int f = 0; f < 10; ++f) {
    in.BeginFrame();
    s->Apply(f, in);
    for (KeyCode k :
         {KeyCode::Return, KeyCode::JoystickButton1, KeyCode::Escape, KeyCode::Mouse0}) {
      // Down is checked before up, which fixes the order in the log when both edges share a frame,
      // as with Escape on frame 6.
      if (in.GetKeyDown(k)) log.push_back(KeyCodeName(k) + " down@" + std::to_string(f));
      if (in.GetKeyUp(k)) log.push_back(KeyCodeName(k) + " up@" + std::to_string(f));
    }
    if (f == 5) {
      EXPECT_EQ(in.GetAxis("Horizontal"), 0.5f);
    }
    if (f == 8) {
      EXPECT_EQ(in.pointerPixel(), (Point{5, 5}));
    }
  }
  EXPECT_EQ(log, (std::vector<std::string>{"Return down@1", "JoystickButton1 down@2", "Return up@3",
                                           "JoystickButton1 up@4", "Escape down@6", "Escape up@6",
                                           "Mouse0 down@7", "Mouse0 up@9"}));
}

TEST(ScriptedInput, BadLinesAreRefusedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 tapp 1 2", "line 1: unknown action 'tapp'"},
      {"\n\nx tap 1 2", "line 3: bad frame number 'x'"},
      {"-1 tap 1 2", "line 1: bad frame number '-1'"},
      {"999999999999 tap 1 2", "line 1: bad frame number"},
      {"1 tap 1", "line 1: tap takes <x> <y>"},
      {"1 tap 1 2 3", "line 1: tap takes <x> <y>"},
      {"1 tap 1 nan", "line 1: bad position"},
      {"1 key Nope", "line 1: unknown key 'Nope'"},
      {"1 key", "line 1: key takes a key name"},
      {"1 press a b", "line 1: press takes a key name"},
      {"1 key a -2", "line 1: bad hold frames"},
      {"1 axis Horizontal", "line 1: axis takes <name> <value>"},
      {"1 axis Horizontal inf", "line 1: bad axis value"},
      {"5", "line 1: expected '<frame> <action> ...'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(c.text, &error)) << c.text;
    // The expected text need only be part of the message; the oversized frame case leaves its
    // number out.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " → " << error;
  }
}

TEST(ScriptedInput, LoadReadsAFileAndNamesItInErrors) {
  auto dir = ::tests::UniqueTempPath("tristack-script-test");
  std::filesystem::create_directories(dir);
  auto good = dir / "good.txt", bad = dir / "bad.txt";
  // The temporary stream is destroyed at the end of the statement, so the file is flushed and
  // closed before Load reads it.
  std::ofstream(good) << "0 key Return\n";
  std::ofstream(bad) << "0 jump\n";
  std::string error;
  EXPECT_TRUE(ScriptedInput::Load(good.string(), &error));
  EXPECT_FALSE(ScriptedInput::Load(bad.string(), &error));
  EXPECT_NE(error.find("bad.txt: line 1"), std::string::npos) << error;
  EXPECT_FALSE(ScriptedInput::Load((dir / "none.txt").string(), &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(ScriptedInput, ADirectoryIsNoScript) {
  auto dir = ::tests::UniqueTempPath("tristack-script-dir-test");
  std::filesystem::create_directories(dir);
  std::string error;
  // On Linux a directory can be opened for reading and fails only at the read, so checking the
  // open alone would not refuse it.
  EXPECT_FALSE(ScriptedInput::Load(dir.string(), &error));
  EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

// What a garbage script holds reaches the terminal escaped: no raw control bytes, no escape
// sequences, no broken UTF-8.
TEST(ScriptedInput, GarbageInMessagesIsEscaped) {
  using namespace std::string_literals;
  // The text is a std::string built with the s suffix because one case holds a NUL byte, where a C
  // string would end. A backslash in the input is doubled in the message, so it cannot be confused
  // with an escape the message itself adds.
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      {"1 \x1b[2Jboom 1 2"s, "unknown action '\\x1b[2Jboom'"},
      {"\x01\x02 tap 1 2"s, "bad frame number '\\x01\\x02'"},
      {"1 key \xff\xfe\\"s, "unknown key '\\xff\\xfe\\\\'"},
      {"1 tap\0x 1 2"s, "unknown action 'tap\\x00x'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(c.text, &error));
    EXPECT_NE(error.find(c.shown), std::string::npos) << error;
    // The range is printable ASCII, 0x20 to 0x7E. The loop variable is unsigned because a signed
    // char would turn bytes from 0x80 up into negative values.
    for (unsigned char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << error;
  }
}

TEST(ScriptedInput, EmptyScript) {
  // An empty script is valid, not an error. Its last frame is -1, so a loop from 0 up to LastFrame
  // runs no frames.
  auto s = ScriptedInput::Parse("", nullptr);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->LastFrame(), -1);
}

}  // namespace
}  // namespace engine::input
