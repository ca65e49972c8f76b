// The patch index's walk work: recording N entries of a deletion run (each a look-up and a
// replace) and filtering a server list of N against a local index of N. Both must grow
// linearly with N, so a list of thousands of entries stays within a few frames in all. The
// index write that follows a run is measured on its own: it is the one piece of a walk that
// grows with the index and is not spread over frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/update/PatchIndex.h"

namespace {

using QPlugin::Update::Patch;
using QPlugin::Update::PatchIndex;
using QPlugin::Update::PatchList;

PatchList Entries(int count, int version, bool deletions) {
  PatchList list;
  for (int i = 0; i < count; ++i) {
    Patch p;
    p.Version = version;
    p.Size = 1;
    if (!deletions) p.MD5 = "0123456789abcdef0123456789abcdef";
    list.emplace_back("Entry" + std::to_string(i), p);
  }
  return list;
}

void RecordDeletionRun(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const PatchList run = Entries(n, 2, true);
  for (auto _ : state) {
    PatchIndex index;
    index.SetNewPatches(Entries(n, 1, false));
    for (const auto& [name, patch] : run) index.UpdatePatch(name, patch);
    benchmark::DoNotOptimize(index.TotalPatchSize());
  }
  state.SetComplexityN(n);
}
BENCHMARK(RecordDeletionRun)->RangeMultiplier(2)->Range(500, 8000)->Complexity();

void FilterAgainstTheLocalIndex(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PatchIndex local, server;
  local.SetNewPatches(Entries(n, 1, false));
  server.SetNewPatches(Entries(n, 2, false));
  for (auto _ : state) benchmark::DoNotOptimize(PatchIndex::FilterUpdatePatch(local, server));
  state.SetComplexityN(n);
}
BENCHMARK(FilterAgainstTheLocalIndex)->RangeMultiplier(2)->Range(500, 8000)->Complexity();

// The one write of the index after a run: JSON text, DES cipher, file (a temporary folder).
void WriteTheIndex(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PatchIndex index;
  index.SetNewPatches(Entries(n, 1, false));
  const auto file = std::filesystem::temp_directory_path() /
                    ("tristack-bench-index-" + std::to_string(::getpid()));
  for (auto _ : state) index.Write(file);
  std::filesystem::remove(file);
  state.SetComplexityN(n);
}
BENCHMARK(WriteTheIndex)->RangeMultiplier(2)->Range(500, 8000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
