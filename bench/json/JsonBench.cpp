// Reading and writing speed of our JSON model against RapidJSON (DOM), nlohmann/json and
// simdjson (DOM, the ceiling: a read-only document in one reused buffer) on the same three
// texts. Prints Google Benchmark's table, then MB/s per library and our ratio to each peer.
// A measurement, not a test: nothing here passes or fails.
//
// The summary comes from a second, interleaved pass: round after round, every library reads and
// writes every text in turn, and the fastest round of each counts (MB/s of the input text, for
// writing too, so every library is measured on the same work). On a shared, loaded machine the
// interleaving gives every library the same conditions and the minimum is far steadier than the
// mean.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/json/BenchTexts.h"
#include "engine/json/Json.h"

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

const char* const kLibs[] = {"ours", "rapidjson", "nlohmann", "simdjson"};
constexpr int kLibCount = 4;

// simdjson's document lives in its parser, which is made once and reused, as it is meant to be.
simdjson::dom::parser& SimdParser() {
  static simdjson::dom::parser parser;
  return parser;
}

// Fastest iteration seen per benchmark name, in seconds.
std::map<std::string, double>& Fastest() {
  static std::map<std::string, double> fastest;
  return fastest;
}

class IterationTimer {
 public:
  explicit IterationTimer(const std::string& name) : name_(name) {}
  void Start() {
    total_ = 0;
    Resume();
  }
  void Resume() { start_ = std::chrono::steady_clock::now(); }
  void Pause() {
    total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  void Stop() {
    Pause();
    auto [it, inserted] = Fastest().try_emplace(name_, total_);
    if (!inserted) it->second = std::min(it->second, total_);
  }

 private:
  std::string name_;
  std::chrono::steady_clock::time_point start_;
  double total_ = 0;
};

void Parse(benchmark::State& state, const Text* text, int lib) {
  const std::string& json = text->json;
  IterationTimer timer("parse/" + text->name + "/" + kLibs[lib]);
  for (auto _ : state) {
    timer.Start();
    if (lib == 0) {
      JTokenPtr root = JToken::Parse(json);
      benchmark::DoNotOptimize(root.get());
    } else if (lib == 1) {
      rapidjson::Document d;
      d.Parse(json.data(), json.size());
      benchmark::DoNotOptimize(d.HasParseError());
    } else if (lib == 2) {
      nlohmann::json j = nlohmann::json::parse(json);
      benchmark::DoNotOptimize(j.is_object());
    } else {
      simdjson::dom::element doc = SimdParser().parse(json);
      benchmark::DoNotOptimize(doc.is_object());
    }
    timer.Stop();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void Write(benchmark::State& state, const Text* text, int lib) {
  JTokenPtr ours = JToken::Parse(text->json);
  rapidjson::Document rj;
  rj.Parse(text->json.data(), text->json.size());
  nlohmann::json nl = nlohmann::json::parse(text->json);
  IterationTimer timer("write/" + text->name + "/" + kLibs[lib]);
  for (auto _ : state) {
    timer.Start();
    if (lib == 0) {
      std::string s = ours->ToString();
      benchmark::DoNotOptimize(s.data());
    } else if (lib == 1) {
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      rj.Accept(writer);
      benchmark::DoNotOptimize(buffer.GetString());
    } else if (lib == 2) {
      std::string s = nl.dump();
      benchmark::DoNotOptimize(s.data());
    } else {
      // The parser holds one document: read it again each round (outside the timing).
      timer.Pause();
      simdjson::dom::element doc = SimdParser().parse(text->json);
      timer.Resume();
      std::string s = simdjson::minify(doc);
      benchmark::DoNotOptimize(s.data());
    }
    timer.Stop();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->json.size()));
}

// One timed parse and one timed write of a text by one library.
void RunOnce(const Text& text, int lib) {
  const std::string& json = text.json;
  IterationTimer parse("parse/" + text.name + "/" + kLibs[lib]);
  IterationTimer write("write/" + text.name + "/" + kLibs[lib]);
  if (lib == 0) {
    parse.Start();
    JTokenPtr root = JToken::Parse(json);
    parse.Pause();
    write.Start();
    std::string s = root->ToString();
    write.Stop();
    benchmark::DoNotOptimize(s.data());
    parse.Resume();
    root.reset();
    parse.Stop();
  } else if (lib == 1) {
    auto d = std::make_unique<rapidjson::Document>();
    parse.Start();
    d->Parse(json.data(), json.size());
    parse.Pause();
    write.Start();
    {
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      d->Accept(writer);
      benchmark::DoNotOptimize(buffer.GetString());
    }
    write.Stop();
    // The document's release belongs to reading it, as it does for ours above.
    parse.Resume();
    d.reset();
    parse.Stop();
  } else if (lib == 3) {
    parse.Start();
    simdjson::dom::element doc = SimdParser().parse(json);
    parse.Stop();
    write.Start();
    std::string s = simdjson::minify(doc);
    write.Stop();
    benchmark::DoNotOptimize(s.data());
  } else {
    parse.Start();
    auto j = std::make_unique<nlohmann::json>(nlohmann::json::parse(json));
    parse.Pause();
    write.Start();
    std::string s = j->dump();
    write.Stop();
    benchmark::DoNotOptimize(s.data());
    parse.Resume();
    j.reset();
    parse.Stop();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto& text : Texts()) {
    for (int lib = 0; lib < kLibCount; ++lib) {
      benchmark::RegisterBenchmark(("parse/" + text.name + "/" + kLibs[lib]).c_str(), Parse, &text,
                                   lib)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(3);
    }
    for (int lib = 0; lib < kLibCount; ++lib) {
      benchmark::RegisterBenchmark(("write/" + text.name + "/" + kLibs[lib]).c_str(), Write, &text,
                                   lib)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(3);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // The interleaved pass behind the summary.
  Fastest().clear();
  for (int round = 0; round < 60; ++round) {
    for (const auto& text : Texts()) {
      for (int lib = 0; lib < kLibCount; ++lib) {
        RunOnce(text, lib);
      }
    }
  }

  std::printf("\n%-6s %-16s %9s %11s %10s %10s %11s %11s %11s\n", "op", "text", "ours", "rapidjson",
              "nlohmann", "simdjson", "ours/rapid", "ours/nlohm", "ours/simd");
  for (const char* op : {"parse", "write"}) {
    for (const auto& text : Texts()) {
      std::string base = std::string(op) + "/" + text.name + "/";
      auto rate = [&](const char* lib) {
        auto it = Fastest().find(base + lib);
        return it == Fastest().end() ? 0.0 : text.json.size() / it->second / 1e6;
      };
      double ours = rate("ours"), rj = rate("rapidjson"), nl = rate("nlohmann"),
             sj = rate("simdjson");
      if (ours == 0) continue;
      auto ratio = [&](double peer) { return peer > 0 ? ours / peer : 0.0; };
      std::printf(
          "%-6s %-16s %4.0f MB/s %6.0f MB/s %5.0f MB/s %5.0f MB/s %10.2fx %10.2fx %10.2fx\n", op,
          text.name.c_str(), ours, rj, nl, sj, ratio(rj), ratio(nl), ratio(sj));
    }
  }
  for (const auto& text : Texts()) {
    std::printf("%s: %zu bytes\n", text.name.c_str(), text.json.size());
  }
  return 0;
}
