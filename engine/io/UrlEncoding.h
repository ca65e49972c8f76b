// The two escapes of text put into URLs and form bodies, shared by every sender so that all
// peers see one encoding. Letters, digits and "-._~" stay; every other byte becomes "%XX".
#pragma once

#include <string>
#include <string_view>

namespace engine {

// application/x-www-form-urlencoded: a space is "+" ("x y" → "x+y"), as HTML forms send it.
std::string FormEscape(std::string_view text);
// A query value or path piece: a space is "%20", so no reader can take it for a literal "+".
std::string PercentEscape(std::string_view text);

}  // namespace engine
