// Key events handed to receivers from the top down, so that one press is acted on once: a
// dialog above the board sees Back first, and when it uses it the board (and any code that
// polls GetKeyDown later in the frame) does not see it. Receivers are ordered by `order`
// (higher is above: a page's sorting order, say); among equal orders the one added last is
// above, as a page opened later covers the earlier one. The page stack and the focus manager
// register here; Dispatch runs once a frame after the input is fed (the UI system's input
// pass does it).
#pragma once

#include <functional>
#include <vector>

#include "engine/input/InputState.h"

namespace engine::input {

struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool down = true;  // false: the release
};

class KeyReceivers {
 public:
  // Answers true when it used the event.
  using Receiver = std::function<bool(const KeyEvent&)>;

  // An id for Remove.
  int Add(int order, Receiver receiver);
  void Remove(int id);
  size_t Count() const { return receivers_.size(); }

  // Offers each press and release of this frame that nobody used yet, presses first, keys in
  // code order, to the receivers from the top down; the first that uses it marks it used in
  // `state` and the rest don't see it. Receivers may add or remove receivers meanwhile.
  void Dispatch(const InputState& state);

 private:
  struct Entry {
    int id;
    int order;
    long long seq;
    Receiver receiver;
  };
  std::vector<Entry> receivers_;
  int nextId_ = 1;
  long long nextSeq_ = 0;
};

}  // namespace engine::input
