// A web form being built for a request: named text fields in the order they were added (a name
// may repeat), sent as an "application/x-www-form-urlencoded" body. It only holds and encodes
// the fields; sending is the HTTP client's job.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QPlugin {

class WWWForm {
 public:
  struct Field {
    std::string name;
    std::string value;
  };

  void AddField(std::string_view name, std::string_view value);
  void AddField(std::string_view name, std::int64_t value);

  const std::vector<Field>& Fields() const { return fields_; }
  bool Empty() const { return fields_.empty(); }

  // "a=1&b=x+y": letters, digits and "-_.~" kept, space as "+", every other byte as %XX.
  std::string Data() const;
  static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

  static std::string Escape(std::string_view text);

 private:
  std::vector<Field> fields_;
};

}  // namespace QPlugin
