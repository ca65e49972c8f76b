// Command-line parsing: strict, every value checked, nothing guessed.
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/HotUpdateOrigin.h"

namespace app {
namespace {

// Parses the whole of `s` as a T, or gives none. from_chars skips no leading space and takes no
// plus sign, so " 5" and "+5" are refused, as are an empty string and a number outside T's range.
// It ignores the locale.
template <typename T>
std::optional<T> Number(const std::string& s) {
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars is content with a leading number: "12abc" yields 12 without an error and leaves
  // `end` at the 'a'. Comparing `end` with the end of the string is what refuses it.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

// Written by hand and not derived from the parser, so a new option or a changed default has to be
// entered here as well.
std::string Usage() {
  return "usage: tristack [options]\n"
         "  --headless              draw off screen, no window\n"
         "  --frames N              quit after N frames\n"
         "  --until-main-board      quit after the first frame that drew the main board\n"
         "  --fixed-step SECONDS    advance each frame by SECONDS instead of the clock\n"
         "  --screenshot PATH       write the last frame as PNG\n"
         "  --data-dir DIR          folder for saved data (default: the user's data folder)\n"
         "  --streaming-assets DIR  extra resources folder, searched first\n"
         "  --seed N                seed of the random generator\n"
         "  --script FILE           replay taps and keys from FILE\n"
         "  --size WxH              window size in pixels (default 540x960)\n"
         "  --scene NAME            start at scene NAME instead of the main menu (Scenes/Menu):\n"
         "                          TestPage (the engine test page), a game test scene\n"
         "                          (Scenes/GameTest), the number-pair puzzle\n"
         "                          (Scenes/NumberTest), or a developer scene\n"
         "                          (Scenes/Dev/UIStack, Scenes/Dev/Masks, Scenes/Dev/Tools)\n"
         "  --level N               the level the scene starts (default 1; needs --scene)\n"
         "  --hot-update ORIGIN     switch the hot update on against this game-centre origin\n"
         "  --focus                 drive the pages with the arrow keys, OK, back, menu and home\n"
         "  --help                  this text\n";
}

// Reads `args` once from left to right and stops at the first problem. Element 0 is already
// treated as an option, so the caller leaves the program name out. A repeated option overwrites
// its earlier value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  bool levelGiven = false;
  auto fail = [](std::string e) { return ParseResult{std::nullopt, std::move(e)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing `i` here makes the loop skip the value it hands out. The next argument is taken
    // whatever it looks like: "--screenshot --headless" sets the path to "--headless".
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--until-main-board") {
      o.untilMainBoard = true;
    } else if (a == "--focus") {
      o.focus = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still fails the whole parse.
      o.help = true;
    } else if (a == "--frames" || a == "--fixed-step" || a == "--screenshot" || a == "--data-dir" ||
               a == "--streaming-assets" || a == "--seed" || a == "--script" || a == "--size" ||
               a == "--scene" || a == "--level" || a == "--hot-update") {
      // An option that takes a value has to be named both in the condition above and in the chain
      // below; one missing from the chain would end up in the last branch and be stored as the
      // script.
      const std::string* v = value();
      if (!v) return fail(a + " needs a value");
      if (a == "--frames") {
        auto n = Number<int>(*v);
        if (!n || *n < 1)
          return fail("--frames needs a whole number of at least 1, not '" + *v + "'");
        o.frames = *n;
      } else if (a == "--level") {
        auto n = Number<int>(*v);
        if (!n || *n < 1)
          return fail("--level needs a whole number of at least 1, not '" + *v + "'");
        o.level = *n;
        levelGiven = true;
      } else if (a == "--fixed-step") {
        auto s = Number<double>(*v);
        // from_chars also accepts "nan" and "inf". NaN compares false with both bounds, so only
        // the isfinite test keeps it out.
        if (!s || !std::isfinite(*s) || *s <= 0 || *s > 1)
          return fail("--fixed-step needs seconds above 0 and at most 1, not '" + *v + "'");
        o.fixedStep = *s;
      } else if (a == "--seed") {
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
        // wrapping round.
        auto n = Number<uint64_t>(*v);
        if (!n) return fail("--seed needs a whole number, not '" + *v + "'");
        o.seed = *n;
        // Tells an explicit seed of 0 from the default 0.
        o.seedGiven = true;
      } else if (a == "--size") {
        // Splits at the first 'x': "540x960" gives 540 and 960, while "1x2x3" leaves "2x3" for the
        // height, which Number refuses.
        size_t x = v->find('x');
        auto w = x == std::string::npos ? std::nullopt : Number<int>(v->substr(0, x));
        auto h = x == std::string::npos ? std::nullopt : Number<int>(v->substr(x + 1));
        if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192)
          return fail("--size needs WxH between 16 and 8192, not '" + *v + "'");
        o.width = *w;
        o.height = *h;
      } else if (v->empty()) {
        // The numeric options above already refuse an empty string through Number; this covers the
        // text options that follow.
        return fail(a + " needs a non-empty value");
      } else if (a == "--screenshot") {
        o.screenshot = *v;
      } else if (a == "--data-dir") {
        o.dataDir = *v;
      } else if (a == "--streaming-assets") {
        o.streamingAssets = *v;
      } else if (a == "--scene") {
        o.scene = *v;
      } else if (a == "--hot-update") {
        if (auto why = RefuseHotUpdateOrigin(*v))
          return fail("--hot-update needs an https origin (or http on this machine), not '" + *v +
                      "': " + *why);
        o.hotUpdate = *v;
        if (o.hotUpdate.back() == '/') o.hotUpdate.pop_back();
      } else {
        o.script = *v;
      }
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Tested after the loop so that --level may stand before --scene. The flag is needed because an
  // explicit level of 1 equals the default.
  if (levelGiven && o.scene.empty()) return fail("--level needs --scene");
  return {o, {}};
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the path would begin at the root
  // folder.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tristack";
  if (const char* h = std::getenv("HOME"); h && *h)
    return std::string(h) + "/.local/share/tristack";
  return "tristack-data";
}

}  // namespace app
