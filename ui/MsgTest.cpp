/*
 * Turns each page-stack and pool call into one info log line. Only OnUIShow has more to do: it
 * runs every argument through ArgText, which tries the held type against a fixed list.
 */
#include "ui/MsgTest.h"

#include <charconv>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"

namespace QUI {
namespace {

const char* Flag(bool b) {
  return b ? "True" : "False";
}

template <typename F>
std::string Shortest(F f) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, r.ptr);
}

}  // namespace

// The pointer form of any_cast gives null unless the held type is exactly the one asked for, so
// nothing is converted: a short, or a pointer to a derived component, falls through to the last
// line.
std::string MsgTest::ArgText(const std::any& v) {
  if (!v.has_value()) return "";
  if (auto* s = std::any_cast<std::string>(&v)) return *s;
  if (auto* s = std::any_cast<const char*>(&v)) return *s ? *s : "";
  if (auto* b = std::any_cast<bool>(&v)) return Flag(*b);
  if (auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
  if (auto* i = std::any_cast<long>(&v)) return std::to_string(*i);
  if (auto* i = std::any_cast<long long>(&v)) return std::to_string(*i);
  if (auto* i = std::any_cast<unsigned>(&v)) return std::to_string(*i);
  if (auto* f = std::any_cast<float>(&v)) return Shortest(*f);
  if (auto* d = std::any_cast<double>(&v)) return Shortest(*d);
  if (auto* o = std::any_cast<engine::Object*>(&v)) return *o ? (*o)->name() : "null";
  if (auto* r = std::any_cast<engine::Ref<engine::Object>>(&v)) return *r ? (*r)->name() : "null";
  if (auto* c = std::any_cast<engine::Component*>(&v)) return *c ? (*c)->name() : "null";
  // The text of type().name() depends on the compiler, so it is fit for reading in a log, not for
  // comparing.
  return v.type().name();
}

void MsgTest::OnUIShow(const UIArgs& args) {
  std::string line = name() + " OnUIShow : ";
  // No separator is added: the arguments 1 and "a" come out as "1a".
  for (const auto& a : args) line += ArgText(a);
  engine::LogInfo(line);
}

void MsgTest::OnUIClose() {
  engine::LogInfo(name() + " OnUIClose");
}

void MsgTest::OnUIPause(bool cover) {
  engine::LogInfo(name() + " OnUIPause " + Flag(cover));
}

void MsgTest::OnUIResume(bool fromCover) {
  engine::LogInfo(name() + " OnUIResume" + Flag(fromCover));
}

void MsgTest::OnUISpawned() {
  engine::LogInfo(name() + " OnUISpawned");
}

void MsgTest::OnUIDespawn() {
  engine::LogInfo(name() + " OnUIDespawn");
}

}  // namespace QUI

ENGINE_COMPONENT(QUI::MsgTest, "MsgTest");
