// The three texts the JSON benchmark reads and writes, generated deterministically: a large
// level-like table, a configuration of many small objects, and many strings with escapes and
// Chinese text.
#pragma once

#include <string>

namespace bench {

std::string LevelTableText();
std::string SmallObjectsText();
std::string EscapedStringsText();

}  // namespace bench
