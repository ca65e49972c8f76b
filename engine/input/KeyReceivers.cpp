// Top-down key dispatch.
#include "engine/input/KeyReceivers.h"

#include <algorithm>

namespace engine::input {

int KeyReceivers::Add(int order, Receiver receiver) {
  const int id = nextId_++;
  // The rising sequence number lets Dispatch order receivers that share an order value.
  receivers_.push_back({id, order, nextSeq_++, std::move(receiver)});
  return id;
}

void KeyReceivers::Remove(int id) {
  std::erase_if(receivers_, [id](const Entry& e) { return e.id == id; });
}

void KeyReceivers::Dispatch(const InputState& state) {
  if (receivers_.empty()) return;
  std::vector<KeyEvent> events;
  // All presses are queued before any release, and before any receiver runs.
  for (bool down : {true, false})
    for (int k = 1; k < kKeyCodeLimit; ++k) {
      const KeyCode key{k};
      if (down ? state.GetKeyDown(key) : state.GetKeyUp(key)) events.push_back({key, down});
    }
  for (const KeyEvent& e : events) {
    // Using a key covers both its press and release, so a used press also drops a release queued
    // in the same frame.
    if (state.IsKeyUsed(e.key)) continue;
    // A snapshot, top first: receivers added or removed by a receiver count from the next event.
    std::vector<Entry> order = receivers_;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
      // Higher order goes first; among equals the latest added wins.
      return a.order != b.order ? a.order > b.order : a.seq > b.seq;
    });
    for (const Entry& r : order) {
      // The snapshot may still list a receiver that an earlier one removed during this event; it
      // must not be called.
      const bool stillThere = std::any_of(receivers_.begin(), receivers_.end(),
                                          [&](const Entry& x) { return x.id == r.id; });
      if (!stillThere || !r.receiver) continue;
      if (r.receiver(e)) {
        state.UseKey(e.key);
        break;
      }
    }
  }
}

}  // namespace engine::input
