// UI-side helpers: JSON from resources and from the enciphered settings, random draws, number
// texts, list helpers and the fly-to animation of collected items.
//
// GetLocalJson reads through the resource layer (UResources.Load), so a downloaded
// replacement of the resource comes before the built-in one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Vector3.h"
#include "engine/json/JToken.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace UI {

class Utils {
 public:
  // ---- JSON
  // The text resource `key` parsed (downloaded replacement first); none when missing. A loaded
  // text that is not JSON (a damaged download) is logged and the built-in resource is read
  // instead; damaged built-in text throws as the JSON reader does.
  static QPlugin::Data::Json::JTokenPtr GetLocalJson(std::string_view key);
  // The enciphered settings text under `key` parsed; a new empty object when nothing is saved.
  // A saved text that is not JSON is logged and also reads as a new empty object.
  static QPlugin::Data::Json::JTokenPtr GetJson(std::string_view key);
  // Stores the token's compact text under `key` in the enciphered settings.
  static void SaveJson(std::string_view key, const QPlugin::Data::Json::JTokenPtr& token);

  // ---- pointer
  // True when the UI event system has a UI element under the pointer; no without one.
  static bool IfTouchUI();

  // ---- random
  // True with probability `value`.
  static bool GetRandom(float value);
  static bool GetRandom(float value, engine::Random& random);
  // `count` independent draws by weight; a place stays nullptr when the weights sum to 0.
  template <typename T>
  static std::vector<const T*> RandomList(const std::vector<T>& list, int count,
                                          engine::Random& random);
  template <typename T>
  static std::vector<const T*> RandomList(const std::vector<T>& list, int count) {
    return RandomList(list, count, CurrentRandom());
  }

  // ---- number texts
  // (value × 100) in the number format `format`: "F<n>"/"N<n>"/"P"-less standard forms or a
  // pattern of '0', '#' and one '.'; an empty format gives the general text.
  static std::string ToPercent(double value, std::string_view format);
  // The short text of a non-negative integer in decimal: 1234 → "1.23a", 1234567 → "1.23b".
  static std::string FormatBigInt(std::string_view decimal);
  static std::string FormatBigInt(std::int64_t number);
  // The integer part of `value` in decimal digits (exact for any finite double).
  static std::string ToBigInt(double value);
  // The character with code 96 + n ("a" for 1), as UTF-8.
  static std::string GetA_Z(int n);

  // ---- lists
  // `text` split at every `splitChar` (empty pieces kept), each piece converted, in order.
  template <typename T, typename Convert>
  static std::vector<T> Str2Arr(std::string_view text, Convert convert, char splitChar);
  // Removes the topmost element equal to `element` (the stack's top is its back) and keeps
  // the order of the others.
  template <typename T>
  static bool RemoveAny(std::vector<T>& stack, const T& element);

  // ---- counting
  // Counts the number shown in `target` from `start` to `end` over `duration` seconds with the
  // tween facility's default easing; each step shows func(value) (decimal digits without
  // one). A start of -1 reads the shown text as an integer (0 when it is not one). The tween
  // ends silently when the text is destroyed.
  static engine::TweenHandle GradientNumber(engine::ui::Text* target, int start, int end,
                                            float duration,
                                            std::function<std::string(int)> func = {});

  // ---- animation
  // Flies `item` from where it is to `target` on two curves through three points (a small
  // random detour in the middle, flat-tangent Hermite between them), advancing on the fixed
  // step; d = (game time since start) / speed reaches the target at 0.4, then the item is
  // destroyed. Start it on a component: owner->StartTask(Utils::MoveToTarget(...)).
  static engine::Task MoveToTarget(engine::Object* item, engine::Vector3 target, float speed);

  // ---- camera
  // The world's main camera, looked up once and kept while it lives.
  static engine::Camera* MainCameraCache();

 private:
  static engine::Random& CurrentRandom();
};

template <typename T>
std::vector<const T*> Utils::RandomList(const std::vector<T>& list, int count,
                                        engine::Random& random) {
  std::int64_t total = 0;
  for (const T& item : list) total += std::max<std::int32_t>(item.Weight(), 0);
  std::vector<const T*> out(static_cast<size_t>(std::max(count, 0)), nullptr);
  if (total <= 0) return out;
  for (auto& place : out) {
    const std::int64_t d =
        random.Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
    std::int64_t f = 0;
    for (const T& item : list) {
      const std::int64_t w = std::max<std::int32_t>(item.Weight(), 0);
      if (f <= d && d < f + w) {
        place = &item;
        break;
      }
      f += w;
    }
  }
  return out;
}

template <typename T, typename Convert>
std::vector<T> Utils::Str2Arr(std::string_view text, Convert convert, char splitChar) {
  std::vector<T> out;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(splitChar, start);
    const std::string_view piece =
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    out.push_back(convert(std::string(piece)));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

template <typename T>
bool Utils::RemoveAny(std::vector<T>& stack, const T& element) {
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (*it == element) {
      stack.erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

}  // namespace UI
