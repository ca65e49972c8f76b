#include "client/bridge/JavaRuntime.h"

#include <cstdio>
#include <type_traits>

namespace GameClient::Bridge {
namespace {
JavaRuntime* gRuntime = nullptr;
}  // namespace

JavaRuntime& JavaRuntime::Current() {
  if (!gRuntime) throw JavaError("no Android runtime");
  return *gRuntime;
}
bool JavaRuntime::Installed() {
  return gRuntime != nullptr;
}
void JavaRuntime::Use(JavaRuntime* runtime) {
  gRuntime = runtime;
}

std::string TextOf(const JavaValue& v, const std::string& fallback) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return fallback;
}
bool BoolOf(const JavaValue& v, bool fallback) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  return fallback;
}
int64_t IntegerOf(const JavaValue& v, int64_t fallback) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* l = std::get_if<int64_t>(&v)) return *l;
  return fallback;
}
JavaObjectPtr ObjectOf(const JavaValue& v) {
  if (auto* o = std::get_if<JavaObjectPtr>(&v)) return *o;
  return nullptr;
}

std::string Describe(const JavaValue& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return x ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
          return std::to_string(x);
        } else if constexpr (std::is_same_v<T, double>) {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%g", x);
          return buf;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return x;
        } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
          return "<" + std::to_string(x.size()) + " bytes>";
        } else {
          return x ? "<" + x->ClassName() + ">" : "null";
        }
      },
      v);
}

}  // namespace GameClient::Bridge
