// JToken's base behaviours (every As… fails, Get… is absent, Opt… gives the default), the
// static Parse/OptParse/Create entry points and JTokenPtr's conversions from plain values.
#include "engine/json/JToken.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>

#include "engine/json/JArray.h"
#include "engine/json/JNone.h"
#include "engine/json/JObject.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace QPlugin::Data::Json {

// ---- JTokenPtr ---------------------------------------------------------------------------

JTokenPtr JTokenPtr::FromScalar(bool v) {
  return MakeToken<JBool>(v);
}
JTokenPtr JTokenPtr::FromScalar(int32_t v) {
  return MakeToken<JInt>(v);
}
JTokenPtr JTokenPtr::FromScalar(int64_t v) {
  return MakeToken<JLong>(v);
}
JTokenPtr JTokenPtr::FromScalar(float v) {
  return MakeToken<JFloat>(v);
}
JTokenPtr JTokenPtr::FromScalar(double v) {
  return MakeToken<JDouble>(v);
}
std::shared_ptr<JToken> JTokenPtr::NullToken() {
  return MakeToken<JNull>();
}

// A null pointer becomes a JNull token, not a JString without text.
JTokenPtr::JTokenPtr(const char* text)
    : std::shared_ptr<JToken>(text ? std::shared_ptr<JToken>(MakeToken<JString>(text))
                                   : NullToken()) {}
JTokenPtr::JTokenPtr(std::string_view text)
    : std::shared_ptr<JToken>(MakeToken<JString>(std::string(text))) {}
JTokenPtr::JTokenPtr(const std::string& text) : std::shared_ptr<JToken>(MakeToken<JString>(text)) {}
JTokenPtr::JTokenPtr(std::string&& text)
    : std::shared_ptr<JToken>(MakeToken<JString>(std::move(text))) {}

JTokenPtr JTokenPtr::operator[](std::string_view key) const {
  // A null pointer reads like a missing member: the answer is a JNone named after the key, and
  // nothing is dereferenced.
  if (!get()) return MakeToken<JNone>(std::string(key));
  return get()->At(key);
}

JTokenPtr JTokenPtr::operator[](int index) const {
  // The JNone is named by the decimal text of the index, so index 3 gives "3".
  if (!get()) return MakeToken<JNone>(std::to_string(index));
  return get()->At(index);
}

bool operator==(const JTokenPtr& a, const JTokenPtr& b) {
  // Covers the same token on both sides, without calling Equals, and two null pointers. A null
  // pointer and a JNull token are different.
  if (a.get() == b.get()) return true;
  if (!a.get() || !b.get()) return false;
  return a->Equals(*b);
}

// ---- static operations -------------------------------------------------------------------

JTokenPtr JToken::Parse(std::string_view json) {
  return JsonReader::Read(json);
}

JTokenPtr JToken::Parse(const char* json) {
  // Checked first because building a string_view from a null pointer is undefined.
  if (!json) throw JsonException("Input string is absent");
  return JsonReader::Read(json);
}

// Any std::exception from the reader ends in def, so malformed text is not reported to the caller.
JTokenPtr JToken::OptParse(std::string_view json, JTokenPtr def) {
  try {
    return JsonReader::Read(json);
  } catch (const std::exception&) {
    return def;
  }
}

JTokenPtr JToken::OptParse(const std::optional<std::string>& json, JTokenPtr def) {
  // An absent text skips the reader; an empty one is still passed to it.
  if (!json) return def;
  return OptParse(std::string_view(*json), std::move(def));
}

JTokenPtr JToken::Create(const JPlainValue& value) {
  // The visitor is compiled once per alternative, so Create(v) picks its overload by the type
  // held. The empty alternative becomes a JNull token.
  return std::visit(
      [](const auto& v) -> JTokenPtr {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return MakeToken<JNull>();
        } else {
          return Create(v);
        }
      },
      value);
}

void JToken::FailCast(std::string_view fromTypeName) {
  throw JInvalidTypeException::Cast(fromTypeName, "QPlugin::Data::Json::JToken");
}

std::string JTypeNameOf(const std::type_info& type) {
  int status = 0;
  // With no buffer passed in, the demangler allocates the result with malloc. The name is
  // therefore copied into a string and then released with free, which accepts null if demangling
  // failed.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // Falls back to the raw type name when demangling fails.
  std::string out = (status == 0 && name) ? name : type.name();
  std::free(name);
  return out;
}

// ---- base behaviours ---------------------------------------------------------------------

void JToken::Fail(std::string_view op) const {
  // Throws, which is why the base methods below that call it have no return statement. The message
  // arguments are the operation, this token's type and its name.
  throw JInvalidTypeException::Operation(op, Type(), name_.view());
}

size_t JToken::GetHashCode() const {
  // Hashes the address, so two separate tokens hash differently in general even with the same
  // content. A class that compares by content needs its own override, as JString has.
  return std::hash<const void*>{}(this);
}

std::string JToken::ToString() const {
  JsonWriter writer(false);
  // The compact form goes through WriteToken, the formatted one below through WriteRoot.
  writer.WriteToken(*this);
  return writer.TakeText();
}

std::string JToken::ToFormatString() const {
  JsonWriter writer(true);
  writer.WriteRoot(*this);
  return writer.TakeText();
}

void JToken::Write(JsonWriter& writer) const {
  // Writes into the caller's writer, so a token can become part of a larger text.
  writer.WriteToken(*this);
}

JTokenPtr JToken::At(int) const {
  // Reached only for token classes without their own indexed access; JObject overrides all four At
  // and Set forms.
  Fail("Get[int]");
}
void JToken::Set(int, JTokenPtr) {
  Fail("Set[int]");
}
JTokenPtr JToken::At(std::string_view) const {
  Fail("Get[string]");
}
void JToken::Set(std::string_view, JTokenPtr) {
  Fail("Set[string]");
}
int JToken::Count() const {
  Fail("Count");
}
JTokenPtr JToken::Get(std::string_view path) const {
  // Unlike At, a path lookup does not fail here: it answers a JNone that carries the whole path as
  // its name.
  return MakeToken<JNone>(std::string(path));
}

JPlainValue JToken::AsValue() const {
  // The As readers throw by default, and each class overrides those it can answer, as JString does
  // with AsString.
  Fail("AsValue");
}
bool JToken::AsBool() const {
  Fail("AsBool");
}
int32_t JToken::AsInt() const {
  Fail("AsInt");
}
int64_t JToken::AsLong() const {
  Fail("AsLong");
}
float JToken::AsFloat() const {
  Fail("AsFloat");
}
double JToken::AsDouble() const {
  Fail("AsDouble");
}
std::string JToken::AsString() const {
  Fail("AsString");
}
JCollectionPtr JToken::AsCollection() const {
  Fail("AsCollection");
}
JArrayPtr JToken::AsArray() const {
  Fail("AsArray");
}
JObjectPtr JToken::AsObject() const {
  Fail("AsObject");
}

std::string JToken::OptString(std::string_view def) const {
  auto v = OptStringValue();
  // A JString without text gives no value here, so def is used. The text is moved out of the local
  // optional to spare a copy.
  return v ? std::move(*v) : std::string(def);
}

JCollectionPtr JToken::OptCollection() const {
  auto c = OptCollection(nullptr);
  // The fallback is an empty array even though a collection may also be an object.
  return c ? c : MakeToken<JArray>();
}

JArrayPtr JToken::OptArray() const {
  auto a = OptArray(nullptr);
  return a ? a : MakeToken<JArray>();
}

JObjectPtr JToken::OptObject() const {
  auto o = OptObject(nullptr);
  // The empty object is new on each call and belongs to no tree, so members set on it do not reach
  // this token.
  return o ? o : MakeToken<JObject>();
}

}  // namespace QPlugin::Data::Json
