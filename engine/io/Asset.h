// One loaded resource: the bytes of a file found by logical path in the built-in resources or
// in an asset bundle, with its kind and where it came from. Decoding (pictures, sounds, JSON)
// is for the layers above; this is only the data. Shared and immutable once made.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/ResourceKind.h"

namespace engine {

class Asset {
 public:
  Asset(std::string name, ResourceKind kind, std::string location, std::string bytes,
        std::shared_ptr<const bool> destroyed = {})
      : name_(std::move(name)),
        kind_(kind),
        location_(std::move(location)),
        bytes_(std::move(bytes)),
        destroyed_(std::move(destroyed)) {}

  // A resource's logical path ("UI/WinDialog"), or a bundle asset's entry path
  // ("UI/WinDialog.tmpl.json").
  const std::string& Name() const { return name_; }
  // The kind of the file that was found (never Any).
  ResourceKind Kind() const { return kind_; }
  // The resolved file: a path below the resources folder, or "<bundle>!<entry>" for an asset
  // of a bundle.
  const std::string& Location() const { return location_; }
  std::string_view Text() const { return bytes_; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
  }
  size_t Size() const { return bytes_.size(); }
  // True once the bundle it came from was unloaded without keeping its assets.
  bool Destroyed() const { return destroyed_ && *destroyed_; }

 private:
  std::string name_;
  ResourceKind kind_;
  std::string location_;
  std::string bytes_;
  std::shared_ptr<const bool> destroyed_;
};

using AssetPtr = std::shared_ptr<const Asset>;

}  // namespace engine
