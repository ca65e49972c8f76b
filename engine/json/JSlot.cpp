// JSlot: inline values and the token made from one on first request.
#include "engine/json/JSlot.h"

#include "engine/json/JBool.h"
#include "engine/json/JDouble.h"
#include "engine/json/JFloat.h"
#include "engine/json/JInt.h"
#include "engine/json/JLong.h"
#include "engine/json/JNull.h"
#include "engine/json/JString.h"

namespace QPlugin::Data::Json {

// Builds inline text slots, reports what a slot holds, turns an inline value into a token on
// demand and copies slots. Text and FreeText pair up around a pooled buffer that belongs to
// exactly one slot. Materialize replaces the inline bytes with a JTokenPtr in the same storage,
// after which the slot reads as a token.
JSlot JSlot::Text(std::string_view s) {
  JSlot slot;
  const size_t n = s.size();
  if (n <= kShortTextMax) {
    slot.bytes_[0] = static_cast<unsigned char>(Tag(Kind::ShortText));
    slot.bytes_[1] = static_cast<unsigned char>(n);
    // An empty view may have a null data pointer, which memcpy must not be given.
    if (n) std::memcpy(slot.bytes_ + 2, s.data(), n);
    return slot;
  }
  char* p = PoolAllocator<char>().allocate(n);
  std::memcpy(p, s.data(), n);
  uint64_t w1;
  std::memcpy(&w1, &p, sizeof p);
  // The length sits above the tag's two bytes: 20 characters give 0x140011, and TextValue shifts
  // right by 16 to get 20 back.
  slot.SetWords(Tag(Kind::LongText) | (static_cast<uint64_t>(n) << 16), w1);
  return slot;
}

void JSlot::FreeText() noexcept {
  std::string_view text = TextValue();
  // The pool needs the same size that Text allocated, so it is read back from the slot.
  PoolAllocator<char>().deallocate(const_cast<char*>(text.data()), text.size());
}

JForm JSlot::Form() const noexcept {
  if (!IsInline()) {
    JToken* t = TokenIfAny();
    return t ? t->Form() : JForm::Null;
  }
  switch (InlineKind()) {
    case Kind::Bool:
      return JForm::Bool;
    case Kind::Int:
      return JForm::Int;
    case Kind::Long:
      return JForm::Long;
    case Kind::Float:
      return JForm::Float;
    case Kind::Double:
      return JForm::Double;
    case Kind::ShortText:
    case Kind::LongText:
      return JForm::String;
    default:
      return JForm::Null;
  }
}

// Called by Ref for inline values only. The token is complete, name included, before the slot is
// touched.
void JSlot::Materialize() const {
  JTokenPtr t;
  switch (InlineKind()) {
    case Kind::Bool:
      t = MakeToken<JBool>(BoolValue());
      break;
    case Kind::Int:
      t = MakeToken<JInt>(IntValue());
      break;
    case Kind::Long:
      t = MakeToken<JLong>(LongValue());
      break;
    case Kind::Float:
      t = MakeToken<JFloat>(FloatValue());
      break;
    case Kind::Double:
      t = MakeToken<JDouble>(DoubleValue());
      break;
    case Kind::ShortText:
    case Kind::LongText:
      t = MakeToken<JString>(std::string(TextValue()));
      break;
    default:
      t = MakeToken<JNull>();
      break;
  }
  if (bytes_[0] & kMemberBit) {
    // The member's key: JObject::Member lays the key out just before its value.
    t->SetName(*reinterpret_cast<const JName*>(reinterpret_cast<const unsigned char*>(this) -
                                               sizeof(JName)));
  }
  JSlot* self = const_cast<JSlot*>(this);
  // Frees a long text's buffer, so it must follow the copy into the JString above.
  self->Release();
  // The bytes hold no live JTokenPtr yet, so one is constructed in place rather than assigned.
  new (self->bytes_) JTokenPtr(std::move(t));
}

JSlot JSlot::CopyValue() const {
  if (!IsInline()) {
    JToken* t = TokenIfAny();
    return t ? JSlot(t->Copy()) : JSlot();
  }
  // Copying the words would leave two slots freeing one buffer.
  if (InlineKind() == Kind::LongText) return Text(TextValue());
  JSlot copy(Word0(), Word1());
  // The copy has no key in front of it until it is stored in a member.
  copy.bytes_[0] &= static_cast<unsigned char>(~kMemberBit);
  return copy;
}

bool operator==(const JSlot& a, std::nullptr_t) noexcept {
  // An inline JSON null is a value, so it does not compare equal to nullptr; only an empty slot
  // does.
  return !a.IsInline() && a.TokenIfAny() == nullptr;
}

}  // namespace QPlugin::Data::Json
