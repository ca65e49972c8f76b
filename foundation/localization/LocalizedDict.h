// The text table: key → text of the current language, filled by the tables "ZelvoText",
// "ScriptText" and "UIPrefabText" in that order (a later table's key replaces an earlier one),
// emptied by UnLoad. A table is a JSON object of string members; "$$$" in a text stands for a
// line break. Lookups of missing keys log and give the key itself. A table that cannot be
// read (missing, malformed, a member that is not a string) is logged and skipped from the
// point of the fault: the game goes on with the keys it has. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/localization/CompositeFormat.h"

class LocalizedDict {
 public:
  // The one table, made on first use.
  static LocalizedDict& Ins();

  // Adds the table at resource path `dictionaryPath` (language-aware). False when nothing
  // could be added because it is missing or unreadable.
  bool Load(std::string_view dictionaryPath);
  // Adds the members of a table's text (exposed for tests and tools); `name` is for logs.
  bool LoadText(std::string_view text, std::string_view name);
  void UnLoad() { Dict.clear(); }

  // The key's text, formatted with `args` when there are any, line breaks restored; the key
  // itself (logged) when it is missing or its text is empty. A malformed format is logged and
  // the unformatted text is given.
  std::string Localized(std::string_view key,
                        std::span<const QPlugin::Localization::FormatArg> args = {});

  bool Contains(std::string_view key) const { return Dict.count(std::string(key)) > 0; }

  std::unordered_map<std::string, std::string> Dict;
};
