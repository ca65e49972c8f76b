// Reading and writing speed of our JSON model against RapidJSON (DOM) and nlohmann/json on the
// same three texts. Prints Google Benchmark's table, then MB/s per library and our ratio to each
// peer. A measurement, not a test: nothing here passes or fails.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/json/BenchTexts.h"
#include "foundation/json/Json.h"

namespace {

using QPlugin::Data::Json::JToken;
using QPlugin::Data::Json::JTokenPtr;

struct Text {
  std::string name;
  std::string json;
};

std::vector<Text>& Texts() {
  static std::vector<Text> texts = {
      {"level_table", bench::LevelTableText()},
      {"small_objects", bench::SmallObjectsText()},
      {"escaped_strings", bench::EscapedStringsText()},
  };
  return texts;
}

const char* const kLibs[] = {"ours", "rapidjson", "nlohmann"};

void Parse(benchmark::State& state, const Text* text, int lib) {
  const std::string& json = text->json;
  for (auto _ : state) {
    if (lib == 0) {
      JTokenPtr root = JToken::Parse(json);
      benchmark::DoNotOptimize(root.get());
    } else if (lib == 1) {
      rapidjson::Document d;
      d.Parse(json.data(), json.size());
      benchmark::DoNotOptimize(d.HasParseError());
    } else {
      nlohmann::json j = nlohmann::json::parse(json);
      benchmark::DoNotOptimize(j.is_object());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void Write(benchmark::State& state, const Text* text, int lib) {
  JTokenPtr ours = JToken::Parse(text->json);
  rapidjson::Document rj;
  rj.Parse(text->json.data(), text->json.size());
  nlohmann::json nl = nlohmann::json::parse(text->json);
  size_t bytes = 0;
  for (auto _ : state) {
    if (lib == 0) {
      std::string s = ours->ToString();
      bytes = s.size();
      benchmark::DoNotOptimize(s.data());
    } else if (lib == 1) {
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      rj.Accept(writer);
      bytes = buffer.GetSize();
      benchmark::DoNotOptimize(buffer.GetString());
    } else {
      std::string s = nl.dump();
      bytes = s.size();
      benchmark::DoNotOptimize(s.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Keeps every run's rate while the console reporter prints as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second.value / 1e6;
    }
  }
  std::map<std::string, double> rates;  // name → MB/s
};

}  // namespace

int main(int argc, char** argv) {
  for (const auto& text : Texts()) {
    for (int lib = 0; lib < 3; ++lib) {
      benchmark::RegisterBenchmark(("parse/" + text.name + "/" + kLibs[lib]).c_str(), Parse,
                                   &text, lib)
          ->Unit(benchmark::kMillisecond);
    }
    for (int lib = 0; lib < 3; ++lib) {
      benchmark::RegisterBenchmark(("write/" + text.name + "/" + kLibs[lib]).c_str(), Write,
                                   &text, lib)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-8s %-16s %9s %10s %9s %12s %12s\n", "op", "text", "ours", "rapidjson",
              "nlohmann", "ours/rapid", "ours/nlohm");
  for (const char* op : {"parse", "write"}) {
    for (const auto& text : Texts()) {
      std::string base = std::string(op) + "/" + text.name + "/";
      auto rate = [&](const char* lib) {
        auto it = reporter.rates.find(base + lib);
        return it == reporter.rates.end() ? 0.0 : it->second;
      };
      double ours = rate("ours"), rj = rate("rapidjson"), nl = rate("nlohmann");
      if (ours == 0) continue;
      std::printf("%-8s %-16s %7.0f MB/s %6.0f MB/s %5.0f MB/s %11.2fx %11.2fx\n", op,
                  text.name.c_str(), ours, rj, nl, rj > 0 ? ours / rj : 0.0,
                  nl > 0 ? ours / nl : 0.0);
    }
  }
  for (const auto& text : Texts()) {
    std::printf("%s: %zu bytes\n", text.name.c_str(), text.json.size());
  }
  return 0;
}
