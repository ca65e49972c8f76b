// The few runtime objects the desktop device makes for the game: boxed values and the hash
// map of event reports. Each reads back as text for the device's record.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "client/bridge/JavaObject.h"

namespace GameClient {

class DesktopObject : public Bridge::JavaObject {
 public:
  virtual std::string Text() const = 0;
};

// java.lang.String, Integer, Boolean, Double and org.json.JSONArray, built from a text.
class DesktopBox : public DesktopObject {
 public:
  DesktopBox(std::string className, std::string text)
      : className_(std::move(className)), text_(std::move(text)) {}
  std::string ClassName() const override { return className_; }
  Bridge::JavaValue Call(std::string_view method, const Bridge::JavaArgs& args) override;
  std::string Text() const override { return text_; }

 private:
  std::string className_;
  std::string text_;
};

// java.util.HashMap of boxed keys and values; reads back as {key=value, ...} in key order.
class DesktopHashMap : public DesktopObject {
 public:
  std::string ClassName() const override { return "java.util.HashMap"; }
  Bridge::JavaValue Call(std::string_view method, const Bridge::JavaArgs& args) override;
  std::string Text() const override;
  const std::map<std::string, std::string>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string> entries_;
};

// The readable form of an argument for the record.
std::string DeviceArgText(const Bridge::JavaValue& v);

}  // namespace GameClient
