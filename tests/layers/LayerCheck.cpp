#include "LayerCheck.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layers {
namespace fs = std::filesystem;

namespace {

// The top folders that hold libraries; everything else (tests, bench, tools…) may use anything.
const std::set<std::string> kLibraryRoots = {"engine",   "foundation", "ui",      "game",
                                             "backend",  "client",     "screens", "minigame",
                                             "devtools", "app"};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Table {
  std::vector<std::string> rows;                         // in file order
  std::map<std::string, std::vector<std::string>> uses;  // as written

  // The row a path belongs to: the longest row that is the path or a folder above it.
  std::string RowOf(const std::string& path) const {
    std::string best;
    for (const std::string& r : rows)
      if ((path == r || path.rfind(r + "/", 0) == 0) && r.size() > best.size()) best = r;
    return best;
  }

  std::set<std::string> Allowed(const std::string& row) const {
    std::set<std::string> out;
    std::vector<std::string> todo{row};
    while (!todo.empty()) {
      std::string r = todo.back();
      todo.pop_back();
      if (!out.insert(r).second) continue;
      auto it = uses.find(r);
      if (it != uses.end())
        for (const std::string& u : it->second) todo.push_back(u);
    }
    return out;
  }
};

Table ReadTable(const fs::path& file, std::vector<std::string>& breaches) {
  Table t;
  std::istringstream in(ReadAll(file));
  std::string line;
  while (std::getline(in, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string row, use;
    if (!(words >> row)) continue;
    t.rows.push_back(row);
    auto& list = t.uses[row];
    while (words >> use) list.push_back(use);
  }
  for (const auto& [row, list] : t.uses)
    for (const std::string& u : list)
      if (!t.uses.count(u))
        breaches.push_back(file.string() + ": row " + row + " uses " + u + ", which has no row");
  if (t.rows.empty()) breaches.push_back(file.string() + ": no layer table");
  return t;
}

std::string Join(const std::set<std::string>& s) {
  std::string out;
  for (const std::string& x : s) out += (out.empty() ? "" : " ") + x;
  return out;
}

// The folders a CMake target name stands for; empty for targets outside the project.
std::vector<std::string> FoldersOfTarget(const std::string& target, const Table& t) {
  if (target == "engine") {  // the engine's interface target: every part but the backends and the
                             // developer overlay
    std::vector<std::string> out;
    for (const std::string& r : t.rows)
      if (r.rfind("engine/", 0) == 0 && r != "engine/sdl" && r != "engine/testing" &&
          r != "engine/devgui")
        out.push_back(r);
    return out;
  }
  if (target == "app_shell") return {"app"};
  std::string path = target;
  if (auto us = path.find('_'); us != std::string::npos) path[us] = '/';
  std::string top = path.substr(0, path.find('/'));
  if (!kLibraryRoots.count(top)) return {};
  std::string row = t.RowOf(path);
  if (row.empty()) return {path};
  return {row};
}

}  // namespace

std::vector<std::string> FindBreaches(const fs::path& root) {
  std::vector<std::string> breaches;
  Table table = ReadTable(root / "cmake" / "layers.txt", breaches);
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  const std::regex link(R"((tristack_library|target_link_libraries)\s*\(([^)]*)\))");

  for (const std::string& top : kLibraryRoots) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const fs::path& p = entry.path();
      const std::string ext = p.extension().string();
      const bool source = ext == ".h" || ext == ".cpp";
      const bool cmake = p.filename() == "CMakeLists.txt";
      if (!source && !cmake) continue;
      const std::string rel = fs::relative(p, root).generic_string();
      const std::string row = table.RowOf(fs::path(rel).parent_path().generic_string());
      if (row.empty() && cmake && fs::path(rel).parent_path() == top) continue;  // gathers parts
      if (row.empty()) {
        breaches.push_back(rel + ": its folder has no row in cmake/layers.txt");
        continue;
      }
      const std::set<std::string> allowed = table.Allowed(row);
      auto check = [&](const std::string& where, const std::string& what,
                       const std::string& target) {
        if (!allowed.count(target))
          breaches.push_back(where + " uses " + what + " (" + target + "); " + row + " may use " +
                             Join(allowed));
      };
      const std::string text = ReadAll(p);
      if (source) {
        std::istringstream lines(text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
          std::smatch m;
          if (!std::regex_search(line, m, include)) continue;
          const std::string inc = m[1];
          const std::string incTop = inc.substr(0, inc.find('/'));
          if (inc.find('/') == std::string::npos || !kLibraryRoots.count(incTop)) continue;
          std::string target = table.RowOf(fs::path(inc).parent_path().generic_string());
          check(rel + ":" + std::to_string(n), "#include \"" + inc + "\"",
                target.empty() ? fs::path(inc).parent_path().generic_string() : target);
        }
      } else {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
             it != std::sregex_iterator(); ++it) {
          std::istringstream words((*it)[2].str());
          std::string word;
          words >> word;  // the target being defined or linked
          while (words >> word)
            for (const std::string& folder : FoldersOfTarget(word, table))
              check(rel, "link " + word, folder);
        }
      }
    }
  }
  return breaches;
}

}  // namespace layers
