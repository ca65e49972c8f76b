// Page templates can arrive in downloaded bundles: any text must give a prototype or a logged
// error, and whatever prepares must instantiate and be destroyed without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/template/TemplateLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  static engine::World world;  // one world for every input: its objects are destroyed each run
  engine::TemplateLibrary library(world);
  auto prototype =
      library.PrepareText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (prototype) {
    if (engine::Object* instance = library.Instantiate(*prototype)) world.Destroy(instance);
  }
  world.RunFrame(0.016);
  return 0;
}
