// Deterministic generators for the benchmark texts (a fixed linear congruential sequence, so
// every run and every library sees the same bytes).
#include "bench/json/BenchTexts.h"

#include <cstdint>

namespace bench {

namespace {

class Sequence {
 public:
  uint32_t Next(uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % bound;
  }

 private:
  uint32_t state_ = 12345;
};

}  // namespace

// About 660 KB: 300 levels, each with a few floors of tiles given as small objects and arrays.
std::string LevelTableText() {
  Sequence seq;
  std::string s = "{\"version\":3,\"levels\":[";
  for (int level = 1; level <= 300; ++level) {
    if (level > 1) s += ',';
    s += "{\"id\":" + std::to_string(level) + ",\"name\":\"Level " + std::to_string(level) +
         "\",\"time\":" + std::to_string(120 + seq.Next(180)) +
         ",\"difficulty\":" + std::to_string(seq.Next(100)) + "." + std::to_string(seq.Next(10)) +
         ",\"stars\":[60,120,180],\"kinds\":" + std::to_string(3 + seq.Next(9)) + ",\"floors\":[";
    int floors = 2 + static_cast<int>(seq.Next(3));
    for (int f = 0; f < floors; ++f) {
      if (f > 0) s += ',';
      s += "{\"floor\":" + std::to_string(f) + ",\"offset\":[0.5,0.25],\"cells\":[";
      int cells = 12 + static_cast<int>(seq.Next(8));
      for (int c = 0; c < cells; ++c) {
        if (c > 0) s += ',';
        s += "{\"x\":" + std::to_string(seq.Next(9)) + ",\"y\":" + std::to_string(seq.Next(11)) +
             ",\"type\":" + std::to_string(seq.Next(12)) + "}";
      }
      s += "]}";
    }
    s += "]}";
  }
  s += "]}";
  return s;
}

// About 500 KB of configuration records: many small objects with a few fields each.
std::string SmallObjectsText() {
  Sequence seq;
  std::string s = "[";
  for (int i = 0; i < 4000; ++i) {
    if (i > 0) s += ',';
    s += "{\"id\":" + std::to_string(1000 + i) + ",\"key\":\"item_" + std::to_string(i) +
         "\",\"price\":" + std::to_string(seq.Next(500)) +
         ".5,\"count\":" + std::to_string(seq.Next(99)) +
         ",\"enabled\":" + (seq.Next(2) ? "true" : "false") + ",\"weight\":0." +
         std::to_string(1 + seq.Next(99)) + ",\"tags\":[\"shop\",\"gift\"],\"extra\":null}";
  }
  s += "]";
  return s;
}

// About 400 KB of strings: Chinese tips, escaped quotes, paths and line breaks.
std::string EscapedStringsText() {
  static const char* const kParts[] = {
      "\\u606d\\u559c\\u8fc7\\u5173",          // escaped Chinese
      "\xe7\xac\xac\xe4\xb8\x80\xe5\x85\xb3",  // raw UTF-8 Chinese
      "\\\"quoted\\\"",
      "C:\\\\Games\\\\tristack\\\\save.dat",
      "line one\\nline two\\tcolumn",
      "plain ascii words and spaces",
      "\xe9\x81\x93\xe5\x85\xb7\xe4\xb8\x8d\xe8\xb6\xb3\xef\xbc\x8c\xe8\xaf\xb7\xe8\xb4\xad\xe4\xb9"
      "\xb0",
      "emoji \\ud83d\\ude00 done",
  };
  Sequence seq;
  std::string s = "{\"texts\":[";
  for (int i = 0; i < 6000; ++i) {
    if (i > 0) s += ',';
    s += '"';
    int n = 1 + static_cast<int>(seq.Next(4));
    for (int k = 0; k < n; ++k) {
      if (k > 0) s += ' ';
      s += kParts[seq.Next(8)];
    }
    s += '"';
  }
  s += "]}";
  return s;
}

}  // namespace bench
