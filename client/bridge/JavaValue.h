// The values that cross the bridge to the Android runtime: nothing, the primitive kinds, texts,
// byte arrays and objects of the other side. A small layer of our own, shaped like the calls
// the native module makes (class lookup, static and instance calls, proxies), so the same
// module code runs against the desktop device or a real runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace GameClient::Bridge {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                               std::vector<uint8_t>, JavaObjectPtr>;
using JavaArgs = std::vector<JavaValue>;

// Readers that tolerate another kind: the fallback when the value is not of the asked kind.
std::string TextOf(const JavaValue& v, const std::string& fallback = {});
bool BoolOf(const JavaValue& v, bool fallback = false);
int64_t IntegerOf(const JavaValue& v, int64_t fallback = 0);
JavaObjectPtr ObjectOf(const JavaValue& v);
// A readable form for logs and recorded calls (objects by their class name).
std::string Describe(const JavaValue& v);

}  // namespace GameClient::Bridge
