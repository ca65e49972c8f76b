// JCollection: path lookup and the iterative release of deep trees.
#include "foundation/json/JCollection.h"

#include "foundation/json/JNone.h"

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
      return std::make_shared<JNone>(std::string(part));
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return current;
}

void JCollection::ReleaseDeep(std::vector<JTokenPtr>& pending) {
  while (!pending.empty()) {
    JTokenPtr t = std::move(pending.back());
    pending.pop_back();
    // Only containers reach here, and only ones nobody else holds.
    static_cast<JCollection*>(t.get())->ReleaseChildren(pending);
    // t dies here with no container children left, so its destructor does not recurse.
  }
}

}  // namespace QPlugin::Data::Json
