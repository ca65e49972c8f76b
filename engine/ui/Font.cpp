// The font-rebuilt notice.
#include "engine/ui/Font.h"

#include <vector>

namespace engine::ui {

namespace {
// Holds the process-wide listener table behind the font-rebuilt notice: subscribing adds a
// callback under a fresh id, and the returned Subscription carries the action that erases that id.
struct Listeners {
  std::vector<std::pair<int, std::function<void(const std::shared_ptr<Font>&)>>> list;
  int next = 1;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};
Listeners& Table() {
  static Listeners l;
  return l;
}
}  // namespace

Subscription Font::OnTextureRebuilt(std::function<void(const std::shared_ptr<Font>&)> fn) {
  auto& t = Table();
  int id = t.next++;
  t.list.emplace_back(id, std::move(fn));
  return Subscription(t.alive, [id] {
    std::erase_if(Table().list, [id](const auto& e) { return e.first == id; });
  });
}

void Font::TextureRebuilt(const std::shared_ptr<Font>& font) {
  // Iterates a copy because a callback may change the list; one removed during the notice is still
  // called this time.
  auto copy = Table().list;
  for (auto& [id, fn] : copy) fn(font);
}

}  // namespace engine::ui
