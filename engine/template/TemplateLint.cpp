// Template lint: every shipped template prepares and instantiates cleanly.
#include "engine/template/TemplateLint.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/TemplateLibrary.h"

namespace engine {

// Walks the folder, turns each matching file into a logical path and instantiates it at the root
// of the active scene, then gathers the error lines logged meanwhile into one problem per path.
// Sorting first keeps the report independent of the order in which the file system lists entries.
std::vector<TemplateProblem> LintTemplates(World& world, const std::filesystem::path& root) {
  std::vector<std::string> paths;
  std::error_code ec;
  const std::string suffix = ".tmpl.json";
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string rel = std::filesystem::relative(it->path(), root, ec).generic_string();
    // The name must be longer than the suffix, so a file called just ".tmpl.json" yields no empty
    // path.
    if (rel.size() > suffix.size() &&
        rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
      paths.push_back(rel.substr(0, rel.size() - suffix.size()));
  }
  std::sort(paths.begin(), paths.end());
  std::vector<TemplateProblem> problems;
  auto& library = TemplateLibrary::Of(world);
  for (const std::string& path : paths) {
    LogCapture capture;
    Object* o = library.Instantiate(path, nullptr);
    std::string message;
    for (const LogEntry& e : capture.Entries())
      if (e.level == LogLevel::Error) message += (message.empty() ? "" : "\n") + e.text;
    // A missing template gives none without a log line, so the silent failure needs a message here
    // to be reported.
    if (!o && message.empty()) message = "missing or unreadable";
    if (o) world.Destroy(o);
    if (!message.empty()) problems.push_back({path, message});
  }
  return problems;
}

}  // namespace engine
