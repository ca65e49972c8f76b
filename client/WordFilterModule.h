// The forbidden-word filter: the "WordFilter" text resource, one word per line, loaded when
// the host is ready. Matching is loose: a word's characters may be spread out in the text
// with up to `filter_deep` other characters between each two, and case is ignored. Characters
// are Unicode code points of UTF-8 text; case folding covers Latin, Greek and Cyrillic.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/BaseModule.h"

namespace GameClient {

class WordFilterModule : public BaseModule {
 public:
  static constexpr const char* txtName = "WordFilter";

  void Init(std::function<void()> cb) override { cb(); }
  // Starts loading the word list (asynchronously, through the resource loader).
  void Ready() override;
  const char* Name() const override { return "WordFilterModule"; }

  // True when a word was found. `result_str` gets the text with every found stretch masked
  // by `replace_str`, once per character (with `check_only`: the input text, trimmed when
  // `bTrim`). Before the list has loaded: false and the text unchanged. `replace_str` must be
  // non-empty and match no character of any word; an empty one finds nothing, and one that
  // matches stops after as many masks as the text has characters.
  bool Filter(const std::string& content, std::string& result_str, int filter_deep = 1,
              bool check_only = false, bool bTrim = false,
              const std::string& replace_str = "*") const;

  // Sets the list from the resource's text (lines split at "\r\n", empty entries kept).
  void SetWords(std::string_view text);
  const std::optional<std::vector<std::string>>& FilterWords() const { return filterWords; }

 private:
  std::optional<std::vector<std::string>> filterWords;
  // The load's answer may come after the module is gone: it checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
