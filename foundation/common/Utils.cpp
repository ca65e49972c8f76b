#include "foundation/common/Utils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/AnimationCurve.h"
#include "foundation/common/Tools.h"
#include "foundation/json/Json.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace UI {
namespace {

using QPlugin::Data::Json::JObject;
using QPlugin::Data::Json::JToken;
using QPlugin::Data::Json::JTokenPtr;

// The join points the higher layers fill at start-up; main thread only.
struct Joins {
  Utils::TextLoader textLoader;
  std::function<bool()> pointerOverUI;
  engine::Ref<engine::Camera> mainCamera;
};
Joins& TheJoins() {
  static Joins joins;
  return joins;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    if ((n - i - 1) % 3 == 0 && i + 1 < n) out += ',';
  }
  return out;
}

std::string Fixed(double v, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string s = buffer;
  if (s == "-0" || s.rfind("-0.", 0) == 0) {
    // A negative value that rounds to zero is written without its sign.
    bool zero = true;
    for (char c : s)
      if (c >= '1' && c <= '9') zero = false;
    if (zero) s.erase(0, 1);
  }
  return s;
}

std::string Shortest(double v) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A custom pattern of '0' (digit always shown), '#' (digit when significant), one '.', and
// '%' (multiplies by 100 again); other characters stand for themselves.
std::string Custom(double v, std::string_view pattern) {
  int intZeros = 0, minDec = 0, maxDec = 0;
  bool point = false;
  size_t first = std::string_view::npos, last = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '0' || c == '#' || c == '.') {
      if (first == std::string_view::npos) first = i;
      last = i;
    }
    if (c == '.') point = true;
    if (c == '0') (point ? minDec : intZeros) += 1;
    if ((c == '0' || c == '#') && point) ++maxDec;
    if (c == '%') v *= 100;
  }
  if (first == std::string_view::npos) return std::string(pattern);
  std::string number = Fixed(std::fabs(v), maxDec);
  const bool negative = v < 0 && number.find_first_not_of("0.") != std::string::npos;
  if (maxDec > 0) {
    size_t dot = number.find('.');
    size_t keep = number.size();
    while (keep > dot + 1 + static_cast<size_t>(minDec) && number[keep - 1] == '0') --keep;
    number.resize(keep);
    if (number.back() == '.') number.pop_back();
  }
  std::string intPart = number.substr(0, number.find('.'));
  const std::string rest = number.size() > intPart.size() ? number.substr(intPart.size()) : "";
  if (intPart == "0" && intZeros == 0) intPart.clear();
  while (static_cast<int>(intPart.size()) < intZeros) intPart.insert(0, "0");
  std::string out(pattern.substr(0, first));
  if (negative) out += '-';
  out += intPart + rest;
  if (out.empty() || out == "-") out += '0';
  out += pattern.substr(last + 1);
  return out;
}

}  // namespace

// ---- JSON

void Utils::SetTextLoader(TextLoader loader) {
  TheJoins().textLoader = std::move(loader);
}

JTokenPtr Utils::GetLocalJson(std::string_view key) {
  if (const TextLoader& loader = TheJoins().textLoader) {
    const std::optional<std::string> text = loader(key);
    if (!text) return nullptr;
    return JToken::Parse(*text);
  }
  return Tools::GetLocalJson(key);
}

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
  QPlugin::Security::PlayerPrefsAES::SetString(key, token ? token->ToString() : std::string());
}

// ---- pointer

void Utils::SetPointerOverUI(std::function<bool()> probe) {
  TheJoins().pointerOverUI = std::move(probe);
}

bool Utils::IfTouchUI() {
  const auto& probe = TheJoins().pointerOverUI;
  return probe ? probe() : false;
}

// ---- random

engine::Random& Utils::CurrentRandom() {
  engine::World* world = engine::World::Current();
  if (!world) throw std::logic_error("Utils: no world for the random source");
  return world->random();
}

bool Utils::GetRandom(float value, engine::Random& random) {
  return random.value() < value;
}
bool Utils::GetRandom(float value) {
  return GetRandom(value, CurrentRandom());
}

// ---- number texts

std::string Utils::ToPercent(double value, std::string_view format) {
  const double v = value * 100;
  if (format.empty() || format == "G" || format == "g") return Shortest(v);
  const char kind = format[0];
  const std::string_view digits = format.substr(1);
  const bool standard = (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') &&
                        digits.find_first_not_of("0123456789") == std::string_view::npos &&
                        digits.size() <= 2;
  if (standard) {
    int decimals = 2;
    if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
    std::string s = Fixed(v, decimals);
    if (kind == 'N' || kind == 'n') {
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
  const bool negative = whole < 0;
  whole = std::fabs(whole);
  if (whole < 9007199254740992.0) {  // 2^53: exact as an integer
    const auto n = static_cast<std::uint64_t>(whole);
    return (negative && n != 0 ? "-" : "") + std::to_string(n);
  }
  // whole = mantissa × 2^exponent exactly; multiply the decimal digits of the mantissa by 2.
  int exponent = 0;
  const double fraction = std::frexp(whole, &exponent);  // whole = fraction × 2^exponent
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  std::vector<int> digits;  // least significant first
  for (; mantissa; mantissa /= 10) digits.push_back(static_cast<int>(mantissa % 10));
  for (int i = 0; i < exponent; ++i) {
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

// ---- animation

engine::Task Utils::MoveToTarget(engine::Object* item, engine::Vector3 target, float speed) {
  if (!item) co_return;
  engine::Ref<engine::Object> ref(item);
  engine::World& world = item->world();
  auto now = [&world] {
    const engine::Time& t = world.time();
    return t.inFixedStep ? t.fixedTime : t.time;
  };
  const engine::Vector3 p = item->position();
  engine::Random& random = world.random();
  engine::ui::AnimationCurve xCurve, yCurve;  // keys with zero tangents: flat-tangent Hermite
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
    if (!ref) co_return;
    ref->SetPosition({xCurve.Evaluate(d), yCurve.Evaluate(d), 0});
    co_await engine::WaitFixedStep();
    if (d >= 0.4f) {
      if (engine::Object* go = ref.Get()) go->world().Destroy(go);
      co_return;
    }
  }
}

// ---- camera

engine::Camera* Utils::MainCameraCache() {
  Joins& joins = TheJoins();
  if (engine::Camera* camera = joins.mainCamera.Get()) return camera;
  engine::World* world = engine::World::Current();
  engine::Camera* camera = world ? world->mainCamera() : nullptr;
  joins.mainCamera = camera;
  return camera;
}

}  // namespace UI
