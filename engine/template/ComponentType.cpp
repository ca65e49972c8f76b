// Component types: field and method lookup (with bases) and checked calls.
#include "engine/template/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/template/ComponentRegistry.h"

namespace engine {

// Looks up the fields and methods of a component type by name and calls methods with arguments
// checked at run time. Lookups try a type's own entries first and then follow its base types
// through the ComponentRegistry, so an own entry hides a base's entry of the same name. Call
// builds on the method lookup, compares the argument types with the parameters, and puts readable
// type names in the message when they don't fit.
std::string ArgTypeName(std::type_index type) {
  if (type == typeid(int)) return "int";
  if (type == typeid(long long) || type == typeid(long)) return "long";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(bool)) return "bool";
  if (type == typeid(std::string)) return "string";
  if (type == typeid(const char*)) return "const char*";
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so it has to be released with free and not with
  // delete.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string MethodInfo::Signature() const {
  std::string s = "(";
  for (size_t i = 0; i < params.size(); ++i) s += (i ? ", " : "") + ArgTypeName(params[i]);
  return s + ")";
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
  if (const FieldInfo* own = FindFieldOwn(name)) return own;
  // Depth first: everything the first base inherits is tried before the second base. A base the
  // registry doesn't know is skipped.
  for (auto base : bases_)
    if (const ComponentType* b = ComponentRegistry::Instance().Find(base))
      if (const FieldInfo* f = b->FindField(name)) return f;
  return nullptr;
}

// The pointers lead into the types' own field vectors, so a later AddField on one of those types
// can invalidate them.
std::vector<const FieldInfo*> ComponentType::AllFields() const {
  std::vector<const FieldInfo*> out;
  for (auto& f : fields_) out.push_back(&f);
  for (auto base : bases_)
    if (const ComponentType* b = ComponentRegistry::Instance().Find(base))
      for (const FieldInfo* f : b->AllFields())
        if (!FindFieldOwn(f->name)) out.push_back(f);
  return out;
}

const FieldInfo* ComponentType::FindFieldOwn(std::string_view name) const {
  for (auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

// Only the name is compared, so methods can't be overloaded: the first entry with the name wins.
const MethodInfo* ComponentType::FindMethod(std::string_view name) const {
  for (auto& m : methods_)
    if (m.name == name) return &m;
  for (auto base : bases_)
    if (const ComponentType* b = ComponentRegistry::Instance().Find(base))
      if (const MethodInfo* m = b->FindMethod(name)) return m;
  return nullptr;
}

bool ComponentType::Call(Component& target, std::string_view name, std::span<const std::any> args,
                         std::string* error, std::any* result) const {
  const MethodInfo* m = FindMethod(name);
  if (!m) {
    if (error) *error = "'" + name_ + "' has no method '" + std::string(name) + "'";
    return false;
  }
  std::vector<std::any> converted;
  bool mismatch = args.size() != m->params.size();
  for (size_t i = 0; !mismatch && i < args.size(); ++i) {
    // An empty any counts as void here, so it doesn't match an ordinary parameter type.
    std::type_index got =
        args[i].has_value() ? std::type_index(args[i].type()) : std::type_index(typeid(void));
    if (got == m->params[i]) continue;
    if (got == typeid(const char*) && m->params[i] == typeid(std::string)) {
      // The arguments are copied only when the first const char* needs converting. For (int, const
      // char*) against (int, string), the int is copied along and slot 1 is then replaced.
      if (converted.empty()) converted.assign(args.begin(), args.end());
      const char* s = std::any_cast<const char*>(args[i]);
      // Building a std::string from a null pointer is undefined, so null becomes an empty string.
      converted[i] = std::string(s ? s : "");
      continue;
    }
    mismatch = true;
  }
  if (mismatch) {
    if (error) {
      std::string given = "(";
      for (size_t i = 0; i < args.size(); ++i)
        given += (i ? ", " : "") +
                 (args[i].has_value() ? ArgTypeName(args[i].type()) : std::string("nothing"));
      *error = m->name + " of '" + name_ + "' takes " + m->Signature() + " but was called with " +
               given + ")";
    }
    return false;
  }
  // An empty `converted` means nothing was replaced, and the caller's arguments go through
  // uncopied.
  std::any returned = converted.empty() ? m->invoke(target, args) : m->invoke(target, converted);
  if (result) *result = std::move(returned);
  return true;
}

}  // namespace engine
