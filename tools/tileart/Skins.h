// The tile skins: which emoji draws each kind in each skin, and the backgrounds' colours.
// Kind k is named "tile_kk" in every skin, which is what ties a kind across skins; only the
// picture changes. The lists are chosen so that no two pictures of a skin share both
// colour and outline (they must stay apart when a covered tile is drawn darker).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tileart {

constexpr int kKinds = 18;

struct Skin {
  std::string_view label;                      // for logs and the contact sheet
  std::array<std::string_view, kKinds> emoji;  // UTF-8, one picture per kind
};

// Skin n is written as Atlas/SquareSprite_n; index 0 is the default skin.
inline constexpr std::array<Skin, 3> kSkins = {{
    // apple, pear, tangerine, lemon, banana, watermelon, grapes, strawberry, blueberries,
    // cherries, peach, pineapple, coconut, kiwi, avocado, carrot, aubergine, corn
    {"fruit",
     {"\U0001F34E", "\U0001F350", "\U0001F34A", "\U0001F34B", "\U0001F34C", "\U0001F349",
      "\U0001F347", "\U0001F353", "\U0001FAD0", "\U0001F352", "\U0001F351", "\U0001F34D",
      "\U0001F965", "\U0001F95D", "\U0001F951", "\U0001F955", "\U0001F346", "\U0001F33D"}},
    // dog, cat, mouse, rabbit, fox, bear, panda, koala, tiger, lion, cow, pig, frog, monkey,
    // chicken, penguin, unicorn, octopus
    {"animals",
     {"\U0001F436", "\U0001F431", "\U0001F42D", "\U0001F430", "\U0001F98A", "\U0001F43B",
      "\U0001F43C", "\U0001F428", "\U0001F42F", "\U0001F981", "\U0001F42E", "\U0001F437",
      "\U0001F438", "\U0001F435", "\U0001F414", "\U0001F427", "\U0001F984", "\U0001F419"}},
    // soft ice cream, doughnut, cookie, birthday cake, shortcake, cupcake, pie, chocolate,
    // sweet, lollipop, custard, honey pot, dango, shaved ice, moon cake, waffle, pancakes,
    // popcorn
    {"sweets",
     {"\U0001F366", "\U0001F369", "\U0001F36A", "\U0001F382", "\U0001F370", "\U0001F9C1",
      "\U0001F967", "\U0001F36B", "\U0001F36C", "\U0001F36D", "\U0001F36E", "\U0001F36F",
      "\U0001F361", "\U0001F367", "\U0001F96E", "\U0001F9C7", "\U0001F95E", "\U0001F37F"}},
}};

struct Gradient {
  std::string_view label;
  std::uint32_t top, bottom;  // 0xRRGGBB
};

// Background n is written as Theme/i_skin_n.
inline constexpr std::array<Gradient, 3> kBackgrounds = {{
    {"sky", 0x8ED1FC, 0xD6F0FF},
    {"mint", 0xA8E6CF, 0xE8FFF4},
    {"peach", 0xFFD3B6, 0xFFF1E6},
}};

}  // namespace tileart
