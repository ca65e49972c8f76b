// Fuzzes the word filter with a word list and a text from outside (a downloaded list, a
// player's text): the first byte picks the depth and flags, then the list and the text are
// split at the first NUL. Any bytes, valid UTF-8 or not, must end in an answer: no crash, no
// endless masking, and a check-only run never changes the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/WordFilterModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t op = data[0];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t cut = rest.find('\0');
  const std::string words = rest.substr(0, cut);
  const std::string text = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
  GameClient::WordFilterModule filter;
  filter.SetWords(words);
  const int deep = op & 7;
  const bool checkOnly = op & 8;
  const bool trim = op & 16;
  const std::string replace = (op & 32) ? "*" : "\xe2\x96\xa0";  // "*" or "■"
  std::string result;
  const bool found = filter.Filter(text, result, deep, checkOnly, trim, replace);
  if (checkOnly && !trim && result != text) std::abort();
  if (!found && !trim && result != text) std::abort();
  return 0;
}
