// Levels built for the tests, as a "Levels" table (0-based places in the comments):
//   1  two cells side by side on floor 0, (0,0) and (0,1)
//   2  floor 0: P (0,8), X (1,1), R (8,0), Q (8,8); floor 1: A (0,0) and B (1,1), each of
//      which covers X
//   3  floor 0: P (0,8), X (1,1), Q (8,8); floor 2: Y (0,0), right above X
//   4  floor 0: X (1,1); floor 2: Y (0,0) above it: never two free cells
//   5  level 1's cells with a largest number of 10
//   6  level 1's cells counted as 3
#pragma once

namespace minigametest {

inline constexpr const char* kTestLevels = R"json({
  "Floor": {"Values": [
    [1, 1, 2, "(1,1)(1,2)"],
    [2, 1, 4, "(1,9)(2,2)(9,1)(9,9)"],
    [3, 2, 2, "(1,1)(2,2)"],
    [4, 1, 3, "(1,9)(2,2)(9,9)"],
    [5, 3, 1, "(1,1)"],
    [6, 1, 1, "(2,2)"]]},
  "Level": {"Values": [
    [1, 1, 2, "1", 9, 50],
    [2, 2, 6, "2,3", 9, 50],
    [3, 3, 4, "4,5", 9, 50],
    [4, 4, 2, "6,5", 9, 50],
    [5, 5, 2, "1", 10, 50],
    [6, 6, 3, "1", 9, 50]]}})json";

}  // namespace minigametest
