// The layer check: reads the table, every include form of every source extension (quoted,
// angled, climbing "../", through a macro) and the link graph CMake wrote, and names each edge
// the table does not allow and each allowance no edge uses.
#include "LayerCheck.h"

#include <algorithm>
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

// Every extension a C or C++ source, header or inline part may carry.
const std::set<std::string> kSourceExtensions = {".h",   ".hh",  ".hpp", ".hxx", ".h++", ".c",
                                                 ".cc",  ".cpp", ".cxx", ".c++", ".inl", ".ipp",
                                                 ".tpp", ".tcc", ".inc", ".ixx", ".cppm"};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string TopOf(const std::string& path) {
  return path.substr(0, path.find('/'));
}

struct Table {
  std::vector<std::string> rows;                      // in file order, bottom up
  std::map<std::string, std::set<std::string>> uses;  // as written

  // The row a folder belongs to: the longest row that is the folder or a folder above it.
  std::string RowOf(const std::string& folder) const {
    std::string best;
    for (const std::string& r : rows)
      if ((folder == r || folder.rfind(r + "/", 0) == 0) && r.size() > best.size()) best = r;
    return best;
  }
  bool Allows(const std::string& row, const std::string& used) const {
    return row == used || uses.at(row).count(used);
  }
};

std::string Join(const std::set<std::string>& s) {
  std::string out;
  for (const std::string& x : s) out += (out.empty() ? "" : " ") + x;
  return out.empty() ? "nothing else" : out;
}

Table ReadTable(const fs::path& file, std::vector<std::string>& breaches) {
  Table t;
  std::istringstream in(ReadAll(file));
  std::string line;
  while (std::getline(in, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string row, use;
    if (!(words >> row)) continue;
    // A row names only rows above it in the file: the table stays a stack without cycles.
    auto& list = t.uses[row];
    while (words >> use) {
      if (std::find(t.rows.begin(), t.rows.end(), use) == t.rows.end())
        breaches.push_back("cmake/layers.txt: row " + row + " names " + use +
                           ", which is no row below it");
      list.insert(use);
    }
    t.rows.push_back(row);
  }
  if (t.rows.empty()) breaches.push_back("cmake/layers.txt: no layer table");
  return t;
}

struct Target {
  std::string folder;              // relative to the root
  std::vector<std::string> links;  // as CMake resolved them
};

std::map<std::string, Target> ReadLinks(const fs::path& file, const fs::path& root,
                                        std::vector<std::string>& breaches) {
  std::map<std::string, Target> targets;
  std::ifstream in(file);
  if (!in) {
    breaches.push_back(file.string() + ": no link graph; configure the tree with CMake first");
    return targets;
  }
  const fs::path base = fs::weakly_canonical(root);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, dir, links, item;
    if (!std::getline(fields, name, '\t') || !std::getline(fields, dir, '\t')) continue;
    std::getline(fields, links);
    Target& t = targets[name];
    t.folder = fs::weakly_canonical(dir).lexically_relative(base).generic_string();
    std::istringstream items(links);
    while (std::getline(items, item, ';'))
      if (!item.empty()) t.links.push_back(item);
  }
  return targets;
}

// The resolved path (relative to the root) of an include written in `fromFolder`: beside the
// including file when such a file exists there, else from the root (the include root).
std::string ResolveInclude(const fs::path& root, const std::string& fromFolder,
                           const std::string& spelled) {
  const fs::path beside = (fs::path(fromFolder) / spelled).lexically_normal();
  if (fs::exists(root / beside)) return beside.generic_string();
  return fs::path(spelled).lexically_normal().generic_string();
}

class Checker {
 public:
  Checker(fs::path root, const fs::path& links) : root_(std::move(root)) {
    table_ = ReadTable(root_ / "cmake" / "layers.txt", breaches_);
    targets_ = ReadLinks(links, root_, breaches_);
  }

  std::vector<std::string> Run() {
    CheckSources();
    CheckLinks();
    CheckUnused();
    return std::move(breaches_);
  }

 private:
  void Use(const std::string& row, const std::string& used, const std::string& where,
           const std::string& what) {
    if (table_.Allows(row, used)) {
      used_[row].insert(used);
      return;
    }
    breaches_.push_back(where + " uses " + what + " (" + used + "); " + row + " may use " +
                        Join(table_.uses.at(row)));
  }

  void CheckSources() {
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    const std::regex viaMacro(R"(^\s*#\s*include\s+([A-Za-z_]\w*))");
    const std::regex define(R"(^\s*#\s*define\s+([A-Za-z_]\w*)\s+([<"])([^">]+)[">])");
    for (const std::string& top : kLibraryRoots) {
      if (!fs::is_directory(root_ / top)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(root_ / top)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& p = entry.path();
        const bool source = kSourceExtensions.count(p.extension().string()) > 0;
        if (!source && p.filename() != "CMakeLists.txt") continue;
        const std::string rel = p.lexically_relative(root_).generic_string();
        const std::string folder = fs::path(rel).parent_path().generic_string();
        const std::string row = table_.RowOf(folder);
        if (row.empty()) {
          // A top folder's CMakeLists.txt may only gather the parts below it.
          if (source || folder != top)
            breaches_.push_back(rel + ": its folder has no row in cmake/layers.txt");
          continue;
        }
        present_.insert(row);
        if (!source) continue;
        std::map<std::string, std::pair<char, std::string>> macros;
        std::istringstream lines(ReadAll(p));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
          if (line.find('#') == std::string::npos) continue;  // spares the regexes most lines
          std::smatch m;
          char open = 0;
          std::string spelled, shown;
          if (std::regex_search(line, m, define)) {
            macros[m[1]] = {m[2].str()[0], m[3]};
            continue;
          }
          if (std::regex_search(line, m, include)) {
            open = m[1].str()[0];
            spelled = m[2];
            shown = open == '<' ? "<" + spelled + ">" : "\"" + spelled + "\"";
          } else if (std::regex_search(line, m, viaMacro)) {
            auto it = macros.find(m[1]);
            shown = m[1];
            if (it == macros.end()) {
              breaches_.push_back(rel + ":" + std::to_string(n) + " includes through " + shown +
                                  ", which names no header in this file; include it by name");
              continue;
            }
            std::tie(open, spelled) = it->second;
          } else {
            continue;
          }
          const std::string path = ResolveInclude(root_, folder, spelled);
          if (!kLibraryRoots.count(TopOf(path))) continue;  // a system or outside header
          const std::string target = table_.RowOf(fs::path(path).parent_path().generic_string());
          const std::string where = rel + ":" + std::to_string(n);
          if (target.empty())
            breaches_.push_back(where + " uses #include " + shown + ", whose folder has no row");
          else
            Use(row, target, where, "#include " + shown);
        }
      }
    }
  }

  // The rows a linked target stands for: its own, or, for a target in a folder without a row
  // (a layer's gathering target such as `engine`), the rows of what it gathers.
  void RowsOfTarget(const std::string& name, std::set<std::string>& out,
                    std::set<std::string>& seen) const {
    auto it = targets_.find(name);
    if (it == targets_.end() || !seen.insert(name).second) return;  // outside the project
    const Target& t = it->second;
    if (!kLibraryRoots.count(TopOf(t.folder))) return;
    const std::string row = table_.RowOf(t.folder);
    if (!row.empty()) {
      out.insert(row);
      return;
    }
    for (const std::string& link : t.links) RowsOfTarget(link, out, seen);
  }

  void CheckLinks() {
    for (const auto& [name, t] : targets_) {
      if (!kLibraryRoots.count(TopOf(t.folder))) continue;
      const std::string row = table_.RowOf(t.folder);
      if (row.empty()) continue;  // a gathering target: its links are checked at their users
      for (const std::string& link : t.links) {
        std::set<std::string> rows, seen;
        RowsOfTarget(link, rows, seen);
        for (const std::string& used : rows)
          Use(row, used, "target " + name + " (" + t.folder + ")", "link " + link);
      }
    }
  }

  void CheckUnused() {
    for (const std::string& row : table_.rows) {
      if (!present_.count(row)) continue;  // a row kept for a folder still to come
      for (const std::string& allowed : table_.uses.at(row))
        if (!used_[row].count(allowed))
          breaches_.push_back("cmake/layers.txt: row " + row + " allows " + allowed +
                              ", which its folder does not use; remove it");
    }
  }

  fs::path root_;
  Table table_;
  std::map<std::string, Target> targets_;
  std::vector<std::string> breaches_;
  std::set<std::string> present_;                      // rows whose folder holds files
  std::map<std::string, std::set<std::string>> used_;  // the allowed edges seen
};

}  // namespace

std::vector<std::string> FindBreaches(const fs::path& root, const fs::path& links) {
  return Checker(root, links).Run();
}

}  // namespace layers
