#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LayerCheck.h"

namespace fs = std::filesystem;

TEST(Layers, NoLibraryIncludesOrLinksALayerAboveIt) {
  for (const std::string& b : layers::FindBreaches(TRISTACK_SOURCE_DIR)) ADD_FAILURE() << b;
}

// A tree with the real table and three planted breaches: each is named.
TEST(Layers, PlantedBreachesAreNamed) {
  const fs::path root = fs::temp_directory_path() / ("layers-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "cmake");
  fs::copy_file(fs::path(TRISTACK_SOURCE_DIR) / "cmake/layers.txt", root / "cmake/layers.txt");
  auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  };
  write("game/Board.cpp", "#include \"game/Board.h\"\n#include \"engine/ui/Image.h\"\n");
  write("game/Cheat.cpp",
        "#include \"engine/sdl/SdlBackend.h\"\n#include \"screens/MainBoard.h\"\n");
  write("game/CMakeLists.txt",
        "tristack_library(game DEPS engine foundation ui\n  engine_testing)\n");
  write("engine/core/Up.h", "#include \"engine/io/Resources.h\"\n");
  write("engine/newpart/X.cpp", "");

  const std::vector<std::string> breaches = layers::FindBreaches(root);
  fs::remove_all(root);
  auto named = [&](const std::string& text) {
    for (const std::string& b : breaches)
      if (b.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(named("game/Cheat.cpp:1 uses #include \"engine/sdl/SdlBackend.h\""));
  EXPECT_TRUE(named("game/Cheat.cpp:2 uses #include \"screens/MainBoard.h\""));
  EXPECT_TRUE(named("game/CMakeLists.txt uses link engine_testing"));
  EXPECT_TRUE(named("engine/core/Up.h:1 uses #include \"engine/io/Resources.h\""));
  EXPECT_TRUE(named("engine/newpart/X.cpp: its folder has no row"));
  EXPECT_FALSE(named("game/Board.cpp"));
  EXPECT_EQ(breaches.size(), 5u);
}
