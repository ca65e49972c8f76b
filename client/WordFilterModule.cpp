#include "client/WordFilterModule.h"

#include <string_view>

#include "engine/io/ResourceKind.h"
#include "engine/render/Utf8.h"
#include "foundation/resources/UResources.h"

namespace GameClient {
namespace {

// A text as code points with the byte offset where each begins (and one past the end).
struct CodePoints {
  std::vector<char32_t> cps;
  std::vector<size_t> starts;
};

CodePoints Decode(std::string_view text) {
  CodePoints out;
  size_t pos = 0;
  while (pos < text.size()) {
    out.starts.push_back(pos);
    out.cps.push_back(engine::render::NextCodePoint(text, pos));
  }
  out.starts.push_back(text.size());
  return out;
}

// Simple case folding to lower case for the scripts whose letters have a plain offset.
char32_t Fold(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;     // Latin-1 letters
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 80;                // Cyrillic Ѐ-Џ
  if (c >= 0x100 && c <= 0x17F && c % 2 == 0 && c != 0x130 && c != 0x138) return c + 1;
  return c;
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string RemoveAll(std::string text, const std::string& what) {
  if (what.empty()) return text;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
  return text;
}

// The first and last code-point index of the word's loose match, searched from the start
// of the text; none when a character is missing, too far from the previous one, or the
// previous one was already the text's last character.
std::optional<std::pair<size_t, size_t>> Search(const CodePoints& text,
                                                const std::vector<char32_t>& word, int deep) {
  const size_t n = text.cps.size();
  size_t first = 0;
  long prev = -1;
  for (size_t i = 0; i < word.size(); ++i) {
    if (prev >= 0 && size_t(prev) + 1 >= n) return std::nullopt;
    const char32_t want = Fold(word[i]);
    long found = -1;
    for (size_t k = size_t(prev + 1); k < n; ++k) {
      if (Fold(text.cps[k]) == want) {
        found = long(k);
        break;
      }
    }
    if (found < 0) return std::nullopt;
    if (i > 0 && found - prev > long(deep) + 1) return std::nullopt;
    if (i == 0) first = size_t(found);
    prev = found;
  }
  return std::make_pair(first, size_t(prev));
}

}  // namespace

void WordFilterModule::Ready() {
  QPlugin::Update::UResources::LoadAsync(
      txtName, engine::ResourceKind::Text,
      [this, alive = std::weak_ptr<bool>(alive_)](const engine::AssetPtr& asset) {
        if (alive.expired()) return;
        if (asset && asset->Kind() == engine::ResourceKind::Text) SetWords(asset->Text());
      });
}

void WordFilterModule::SetWords(std::string_view text) {
  std::vector<std::string> words;
  size_t begin = 0;
  while (true) {
    const size_t at = text.find("\r\n", begin);
    if (at == std::string_view::npos) {
      words.emplace_back(text.substr(begin));
      break;
    }
    words.emplace_back(text.substr(begin, at - begin));
    begin = at + 2;
  }
  filterWords = std::move(words);
}

bool WordFilterModule::Filter(const std::string& content, std::string& result_str, int filter_deep,
                              bool check_only, bool bTrim, const std::string& replace_str) const {
  std::string text = bTrim ? Trim(content) : content;
  result_str = text;
  if (!filterWords || replace_str.empty()) return false;
  bool found = false;
  for (const std::string& entry : *filterWords) {
    const std::string bare = RemoveAll(entry, replace_str);
    if (bare.empty()) continue;
    const std::vector<char32_t> word = Decode(bare).cps;
    // Each mask covers at least one character that wasn't masked before, unless the mask
    // itself matches the word: the cap ends that case instead of looping for ever.
    size_t rounds = Decode(text).cps.size();
    while (rounds-- > 0) {
      const CodePoints cps = Decode(text);
      auto match = Search(cps, word, filter_deep);
      if (!match) break;
      if (check_only) return true;
      std::string mask;
      for (size_t i = match->first; i <= match->second; ++i) mask += replace_str;
      const size_t from = cps.starts[match->first];
      const size_t to = cps.starts[match->second + 1];
      text = text.substr(0, from) + mask + text.substr(to);
      found = true;
    }
  }
  result_str = text;
  return found;
}

}  // namespace GameClient
