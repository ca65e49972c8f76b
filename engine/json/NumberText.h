// Number text, independent of the process locale: the writer's JSON number form (7 significant
// digits for float, 15 for double, exponent form "1E-05", ".0" appended to whole numbers), the
// general format of ToString ("1", "0.1", "1E-05"), and the lenient parsing a JString applies
// for its Opt… readers (surrounding white space, a sign, group separators for floats).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QPlugin::Data::Json::NumberText {

// The general format: integers as decimal digits; floats with at most 7, doubles with at most
// 15 significant digits, fixed-point when the decimal exponent is in (-5, precision), else
// d.dddE+XX. Non-finite values give "NaN", "Infinity", "-Infinity".
std::string General(int32_t v);
std::string General(int64_t v);
std::string General(float v);
std::string General(double v);

// Appends the JSON text of a number: as General, with ".0" when the text has neither '.' nor
// 'E'. Non-finite values have no JSON form and are written as null so the text reads back.
void AppendJson(std::string& out, int32_t v);
// The same written at p, which must have room for kMaxJsonNumber bytes; returns the end.
constexpr size_t kMaxJsonNumber = 40;
char* WriteJson(char* p, int32_t v);
char* WriteJson(char* p, int64_t v);
char* WriteJson(char* p, float v);
char* WriteJson(char* p, double v);
void AppendJson(std::string& out, int64_t v);
void AppendJson(std::string& out, float v);
void AppendJson(std::string& out, double v);

// Lenient parsing of a string's text.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace QPlugin::Data::Json::NumberText
