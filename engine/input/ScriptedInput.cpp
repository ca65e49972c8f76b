// Parsing and replaying input scripts.
#include "engine/input/ScriptedInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::input {
namespace {

// A script's bytes as they may appear in a message to a terminal: printable ASCII as it is,
// a backslash doubled, every other byte (control codes, escape sequences, non-ASCII) as \xNN.
std::string Printable(std::string_view bytes) {
  // One lower-case digit for each half of a byte, so the byte 0x1B comes out as \x1b.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size());
  // Reading as unsigned char matters: where char is signed, a byte of 0x80 or more would be
  // negative and c >> 4 would index before kHex.
  for (unsigned char c : bytes) {
    // Doubling the backslash keeps the output unambiguous: a literal "\x1b" typed in the script
    // shows as "\\x1b", unlike an escaped control byte.
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// Splits on spaces, tabs and carriage returns, so a script with CRLF line ends parses like one
// with LF. The words are views into `line` and are valid only while the text behind it lives.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // False only when trailing blanks ran to the end of the line, where no word is left.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Takes the whole word or nothing: "12x" stops before the end, and a number too large for int sets
// an error; both give none. A minus sign is accepted, so callers check the range themselves.
std::optional<int> ToInt(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> ToFloat(std::string_view s) {
  // from_chars for floats is there in g++ 12; keep the check strict.
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan"; isfinite keeps them out of positions and axis values.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// Cuts the text into lines, turns each into one or two events and sorts them at the end. The first
// bad line drops everything gathered so far. `error` may be null.
std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string* error) {
  auto fail = [&](int line, const std::string& what) -> std::optional<ScriptedInput> {
    if (error) *error = "line " + std::to_string(line) + ": " + what;
    return std::nullopt;
  };
  if (text.size() > kMaxBytes) return fail(0, "script too long");
  ScriptedInput script;
  int lineNo = 0;
  size_t start = 0;
  // `<=` lets the last line through without a newline. A text ending in a newline gives one more,
  // empty line, which is skipped; size() + 1 is what ends the loop.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // The comment is cut before splitting, so '#' ends the line even inside a word: "5 key a#b"
    // presses "a".
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = Words(line);
    if (w.empty()) continue;
    if (w.size() < 2) return fail(lineNo, "expected '<frame> <action> ...'");
    auto frame = ToInt(w[0]);
    // The upper bound also keeps the sums below in range: a frame and a hold at their limits add
    // up to 200,000,000, which fits a 32-bit int.
    if (!frame || *frame < 0 || *frame > kMaxFrame)
      return fail(lineNo, "bad frame number '" + Printable(w[0]) + "'");
    std::string_view action = w[1];
    ScriptEvent e;
    e.frame = *frame;
    // The limits count arguments after the frame and the action, hence the + 2. It must pass
    // before w[2] or w[3] is read.
    auto needArgs = [&](size_t lo, size_t hi) { return w.size() >= lo + 2 && w.size() <= hi + 2; };
    if (action == "tap" || action == "down" || action == "move" || action == "up") {
      if (!needArgs(2, 2)) return fail(lineNo, std::string(action) + " takes <x> <y>");
      auto x = ToFloat(w[2]), y = ToFloat(w[3]);
      if (!x || !y) return fail(lineNo, "bad position");
      e.position = {*x, *y};
      if (action == "move") {
        e.kind = ScriptEvent::Kind::PointerMove;
        script.events_.push_back(e);
      } else if (action == "up") {
        e.kind = ScriptEvent::Kind::PointerUp;
        script.events_.push_back(e);
      } else {
        e.kind = ScriptEvent::Kind::PointerDown;
        script.events_.push_back(e);
        // A tap is stored as two events, so Apply needs no notion of it: "10 tap 5 5" becomes a
        // down at frame 10 and an up at frame 11, both at 5, 5.
        if (action == "tap") {
          e.kind = ScriptEvent::Kind::PointerUp;
          e.frame += 1;
          script.events_.push_back(e);
        }
      }
    } else if (action == "key" || action == "press" || action == "release") {
      if (!needArgs(1, action == "key" ? 2 : 1))
        return fail(lineNo, std::string(action) + " takes a key name");
      auto key = KeyCodeFromName(w[2]);
      if (!key || *key == KeyCode::None)
        return fail(lineNo, "unknown key '" + Printable(w[2]) + "'");
      e.key = *key;
      e.kind = action == "release" ? ScriptEvent::Kind::KeyRelease : ScriptEvent::Kind::KeyPress;
      script.events_.push_back(e);
      if (action == "key") {
        // A hold of 0 is allowed: press and release then share a frame, and the stable sort keeps
        // the press first.
        int hold = 1;
        if (w.size() == 4) {
          auto h = ToInt(w[3]);
          if (!h || *h < 0 || *h > kMaxFrame) return fail(lineNo, "bad hold frames");
          hold = *h;
        }
        // Reuses the press event with its key, changing just the kind and the frame: "10 key a 5"
        // presses at 10 and releases at 15.
        e.kind = ScriptEvent::Kind::KeyRelease;
        e.frame += hold;
        script.events_.push_back(e);
      }
    } else if (action == "axis") {
      if (!needArgs(2, 2)) return fail(lineNo, "axis takes <name> <value>");
      auto v = ToFloat(w[3]);
      if (!v) return fail(lineNo, "bad axis value");
      e.kind = ScriptEvent::Kind::Axis;
      // Copied into a string because the event outlives the script text. The name is not checked
      // against a list.
      e.axis = std::string(w[2]);
      e.value = *v;
      script.events_.push_back(e);
    } else {
      return fail(lineNo, "unknown action '" + Printable(action) + "'");
    }
  }
  // Lines may come in any frame order, and releases are stored next to their press, so sorting is
  // needed before Apply can search. Stability keeps script order within a frame: after "0 tap 1 1"
  // and "1 down 2 2", frame 1 releases the tap before the new press.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string* error) {
  const std::string shown = Printable(path);
  auto fail = [&](const std::string& what) -> std::optional<ScriptedInput> {
    if (error) *error = what;
    return std::nullopt;
  };
  // Non-blocking open and a type check on the opened file: a directory is no script (it read
  // as an empty one), and a FIFO or a device can't hang or flood the start.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail("cannot open " + shown + ": " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(shown + " is not a regular file");
  }
  std::string text;
  char buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; try again.
      if (errno == EINTR) continue;
      // Taken before close, which may change errno.
      const std::string why = std::strerror(errno);
      ::close(fd);
      return fail("cannot read " + shown + ": " + why);
    }
    text.append(buf, static_cast<size_t>(n));
    // Checked after every chunk, so an oversized file is given up after at most one buffer beyond
    // the limit, whatever size it was or grows to.
    if (text.size() > kMaxBytes) {
      ::close(fd);
      return fail(shown + ": script too long");
    }
  }
  ::close(fd);
  std::string inner;
  auto script = Parse(text, &inner);
  if (!script && error) *error = shown + ": " + inner;
  return script;
}

// Replays only events whose frame equals `frame`, so the caller has to pass every frame number;
// events of a skipped one are not caught up later. Nothing in the script changes, so it can be
// replayed again.
void ScriptedInput::Apply(int frame, InputState& state) const {
  auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                             [](const ScriptEvent& e, int f) { return e.frame < f; });
  for (; it != events_.end() && it->frame == frame; ++it) {
    switch (it->kind) {
      case ScriptEvent::Kind::PointerDown:
        // Move first, so that the press happens at the event's position and not where the pointer
        // was before.
        state.MovePointer(it->position);
        state.PressPointer(0);
        break;
      case ScriptEvent::Kind::PointerMove:
        state.MovePointer(it->position);
        break;
      case ScriptEvent::Kind::PointerUp:
        state.MovePointer(it->position);
        state.ReleasePointer(0);
        break;
      case ScriptEvent::Kind::KeyPress:
        state.PressKey(it->key);
        break;
      case ScriptEvent::Kind::KeyRelease:
        state.ReleaseKey(it->key);
        break;
      case ScriptEvent::Kind::Axis:
        state.SetAxis(it->axis, it->value);
        break;
    }
  }
}

int ScriptedInput::LastFrame() const {
  // The list is sorted, so the last event has the highest frame, including releases made by "tap"
  // and "key": a script of just "10 key a 5" gives 15.
  return events_.empty() ? -1 : events_.back().frame;
}

}  // namespace engine::input
