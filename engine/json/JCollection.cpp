// JCollection: path lookup and the iterative release of deep trees.
#include "engine/json/JCollection.h"

#include "engine/json/JNone.h"

namespace QPlugin::Data::Json {

JCollectionPtr JCollection::AsCollection() const {
  return std::static_pointer_cast<JCollection>(SharedThis());
}

JTokenPtr JCollection::Get(std::string_view path) const {
  JTokenPtr current = SharedThis();
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    std::string_view part =
        path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (current->Type() == JType::Object || current->Type() == JType::Array) {
      current = current->At(part);
    } else {
      return MakeToken<JNone>(std::string(part));
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return current;
}

namespace {
// Per thread: how many container destructors are running, and the outermost one's list.
// Trivially destructible, so it is usable by destructors that run at thread exit.
struct ReleaseState {
  int depth;
  std::vector<JTokenPtr>* deferred;
};
// Initial-exec: the library is linked, never loaded late, so it needs no __tls_get_addr call.
__attribute__((tls_model("initial-exec"))) thread_local ReleaseState tRelease{};
constexpr int kMaxReleaseDepth = 128;
}  // namespace

bool JCollection::ReleaseDepthExceeded() {
  return tRelease.depth >= kMaxReleaseDepth;
}

void JCollection::DeferRelease(JTokenPtr&& t) {
  tRelease.deferred->push_back(std::move(t));
}

JCollection::ReleaseScope::ReleaseScope() : outermost_(tRelease.depth == 0) {
  ++tRelease.depth;
  if (outermost_) tRelease.deferred = &deferred_;
}

JCollection::ReleaseScope::~ReleaseScope() {
  if (outermost_) {
    // Each release here starts again at depth 1 and may defer more.
    while (!deferred_.empty()) {
      JTokenPtr t = std::move(deferred_.back());
      deferred_.pop_back();
      t.reset();
    }
    tRelease.deferred = nullptr;
  }
  --tRelease.depth;
}

}  // namespace QPlugin::Data::Json
