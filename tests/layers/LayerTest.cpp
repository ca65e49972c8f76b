// The layer test: the real tree against cmake/layers.txt, and synthetic trees, each configured
// with CMake, in which one breach is planted per case and must be named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "LayerCheck.h"

namespace fs = std::filesystem;

namespace {

// Allowances that no include or link uses are reported as well, so a stale table row fails here
// too. ADD_FAILURE does not stop the test, so one run lists every breach.
TEST(Layers, NoLibraryIncludesOrLinksWhatItsRowDoesNotName) {
  for (const std::string& b : layers::FindBreaches(TRISTACK_SOURCE_DIR, TRISTACK_LINK_GRAPH))
    ADD_FAILURE() << b;
}

// A tree of three folders that keeps its table, plus the changes one case plants in it.
class SyntheticTree {
 public:
  // Builds the base tree on disk. It must run inside a test body, because current_test_info() is
  // null when no test is running.
  SyntheticTree() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests carry slashes in their names, which would nest folders.
    // Layers/PlantedBreach and IsTheOneBreachNamed/AngledInclude become
    // Layers-PlantedBreach-IsTheOneBreachNamed-AngledInclude.
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    // The process id keeps test processes running side by side out of each other's trees.
    root_ = fs::temp_directory_path() / ("layers-" + std::to_string(::getpid()) + "-" + name);
    // A reused process id could meet the leftovers of a killed run, and copy_file below throws
    // when its target exists.
    fs::remove_all(root_);
    // The project's own CMake helpers are copied in, so the link graph checked here is written by
    // the same code as that of the real tree.
    for (const char* helper : {"cmake/Tristack.cmake", "cmake/LinkGraph.cmake"}) {
      fs::create_directories(root_ / "cmake");
      fs::copy_file(fs::path(TRISTACK_SOURCE_DIR) / helper, root_ / helper);
    }
    // game and backend may both use engine/core but not each other. Most planted cases cross that
    // gap from backend to game.
    Write("cmake/layers.txt",
          "engine/core\n"
          "game        engine/core\n"
          "backend     engine/core\n");
    Write("CMakeLists.txt",
          "cmake_minimum_required(VERSION 3.22)\n"
          "project(synthetic CXX)\n"
          "include(cmake/Tristack.cmake)\n"
          "include(cmake/LinkGraph.cmake)\n"
          "add_subdirectory(engine)\n"
          "add_subdirectory(game)\n"
          "add_subdirectory(backend)\n"
          "tristack_write_link_graph(${CMAKE_BINARY_DIR}/layer-links.txt)\n");
    // The folder engine has no row of its own, which is accepted for a top folder's
    // CMakeLists.txt. A link to engine is judged by the rows of the targets it gathers.
    Write("engine/CMakeLists.txt", "tristack_layer(engine)\n");
    Write("engine/core/CMakeLists.txt", "tristack_library(engine_core)\n");
    Write("engine/core/Core.h", "#pragma once\nint Core();\n");
    Write("engine/core/Core.cpp", "#include \"engine/core/Core.h\"\nint Core() { return 1; }\n");
    Write("game/CMakeLists.txt", "tristack_library(game DEPS engine)\n");
    Write("game/Level.h", "#pragma once\n#include \"engine/core/Core.h\"\n");
    Write("game/Level.cpp", "#include \"game/Level.h\"\nint Level() { return Core(); }\n");
    Write("backend/CMakeLists.txt", "tristack_library(backend DEPS engine)\n");
    Write("backend/Net.cpp", "#include \"engine/core/Core.h\"\nint Net() { return Core(); }\n");
  }
  ~SyntheticTree() { fs::remove_all(root_); }

  // Creates missing folders and replaces the whole file if it exists, so a case can overwrite a
  // base file. The temporary stream closes at the end of the statement, so the text is on disk
  // before CMake or the checker reads it.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }

  // Configures the tree and checks it; a failed configure is itself a failure.
  std::vector<std::string> Check() {
    // The build folder lies inside the tree, but build is not one of the library roots, so the
    // checker does not scan what CMake puts there.
    const fs::path build = root_ / "build";
    // The tree is only configured, not compiled: the checker needs the sources and the link graph,
    // and a planted file need not build. The quotes keep paths with spaces whole.
    const std::string command = std::string("\"") + TRISTACK_CMAKE + "\" -S \"" + root_.string() +
                                "\" -B \"" + build.string() + "\" -G \"" +
                                TRISTACK_CMAKE_GENERATOR +
                                "\" -DCMAKE_MAKE_PROGRAM=\"" TRISTACK_CMAKE_MAKE_PROGRAM
                                "\" -DCMAKE_CXX_COMPILER=\"" TRISTACK_CXX_COMPILER "\" > \"" +
                                (root_ / "configure.log").string() + "\" 2>&1";
    // ASSERT cannot be used in a function that returns a value, so the check goes on after a
    // failed configure. If no link graph was written, FindBreaches reports that as a breach of its
    // own.
    EXPECT_EQ(std::system(command.c_str()), 0) << "configure failed; see the log in " << root_;
    return layers::FindBreaches(root_, build / "layer-links.txt");
  }

 private:
  fs::path root_;
};

// The control for the planted cases: the base tree alone gives no breach, so whatever they report
// comes from what they planted.
TEST(Layers, TheSyntheticTreeKeepsItsTable) {
  SyntheticTree tree;
  for (const std::string& b : tree.Check()) ADD_FAILURE() << b;
}

// One breach planted in the synthetic tree: the files it writes and the start of the one
// breach it must produce.
struct Plant {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Path relative to the tree's root, mapped to the full text of the file.
  std::map<std::string, std::string> files;
  const char* breach;
};

class PlantedBreach : public ::testing::TestWithParam<Plant> {};

TEST_P(PlantedBreach, IsTheOneBreachNamed) {
  SyntheticTree tree;
  // The files must be in place before Check, which configures the tree and then reads it.
  for (const auto& [rel, text] : GetParam().files) tree.Write(rel, text);
  const std::vector<std::string> breaches = tree.Check();
  // Exactly one breach is asked for, so a plant that is reported twice or trips a second rule
  // fails as well.
  ASSERT_EQ(breaches.size(), 1u) << (breaches.empty() ? "no breach" : breaches[0]);
  // rfind with position 0 matches only at the start, so this is a prefix test; the tail that lists
  // what the row may use is not compared.
  EXPECT_EQ(breaches[0].rfind(GetParam().breach, 0), 0u) << breaches[0];
}

const std::string kNet = "#include \"engine/core/Core.h\"\n";

// Each plant must break one rule and keep the others. In RowNamesARowAboveIt, game really includes
// a backend header: the table lets the edge through despite the wrong order, and without that
// include the unused allowance would be a second breach.
INSTANTIATE_TEST_SUITE_P(
    Layers, PlantedBreach,
    ::testing::Values(
        Plant{"AngledInclude",
              {{"backend/Net.cpp", kNet + "#include <game/Level.h>\n"}},
              "backend/Net.cpp:2 uses #include <game/Level.h> (game)"},
        Plant{"ClimbingInclude",
              {{"backend/wire/Frame.cpp", "#include \"../../game/Level.h\"\n"}},
              "backend/wire/Frame.cpp:1 uses #include \"../../game/Level.h\" (game)"},
        Plant{"IncludeInHpp",
              {{"backend/Net.hpp", "#pragma once\n#include \"game/Level.h\"\n"}},
              "backend/Net.hpp:2 uses #include \"game/Level.h\" (game)"},
        Plant{"IncludeInCc",
              {{"backend/Net.cc", "#include \"game/Level.h\"\n"}},
              "backend/Net.cc:1 uses #include \"game/Level.h\" (game)"},
        Plant{"IncludeInInl",
              {{"backend/Net.inl", "  #  include \"game/Level.h\"\n"}},
              "backend/Net.inl:1 uses #include \"game/Level.h\" (game)"},
        Plant{"IncludeThroughMacro",
              {{"backend/Net.cpp",
                kNet + "#define LEVEL_HEADER \"game/Level.h\"\n#include LEVEL_HEADER\n"}},
              "backend/Net.cpp:3 uses #include LEVEL_HEADER (game)"},
        Plant{"IncludeThroughUnknownMacro",
              {{"backend/Net.cpp", kNet + "#include FROM_ELSEWHERE\n"}},
              "backend/Net.cpp:2 includes through FROM_ELSEWHERE"},
        Plant{"LinkThroughVariable",
              {{"backend/CMakeLists.txt",
                "set(more game)\ntristack_library(backend DEPS engine ${more})\n"}},
              "target backend (backend) uses link game (game)"},
        Plant{"LinkThroughBuildInterface",
              {{"backend/CMakeLists.txt",
                "tristack_library(backend DEPS engine)\n"
                "target_link_libraries(backend PRIVATE $<BUILD_INTERFACE:game>)\n"}},
              "target backend (backend) uses link game (game)"},
        Plant{"LinkThroughDirectoryDefault",
              {{"backend/CMakeLists.txt",
                "link_libraries(game)\ntristack_library(backend DEPS engine)\n"}},
              "target backend (backend) uses link game (game)"},
        Plant{"FolderWithoutRow",
              {{"engine/net/Socket.cpp", ""}},
              "engine/net/Socket.cpp: its folder has no row"},
        Plant{"RowAllowsWhatItsFolderDoesNotUse",
              {{"cmake/layers.txt", "engine/core\ngame engine/core\nbackend engine/core game\n"}},
              "cmake/layers.txt: row backend allows game, which its folder does not use"},
        Plant{"RowNamesARowAboveIt",
              {{"cmake/layers.txt", "engine/core\ngame engine/core backend\nbackend engine/core\n"},
               {"backend/Net.h", "#pragma once\n"},
               {"game/Level.cpp", "#include \"game/Level.h\"\n#include \"backend/Net.h\"\n"}},
              "cmake/layers.txt: row game names backend, which is no row below it"}),
    [](const ::testing::TestParamInfo<Plant>& info) { return std::string(info.param.name); });

}  // namespace
