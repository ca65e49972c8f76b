// Text table loading (logged and skipped on bad input) and key lookup.
#include "foundation/localization/LocalizedDict.h"

#include "engine/base/Log.h"
#include "engine/json/JObject.h"
#include "engine/json/JsonException.h"
#include "foundation/localization/LResources.h"
#include "foundation/localization/LocalizedUtil.h"

namespace {
constexpr const char* kTag = "[Localization] ";
}

LocalizedDict& LocalizedDict::Ins() {
  static LocalizedDict instance;  // the single text table
  return instance;
}

bool LocalizedDict::Load(std::string_view dictionaryPath) {
  engine::AssetPtr asset =
      QPlugin::Localization::LResources::Load(dictionaryPath, engine::ResourceKind::Text);
  if (!asset) {
    engine::LogWarning(std::string(kTag) + "没有找到当前语言对应的资源" +
                       std::string(dictionaryPath));
    return false;
  }
  return LoadText(asset->Text(), asset->Location());
}

bool LocalizedDict::LoadText(std::string_view text, std::string_view name) {
  using namespace QPlugin::Data::Json;
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
  try {
    JObjectPtr root = JObject::Parse(text);
    if (!root) return true;  // another kind of top level adds no keys
    for (const std::string& key : root->Keys()) {
      const JToken* token = root->Find(key);
      if (!token || !token->IsString())
        throw JsonException("the value of \"" + key + "\" is not a string");
      std::string value = token->AsString();
      auto [it, added] = Dict.try_emplace(key, value);
      if (!added) {
        engine::LogWarning(std::string(kTag) + "发现重复的key" + key + ",将替换该key对应的值");
        it->second = std::move(value);
      }
    }
    return true;
  } catch (const std::exception& e) {
    engine::LogError(std::string(kTag) + "cannot read the text table " + std::string(name) + ": " +
                     e.what());
    return false;
  }
}

std::string LocalizedDict::Localized(std::string_view key,
                                     std::span<const QPlugin::Localization::FormatArg> args) {
  std::string result;
  if (auto it = Dict.find(std::string(key)); it != Dict.end()) {
    result = it->second;
    if (!args.empty()) {
      try {
        result = QPlugin::Localization::CompositeFormat(it->second, args);
      } catch (const QPlugin::Localization::FormatError& e) {
        engine::LogError(std::string(kTag) + "bad format in the text of \"" + std::string(key) +
                         "\": " + e.what());
      }
    }
  }
  if (!result.empty()) return LocalizedUtil::RecoverNewLine(result);
  engine::LogError(std::string(kTag) + "没有找到相应的本地化字符串:" + std::string(key));
  return std::string(key);
}
