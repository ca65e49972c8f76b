/*
 * Gives UI code its number texts, random chances, JSON from resources and settings, and two
 * effects that run over time: a counting label and a flying item. ToPercent formats through the
 * local helpers, while FormatBigInt takes a digit string such as ToBigInt makes and gets its unit
 * letter from GetA_Z. No state is kept here: the random source, the clock and the cached camera
 * belong to the world, so CurrentRandom throws and MainCameraCache returns null when no world is
 * current. Both effects outlive the call that starts them, so they hold their object through a Ref
 * and test it again on later steps.
 */
#include "foundation/common/Utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/common/Tools.h"
#include "foundation/resources/UResources.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace UI {
namespace {

using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JToken;
using QPlugin::Data::Json::JTokenPtr;

// The world's cached main camera, kept beside the world.
struct CameraSlot {
  engine::Ref<engine::Camera> camera;
};

// A comma follows a digit when the count of digits still to come is a multiple of three and not
// zero: "1234567" becomes "1,234,567". Every character counts as a digit, so callers take off the
// sign and the fraction first.
std::string GroupThousands(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    if ((n - i - 1) % 3 == 0 && i + 1 < n) out += ',';
  }
  return out;
}

// Without a format or precision, to_chars gives the shortest text that reads back as the same
// double, so nothing is rounded away.
std::string Shortest(double v) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The invariant form ("1234.50") whatever the process locale; printf would follow it.
std::string Fixed(double v, int decimals) {
  if (!std::isfinite(v)) return Shortest(v);
  // The largest double has 309 digits before the point, so the 99 decimals ToPercent can ask for
  // still fit. A longer request from a custom pattern may overflow the buffer and then falls back
  // to the shortest text.
  char buffer[512];
  auto res = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return Shortest(v);
  std::string s(buffer, res.ptr);
  if (s == "-0" || s.rfind("-0.", 0) == 0) {
    // A negative value that rounds to zero is written without its sign.
    bool zero = true;
    // The prefix alone does not decide: "-0.05" also begins with "-0." and must keep its sign,
    // while "-0.00" loses it.
    for (char c : s)
      if (c >= '1' && c <= '9') zero = false;
    if (zero) s.erase(0, 1);
  }
  return s;
}

// A custom pattern: '0' (a digit always shown), '#' (a digit when significant), one '.',
// ',' between digits (thousands grouping), '%' (multiplies by 100 and shows "%"), quoted
// literals ('..' or "..") and backslash escapes. Literals before the first placeholder lead,
// every other literal follows the number.
std::string Custom(double v, std::string_view pattern) {
  // The loop only gathers counts and literals; the number is shaped afterwards. With "#,##0.0#"
  // and 1234.5 it finds intZeros 1, minDec 1, maxDec 2 and grouping, so "1234.50" is trimmed to
  // "1234.5" and shown as "1,234.5".
  int intZeros = 0, minDec = 0, maxDec = 0;
  bool point = false, group = false, placeholder = false;
  std::string prefix, suffix;
  auto literal = [&](std::string_view text) { (placeholder ? suffix : prefix) += text; };
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const size_t end = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern as its literal. Setting i to stop lets the
      // loop's own increment step over the closing quote.
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      literal(pattern.substr(i + 1, stop - i - 1));
      i = stop;
    } else if (c == '\\') {
      if (i + 1 < pattern.size()) literal(pattern.substr(++i, 1));
    } else if (c == '0' || c == '#') {
      placeholder = true;
      if (point) {
        ++maxDec;
        // A '0' makes all decimals up to its own place compulsory, so "0.#0" always shows two.
        if (c == '0') minDec = maxDec;
      } else if (c == '0') {
        ++intZeros;
      }
    } else if (c == '.' && !point) {
      placeholder = true;
      point = true;
    } else if (c == ',' && placeholder && !point) {
      // A comma before the first placeholder or after the point misses this branch and is copied
      // as a literal.
      group = true;
    } else if (c == '%') {
      v *= 100;
      literal("%");
    } else {
      literal(std::string_view(&pattern[i], 1));
    }
  }
  if (!placeholder) return prefix;
  std::string number = Fixed(std::fabs(v), maxDec);
  // The sign is decided on the rounded digits, so -0.001 under "0.00" gives "0.00" and not
  // "-0.00".
  const bool negative = v < 0 && number.find_first_not_of("0.") != std::string::npos;
  if (maxDec > 0) {
    const size_t dot = number.find('.');
    size_t keep = number.size();
    while (keep > dot + 1 + static_cast<size_t>(minDec) && number[keep - 1] == '0') --keep;
    number.resize(keep);
    // When no decimal is left the point goes too: 5 under "0.#" passes from "5.0" through "5." to
    // "5".
    if (number.back() == '.') number.pop_back();
  }
  const size_t dot = number.find('.');
  std::string intPart = number.substr(0, dot);
  const std::string rest = dot == std::string::npos ? "" : number.substr(dot);
  // Without a '0' before the point a zero integer part is dropped, so 0.5 under "#.##" gives ".5".
  if (intPart == "0" && intZeros == 0) intPart.clear();
  while (static_cast<int>(intPart.size()) < intZeros) intPart.insert(0, "0");
  // Grouping follows the zero padding so that padded zeros are grouped as well: 12 under "0,000"
  // gives "0,012".
  if (group) intPart = GroupThousands(intPart);
  std::string body = intPart + rest;
  if (body.empty()) body = "0";
  return prefix + (negative ? "-" : "") + body + suffix;
}

}  // namespace

// ---- JSON

JTokenPtr Utils::GetLocalJson(std::string_view key) {
  // Through the resource layer, so a downloaded replacement (a hot update) comes first.
  const engine::AssetPtr asset = QPlugin::Update::UResources::Load(key, engine::ResourceKind::Text);
  if (!asset) return nullptr;
  try {
    return JToken::Parse(asset->Text());
  } catch (const std::exception& e) {
    // The text may be a damaged download: fall back to the built-in resource, which is
    // trusted and throws as the JSON reader does when it is damaged too.
    engine::LogError("[Utils] resource \"" + std::string(key) +
                     "\" is not valid JSON, using the built-in one: " + e.what());
  }
  return Tools::GetLocalJson(key);
}

// The caller never gets null: a null parse result and a parse error both end in a new empty
// object. That object is not tied to the settings, so changes to it last only if they are passed
// to SaveJson.
JTokenPtr Utils::GetJson(std::string_view key) {
  const std::string text = QPlugin::Security::PlayerPrefsAES::GetString(key, "");
  try {
    if (JTokenPtr token = JToken::Parse(text)) return token;
  } catch (const std::exception& e) {
    engine::LogError("[Utils] saved JSON under \"" + std::string(key) +
                     "\" is damaged, read as empty: " + e.what());
  }
  return std::make_shared<JObject>();
}

void Utils::SaveJson(std::string_view key, const JTokenPtr& token) {
  // A null token is stored as empty text; the write is not skipped.
  QPlugin::Security::PlayerPrefsAES::SetString(key, token ? token->ToString() : std::string());
}

// ---- pointer

bool Utils::IfTouchUI() {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  return events && events->IsPointerOverGameObject();
}

// ---- random

engine::Random& Utils::CurrentRandom() {
  engine::World* world = engine::World::Current();
  // The function returns a reference, which cannot express a missing world, hence the exception.
  if (!world) throw std::logic_error("Utils: no world for the random source");
  return world->random();
}

bool Utils::GetRandom(float value, engine::Random& random) {
  // The strict comparison makes a chance of 0 fail even when the draw is exactly 0.
  return random.value() < value;
}
bool Utils::GetRandom(float value) {
  return GetRandom(value, CurrentRandom());
}

// ---- number texts

std::string Utils::ToPercent(double value, std::string_view format) {
  const double v = value * 100;
  // The general text shows the product unrounded, so binary noise can appear: 0.07 gives
  // "7.000000000000001".
  if (format.empty() || format == "G" || format == "g") return Shortest(v);
  const char kind = format[0];
  const std::string_view digits = format.substr(1);
  // Only F and N with at most two digits count as standard. Anything else goes to Custom, which
  // treats such letters as literals.
  const bool standard = (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') &&
                        digits.find_first_not_of("0123456789") == std::string_view::npos &&
                        digits.size() <= 2;
  if (standard) {
    // A bare "F" or "N" keeps these two decimals; digits after the letter overwrite the value.
    int decimals = 2;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
    std::string s = Fixed(v, decimals);
    if (kind == 'N' || kind == 'n') {
      // The sign is set aside because GroupThousands would count it as a digit and turn "-123"
      // into "-,123".
      const bool negative = !s.empty() && s[0] == '-';
      if (negative) s.erase(0, 1);
      const size_t dot = s.find('.');
      s = GroupThousands(s.substr(0, dot)) + (dot == std::string::npos ? "" : s.substr(dot));
      if (negative) s.insert(0, "-");
    }
    return s;
  }
  return Custom(v, format);
}

// Length stands for magnitude, so the text must be bare digits without sign or leading zeros.
// "12345" has L 5 and r 1, giving "12" + "." + "34" + "a". Further digits are cut, not rounded:
// "1999" becomes "1.99a".
std::string Utils::FormatBigInt(std::string_view s) {
  const size_t L = s.size();
  if (L < 4) return std::string(s);
  const size_t r = (L - 1) % 3;
  std::string out(s.substr(0, r + 1));
  out += '.';
  out += s.substr(r + 1, 2);
  out += GetA_Z(static_cast<int>((L - 1) / 3));
  return out;
}

std::string Utils::FormatBigInt(std::int64_t number) {
  return FormatBigInt(std::to_string(number));
}

std::string Utils::ToBigInt(double value) {
  if (!std::isfinite(value)) throw std::overflow_error("ToBigInt: not a finite number");
  double whole = std::trunc(value);
  // Tested after truncation: -0.5 has become -0.0, which is not below zero, so the result is "0".
  const bool negative = whole < 0;
  whole = std::fabs(whole);
  if (whole < 9007199254740992.0) {  // 2^53: exact as an integer
    const auto n = static_cast<std::uint64_t>(whole);
    return (negative && n != 0 ? "-" : "") + std::to_string(n);
  }
  // whole = mantissa × 2^exponent exactly; multiply the decimal digits of the mantissa by 2.
  int exponent = 0;
  // The fraction lies in [0.5, 1), so scaling it by 2^53 gives a whole mantissa with no bits lost.
  // As whole is at least 2^53 here, the remaining exponent is at least 1 and only doublings are
  // needed, 971 at most.
  const double fraction = std::frexp(whole, &exponent);  // whole = fraction × 2^exponent
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  std::vector<int> digits;  // least significant first
  for (; mantissa; mantissa /= 10) digits.push_back(static_cast<int>(mantissa % 10));
  for (int i = 0; i < exponent; ++i) {
    // The carry is never more than 1 (9 * 2 + 1 = 19), so one doubling adds at most one digit.
    int carry = 0;
    for (int& d : digits) {
      const int x = d * 2 + carry;
      d = x % 10;
      carry = x / 10;
    }
    if (carry) digits.push_back(carry);
  }
  std::string out = negative ? "-" : "";
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) out += static_cast<char>('0' + *it);
  return out;
}

std::string Utils::GetA_Z(int n) {
  // The result is not limited to letters. The longest ToBigInt text, 309 digits, makes
  // FormatBigInt ask for n = 102, code 198, which already takes two bytes.
  const std::uint32_t cp = static_cast<std::uint32_t>(96 + n);
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// ---- counting

engine::TweenHandle Utils::GradientNumber(engine::ui::Text* target, int start, int end,
                                          float duration, std::function<std::string(int)> func) {
  if (!target) return {};
  // -1 is reserved as the request to go on from the shown number, so it cannot be passed as a
  // literal starting value.
  if (start == -1) {
    start = static_cast<int>(
        QPlugin::Security::PlayerPrefsAES::ParseInteger(target->text(), INT32_MIN, INT32_MAX)
            .value_or(0));
  }
  if (!func) func = [](int v) { return std::to_string(v); };
  engine::TweenManager* manager = engine::TweenDriver::DefaultOrAuto();
  engine::Ref<engine::ui::Text> ref(target);
  if (!manager) {
    engine::LogWarning("[Utils] GradientNumber without a tween facility: showing the end value");
    target->SetText(func(end));
    return {};
  }
  // The getter and the setter are separate closures, so the running count lives in a shared int
  // that both keep alive after this call returns.
  auto value = std::make_shared<int>(start);
  return manager
      ->To<int>([value] { return *value; },
                [value, ref, func](const int& v) {
                  *value = v;
                  if (engine::ui::Text* text = ref.Get()) text->SetText(func(v));
                },
                end, duration)
      .SetTarget(engine::tweens::TargetId(target), [ref] { return static_cast<bool>(ref); });
}

// ---- animation

engine::Task Utils::MoveToTarget(engine::Object* item, engine::Vector3 target, float speed) {
  if (!item) co_return;
  engine::Ref<engine::Object> ref(item);
  engine::World& world = item->world();
  auto now = [&world] {
    const engine::Time& t = world.time();
    // Resumed after a fixed step, the coroutine reads the fixed clock; elsewhere it reads the
    // frame clock.
    return t.inFixedStep ? t.fixedTime : t.time;
  };
  const engine::Vector3 p = item->position();
  engine::Random& random = world.random();
  engine::ui::AnimationCurve xCurve, yCurve;  // keys with zero tangents: flat-tangent Hermite
  // Curve keys are in units of d, which is elapsed time divided by speed. A larger speed therefore
  // makes a longer flight: 0.4 seconds at 1, 0.8 seconds at 2.
  xCurve.AddKey(0, p.x);
  xCurve.AddKey(0.2f, p.x + random.Range(-2.0f, 2.0f));
  xCurve.AddKey(0.4f, target.x);
  yCurve.AddKey(0, p.y);
  yCurve.AddKey(0.2f, p.y + random.Range(-1.0f, 0.0f));
  yCurve.AddKey(0.4f, target.y);
  const double start = now();
  while (true) {
    // A speed that is not above 0 arrives at once instead of dividing by it.
    const float d = speed > 0 ? static_cast<float>((now() - start) / speed) : 0.4f;
    // Other code may destroy the item during the wait, so the Ref is tested on every pass before
    // the position is set.
    if (!ref) co_return;
    ref->SetPosition({xCurve.Evaluate(d), yCurve.Evaluate(d), 0});
    // Waiting before the arrival test leaves the item at its last position for one more fixed step
    // before it is destroyed.
    co_await engine::WaitFixedStep();
    if (d >= 0.4f) {
      if (engine::Object* go = ref.Get()) go->world().Destroy(go);
      co_return;
    }
  }
}

// ---- camera

engine::Camera* Utils::MainCameraCache() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  CameraSlot& slot = world->Extension<CameraSlot>();
  // A living cached camera wins even if the world has since chosen another main camera. A null
  // result is not kept as an answer: the next call asks the world again.
  if (engine::Camera* camera = slot.camera.Get()) return camera;
  engine::Camera* camera = world->mainCamera();
  slot.camera = camera;
  return camera;
}

}  // namespace UI
