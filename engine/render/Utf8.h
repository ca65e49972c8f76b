// Minimal UTF-8 stepping for text layout. Malformed bytes are taken one at a time as U+FFFD,
// so layout never loops or reads past the end on bad text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::render {

// Decodes the code point at `pos` and returns it; `pos` moves past it.
char32_t NextCodePoint(std::string_view text, size_t& pos);

// Code points a line may break before and after without a space (CJK ideographs, kana,
// full-width forms).
bool IsWideBreakable(char32_t cp);

}  // namespace engine::render
