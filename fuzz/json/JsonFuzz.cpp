// libFuzzer target of the JSON reader: any bytes either parse or fail with JsonException, and
// whatever parses writes a text that reads back to the same tree shape (compact and pretty
// alike). Numbers are compared by kind only: a float written with 7 digits need not read
// back to the same bits, and a double at the float range's edge may come back as a float.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

using namespace QPlugin::Data::Json;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Same shape: containers, keys in order, strings, bools and nulls exactly; numbers as numbers.
bool SameShape(const JToken& a, const JToken& b) {
  if (a.IsNumber() || b.IsNumber()) return a.IsNumber() && b.IsNumber();
  if (a.Form() != b.Form()) return false;
  switch (a.Form()) {
    case JForm::String:
      return a.AsString() == b.AsString();
    case JForm::Bool:
      return a.AsBool() == b.AsBool();
    case JForm::Object: {
      const auto& ma = static_cast<const JObject&>(a).Members();
      const auto& mb = static_cast<const JObject&>(b).Members();
      if (ma.size() != mb.size()) return false;
      for (size_t i = 0; i < ma.size(); ++i) {
        if (!(ma[i].key == mb[i].key) || !SameShape(*ma[i].value, *mb[i].value)) return false;
      }
      return true;
    }
    case JForm::Array: {
      const auto& la = static_cast<const JArray&>(a).List();
      const auto& lb = static_cast<const JArray&>(b).List();
      if (la.size() != lb.size()) return false;
      for (size_t i = 0; i < la.size(); ++i) {
        if (!SameShape(*la[i], *lb[i])) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  JTokenPtr root;
  try {
    root = JToken::Parse(text);
  } catch (const JsonException&) {
    return 0;
  }
  if (!root) return 0;
  Check(root->IsObject() || root->IsArray());

  // The first write settles invalid UTF-8 into \uFFFD; from then on strings are stable.
  std::string compact = root->ToString();
  JTokenPtr again = JToken::Parse(compact);
  Check(again != nullptr);
  JTokenPtr third = JToken::Parse(again->ToString());
  Check(third != nullptr && SameShape(*again, *third));

  JTokenPtr pretty = JToken::Parse(root->ToFormatString());
  Check(pretty != nullptr && SameShape(*pretty, *again));
  Check(root->Copy()->ToString() == compact);

  // Path reads and optional accessors never fail on what a text can hold.
  if (auto* obj = dynamic_cast<JObject*>(root.get())) {
    for (const auto& m : obj->Members()) {
      (void)m.value->OptInt(0);
      (void)m.value->OptDouble(0);
      (void)m.value->OptString();
      (void)m.value->OptBool(false);
    }
    auto merged = std::make_shared<JObject>();
    merged->Merge(JObject::Parse(compact));
    merged->Merge(obj->AsObject());
  }
  return 0;
}
