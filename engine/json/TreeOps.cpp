// Iterative deep copy and deep merge of token trees.
#include "engine/json/TreeOps.h"

#include "engine/json/JArray.h"
#include "engine/json/JObject.h"

namespace QPlugin::Data::Json::TreeOps {

// Below kCheckDepth nothing is recorded, so Leave must be given the same depth as the matching
// Enter. For A holding B holding A with A as the root, B is recorded at level 256, A at 257, and B
// again at 258 throws.
void LoopGuard::Enter(const void* container, size_t depth) {
  if (depth < kCheckDepth) return;
  if (!open_.insert(container).second) {
    throw JsonException("Self referencing loop detected");
  }
}

namespace {

bool IsContainer(const JToken& t) {
  return t.Form() == JForm::Object || t.Form() == JForm::Array;
}

// Expects a container: any form other than Object is cast to JArray. Reserving the source's size
// up front spares the copy from regrowing while it is filled.
JTokenPtr EmptyLike(const JToken& t) {
  if (t.Form() == JForm::Object) {
    auto o = MakeToken<JObject>();
    o->Reserve(static_cast<const JObject&>(t).Members().size());
    return o;
  }
  auto a = MakeToken<JArray>();
  a->Reserve(static_cast<const JArray&>(t).List().size());
  return a;
}

}  // namespace

JTokenPtr CopyTree(const JToken& root) {
  if (!IsContainer(root)) return root.Copy();
  struct Frame {
    const JCollection* src;
    JCollection* dst;
    size_t next;
  };
  // Each new container is linked into its parent before its own children are copied, so out owns
  // the whole partial copy and releases it if the guard throws.
  JTokenPtr out = EmptyLike(root);
  std::vector<Frame> stack;
  stack.push_back(
      {static_cast<const JCollection*>(&root), static_cast<JCollection*>(out.get()), 0});
  LoopGuard guard;
  guard.Enter(&root, 1);
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next >= f.src->Size()) {
      guard.Leave(f.src, stack.size());
      stack.pop_back();
      continue;
    }
    // Advance before any push: push_back may move the frames, after which f dangles.
    size_t i = f.next++;
    // Inline values are copied as they are, without making a token for them.
    const JSlot& slot = f.src->SlotAt(i);
    const JToken* child = slot.TokenIfAny();
    bool container = child && IsContainer(*child);
    JSlot c;
    JCollection* childDst = nullptr;
    if (container) {
      JTokenPtr made = EmptyLike(*child);
      childDst = static_cast<JCollection*>(made.get());
      c = JSlot(std::move(made));
    } else if (slot == nullptr) {
      c = JSlot(MakeToken<JNull>());
    } else {
      c = slot.CopyValue();
    }
    if (f.src->Form() == JForm::Object) {
      const auto& key = static_cast<const JObject*>(f.src)->Members()[i].key;
      static_cast<JObject*>(f.dst)->SetParsed(key.view(), std::move(c));
    } else {
      static_cast<JArray*>(f.dst)->AddParsed(std::move(c));
    }
    if (container) {
      // The child's level is the stack size after the push, which is what Leave sees when that
      // frame is popped. A container reached twice through siblings is therefore copied twice, not
      // reported as a loop.
      guard.Enter(child, stack.size() + 1);
      stack.push_back({static_cast<const JCollection*>(child), childDst, 0});
    }
  }
  return out;
}

namespace {

struct MergeFrame {
  JTokenPtr target;  // held so replacing members cannot free what is being merged
  JTokenPtr other;
  size_t next;
  size_t limit;  // other's size when the frame began: members added meanwhile are not walked
};

// Decides for one pair (existing, incoming): merge deeper (pushes a frame) or not.
bool PushIfMergeable(std::vector<MergeFrame>& stack, const JTokenPtr& existing,
                     const JTokenPtr& incoming) {
  if (!existing || !incoming) return false;
  JForm a = existing->Form();
  JForm b = incoming->Form();
  if (a != b || (a != JForm::Object && a != JForm::Array)) return false;
  // The same container on both sides already holds the result. Returning true without a frame
  // keeps the caller from replacing it with a copy.
  if (existing.get() != incoming.get()) {
    stack.push_back({existing, incoming, 0, static_cast<const JCollection&>(*incoming).Size()});
  }
  return true;
}

// Containers of the same form merge deeper; any other pair is overwritten by a copy of the
// incoming token. {"a":{"x":1},"b":2} merged with {"a":{"y":3},"b":[4]} gives
// {"a":{"x":1,"y":3},"b":[4]}.
void RunMerge(std::vector<MergeFrame>& stack) {
  while (!stack.empty()) {
    MergeFrame& f = stack.back();
    const auto& src = static_cast<const JCollection&>(*f.other);
    // The source may itself lie inside the tree being changed, so its size is read again each
    // round: with a limit of 3, growth to 5 still stops at 3, and shrinking to 2 stops at 2.
    size_t limit = std::min(f.limit, src.Size());
    if (f.next >= limit) {
      stack.pop_back();
      continue;
    }
    size_t i = f.next++;
    JTokenPtr incoming = src.TokenAt(i);
    JTokenPtr target = f.target;  // f may move when a frame is pushed
    if (target->Form() == JForm::Object) {
      auto& dst = static_cast<JObject&>(*target);
      std::string key = static_cast<const JObject&>(src).Members()[i].key.str();
      JToken* found = dst.Find(key);
      JTokenPtr existing = found ? found->SharedThis() : JTokenPtr();
      if (!PushIfMergeable(stack, existing, incoming)) dst.Set(key, CopyTree(*incoming));
    } else {
      auto& dst = static_cast<JArray&>(*target);
      // Arrays merge by position, not by appending: [1,2,3] with [9,8] becomes [9,8,3], and [1]
      // with [9,8] becomes [9,8].
      if (i < dst.List().size()) {
        JTokenPtr existing = dst.List()[i].Ref();
        if (!PushIfMergeable(stack, existing, incoming)) {
          dst.Set(static_cast<int>(i), CopyTree(*incoming));
        }
      } else {
        dst.AddParsed(CopyTree(*incoming));
      }
    }
  }
}

}  // namespace

void MergeObject(JObject& target, const JObject& other) {
  if (&target == &other) return;
  std::vector<MergeFrame> stack;
  // The root frame holds shared references to both sides, so neither can be freed while the merge
  // replaces members.
  stack.push_back({target.SharedThis(), other.SharedThis(), 0, other.Members().size()});
  RunMerge(stack);
}

void MergeArray(JArray& target, const JArray& other) {
  if (&target == &other) return;
  std::vector<MergeFrame> stack;
  stack.push_back({target.SharedThis(), other.SharedThis(), 0, other.List().size()});
  RunMerge(stack);
}

}  // namespace QPlugin::Data::Json::TreeOps
