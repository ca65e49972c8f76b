// JToken: the abstract base of every JSON token, and JTokenPtr, the shared reference through
// which tokens are held (a token stored twice is shared; "no token" is a null JTokenPtr).
//
// Readers come in three families: As… fails with JInvalidTypeException when the kind does not
// support it, Get… answers absent (std::nullopt / null pointer), Opt…(def) falls back to def.
// A missing object member reads as a JNone named after the key, which answers every Opt… with
// the default. Text reading and writing live in JsonReader / JsonWriter; this file only declares
// the entry points.
//
// Tokens live in shared_ptrs (AsObject() and the like hand out the token itself): make them with
// MakeToken<JObject>() (pooled, see TokenPool.h), std::make_shared, or the implicit conversions
// of JTokenPtr; never on the stack. A container read from text keeps its plain values inline
// and makes each one's token on first request (JSlot.h), so a tree is read by one thread at a
// time. Include "engine/json/Json.h" for the whole model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/json/JName.h"
#include "engine/json/JType.h"
#include "engine/json/JsonException.h"
#include "engine/json/TokenPool.h"

namespace QPlugin::Data::Json {

class JToken;
class JValue;
class JCollection;
class JObject;
class JArray;
class JsonWriter;

using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;

// A plain value boxed: what JValue::Value() answers. std::monostate stands for "no value"
// (a JString without text, or the Get…/Opt… answer of a token that is not a value).
using JPlainValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

// The concrete class of a token, for fast dispatch in the reader, writer and comparisons.
enum class JForm : uint8_t { None, Null, Bool, Int, Long, Float, Double, String, Object, Array };

namespace detail {
template <class T>
concept JScalar =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, long long> || std::is_same_v<T, float> || std::is_same_v<T, double>;
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// A shared reference to a token. Plain values convert to it implicitly (5 → JInt, "a" →
// JString, an absent const char* or an empty optional → JNull), so `obj->Set("a", 5)` reads
// naturally. Indexing a JTokenPtr reads a member or element (root["a"][0]); indexing no token
// reads as a JNone named after the key instead of dereferencing null. A JNone itself fails
// when indexed, as every non-container does; use Get("a.0.b") for a path that may be missing.
class JTokenPtr : public std::shared_ptr<JToken> {
 public:
  using std::shared_ptr<JToken>::shared_ptr;
  JTokenPtr() = default;
  JTokenPtr(const std::shared_ptr<JToken>& p) : std::shared_ptr<JToken>(p) {}
  JTokenPtr(std::shared_ptr<JToken>&& p) : std::shared_ptr<JToken>(std::move(p)) {}

  template <detail::JScalar T>
  JTokenPtr(T value) : JTokenPtr(FromScalar(value)) {}
  JTokenPtr(const char* text);
  JTokenPtr(std::string_view text);
  JTokenPtr(const std::string& text);
  JTokenPtr(std::string&& text);
  template <class T>
  requires(detail::JScalar<T> || std::is_same_v<T, std::string>)
      JTokenPtr(const std::optional<T>& value)
      : JTokenPtr(value ? JTokenPtr(*value) : JTokenPtr(NullToken())) {}

  JTokenPtr operator[](std::string_view key) const;
  JTokenPtr operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  JTokenPtr operator[](int index) const;

 private:
  static JTokenPtr FromScalar(bool v);
  static JTokenPtr FromScalar(int32_t v);
  static JTokenPtr FromScalar(int64_t v);
  static JTokenPtr FromScalar(long long v) { return FromScalar(static_cast<int64_t>(v)); }
  static JTokenPtr FromScalar(float v);
  static JTokenPtr FromScalar(double v);
  static std::shared_ptr<JToken> NullToken();
};

// Equality of token references: the same token or two no tokens are equal; no token is
// unequal to every token (a JNone is not no token); otherwise JToken::Equals decides.
bool operator==(const JTokenPtr& a, const JTokenPtr& b);
inline bool operator!=(const JTokenPtr& a, const JTokenPtr& b) {
  return !(a == b);
}
inline bool operator==(const JTokenPtr& a, std::nullptr_t) {
  return a.get() == nullptr;
}
inline bool operator!=(const JTokenPtr& a, std::nullptr_t) {
  return a.get() != nullptr;
}

class JToken : public std::enable_shared_from_this<JToken> {
 public:
  virtual ~JToken() = default;
  JToken(const JToken&) = delete;
  JToken& operator=(const JToken&) = delete;

  // ---- static operations ----------------------------------------------------------------

  // Parses a JSON text (an object or an array at the top level). An empty or all-white-space
  // text gives no token; malformed text throws JsonException.
  static JTokenPtr Parse(std::string_view json);
  // A null pointer is an absent text: JsonException "Input string is absent".
  static JTokenPtr Parse(const char* json);
  // As Parse, but any failure (or an absent text) gives def; an empty text still gives none.
  static JTokenPtr OptParse(std::string_view json, JTokenPtr def = nullptr);
  static JTokenPtr OptParse(const std::optional<std::string>& json, JTokenPtr def = nullptr);
  static JTokenPtr OptParse(const std::string& json, JTokenPtr def = nullptr) {
    return OptParse(std::string_view(json), std::move(def));
  }
  // A null pointer is an absent text: def.
  static JTokenPtr OptParse(const char* json, JTokenPtr def = nullptr) {
    return json ? OptParse(std::string_view(json), std::move(def)) : def;
  }

  // Turns a plain value into a token: none → JNull, a token → itself, text → JString, bool →
  // JBool, int32 → JInt, int64 → JLong, float → JFloat, double → JDouble, an optional of these
  // as its value (JNull when empty), any other range → JArray of Create of each item. Anything
  // else throws JInvalidTypeException "Can not cast from {0} to {1}!".
  // (The template's body is in JArray.h, which it needs; include "engine/json/Json.h".)
  template <class T>
  static JTokenPtr Create(const T& value);
  static JTokenPtr Create(const JPlainValue& value);
  [[noreturn]] static void FailCast(std::string_view fromTypeName);

  // ---- identity ---------------------------------------------------------------------------

  // The key under which the token is stored in an object (empty when it has none).
  std::string Name() const { return name_.str(); }
  std::string_view NameView() const { return name_.view(); }
  void SetName(std::string_view name) { name_.Assign(name); }
  void SetName(const JName& name) { name_ = name; }
  void SetName(const std::string& name) { name_.Assign(name); }
  void SetName(const char* name) { name_.Assign(name); }
  JType Type() const { return static_cast<JType>(type_); }
  JForm Form() const { return form_; }

  bool Is(JType kind) const { return Type() == kind; }
  bool IsNone() const { return Type() == JType::None; }
  bool IsNull() const { return Type() == JType::Null; }
  bool IsValid() const { return Type() != JType::None && Type() != JType::Null; }
  bool IsValue() const {
    return Type() == JType::Bool || Type() == JType::Number || Type() == JType::String;
  }
  bool IsBool() const { return Type() == JType::Bool; }
  bool IsNumber() const { return Type() == JType::Number; }
  bool IsString() const { return Type() == JType::String; }
  bool IsObject() const { return Type() == JType::Object; }
  bool IsArray() const { return Type() == JType::Array; }

  // ---- virtual operations ----------------------------------------------------------------

  virtual bool Equals(const JToken& other) const { return this == &other; }
  virtual size_t GetHashCode() const;
  // Compact JSON text for objects and arrays; the plain text of the value for values.
  virtual std::string ToString() const;

  // Index read/write by integer and by key ("Get[int]", "Set[int]", "Get[string]",
  // "Set[string]"); storing no token stores a JNull.
  virtual JTokenPtr At(int index) const;
  virtual void Set(int index, JTokenPtr value);
  virtual JTokenPtr At(std::string_view key) const;
  virtual void Set(std::string_view key, JTokenPtr value);
  JTokenPtr At(const char* key) const { return At(std::string_view(key)); }
  void Set(const char* key, JTokenPtr value) { Set(std::string_view(key), std::move(value)); }
  JTokenPtr operator[](int index) const { return At(index); }
  JTokenPtr operator[](std::string_view key) const { return At(key); }
  JTokenPtr operator[](const char* key) const { return At(std::string_view(key)); }

  // Dotted path lookup on collections ("a.b.0"); a missing step ends in a JNone.
  virtual JTokenPtr Get(std::string_view path) const;
  virtual int Count() const;
  // A deep, independent copy (without the Name).
  virtual JTokenPtr Copy() const = 0;

  virtual JPlainValue AsValue() const;
  virtual bool AsBool() const;
  virtual int32_t AsInt() const;
  virtual int64_t AsLong() const;
  virtual float AsFloat() const;
  virtual double AsDouble() const;
  virtual std::string AsString() const;
  virtual JCollectionPtr AsCollection() const;
  virtual JArrayPtr AsArray() const;
  virtual JObjectPtr AsObject() const;

  virtual JPlainValue GetValue() const { return {}; }
  virtual std::optional<bool> GetBool() const { return std::nullopt; }
  virtual std::optional<int32_t> GetInt() const { return std::nullopt; }
  virtual std::optional<int64_t> GetLong() const { return std::nullopt; }
  virtual std::optional<float> GetFloat() const { return std::nullopt; }
  virtual std::optional<double> GetDouble() const { return std::nullopt; }
  virtual std::optional<std::string> GetString() const { return std::nullopt; }
  virtual JCollectionPtr GetCollection() const { return nullptr; }
  virtual JArrayPtr GetArray() const { return nullptr; }
  virtual JObjectPtr GetObject() const { return nullptr; }

  virtual JPlainValue OptValue(const JPlainValue& def) const { return def; }
  virtual bool OptBool(bool def) const { return def; }
  virtual int32_t OptInt(int32_t def) const { return def; }
  virtual int64_t OptLong(int64_t def) const { return def; }
  virtual float OptFloat(float def) const { return def; }
  virtual double OptDouble(double def) const { return def; }
  // The text OptString(def) answers before falling back (none: use the default).
  virtual std::optional<std::string> OptStringValue() const { return std::nullopt; }
  virtual JCollectionPtr OptCollection(JCollectionPtr def) const { return def; }
  virtual JArrayPtr OptArray(JArrayPtr def) const { return def; }
  virtual JObjectPtr OptObject(JObjectPtr def) const { return def; }

  // Appends the token's JSON text to the writer.
  virtual void Write(JsonWriter& writer) const;

  // ---- non-virtual helpers ---------------------------------------------------------------

  std::string OptString(std::string_view def) const;
  std::string OptString() const { return OptString(std::string_view()); }
  std::string OptString(const char* def) const { return OptString(std::string_view(def)); }
  // Own answer, or a new empty JArray / JObject.
  JCollectionPtr OptCollection() const;
  JArrayPtr OptArray() const;
  JObjectPtr OptObject() const;

  template <class E>
  requires std::is_enum_v<E> E AsEnum()
  const { return static_cast<E>(AsInt()); }
  template <class E>
  requires std::is_enum_v<E> E OptEnum(E def)
  const { return static_cast<E>(OptInt(static_cast<int32_t>(def))); }
  template <class E>
  requires std::is_enum_v<E> std::optional<E> GetEnum()
  const {
    auto v = GetInt();
    return v ? std::optional<E>(static_cast<E>(*v)) : std::nullopt;
  }

  // The pretty JSON text (TAB indentation); a bare value throws "Can't add a value here".
  std::string ToFormatString() const;

  explicit operator bool() const { return AsBool(); }
  explicit operator int32_t() const { return AsInt(); }
  explicit operator int64_t() const { return AsLong(); }
  explicit operator float() const { return AsFloat(); }
  explicit operator double() const { return AsDouble(); }
  explicit operator std::string() const { return AsString(); }

  JTokenPtr SharedThis() const { return std::const_pointer_cast<JToken>(shared_from_this()); }

 protected:
  JToken(JType type, JForm form) : type_(static_cast<uint8_t>(type)), form_(form) {}
  [[noreturn]] void Fail(std::string_view op) const;

 private:
  // Compact fields: a number's value fits in the tail of the base (small tokens, fast parse).
  JName name_;
  uint8_t type_;
  JForm form_;
};

// Demangled C++ name of a type, for "Can not cast" messages.
std::string JTypeNameOf(const std::type_info& type);

}  // namespace QPlugin::Data::Json
