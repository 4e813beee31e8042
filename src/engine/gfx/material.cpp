#include "engine/gfx/material.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

std::uint64_t VersionOf(const Material::Value& value) {
  const auto* texture = std::get_if<TexturePtr>(&value);
  return texture && *texture ? (*texture)->Version() : 0;
}

}  // namespace

Material& Material::Set(std::string_view name, Value value) {
  const auto [entry, isNew] = _values.try_emplace(std::string(name));
  if (!isNew && entry->second == value) return *this;
  // Taking over the count of a texture that leaves keeps Version from ever going back.
  _version += 1 + VersionOf(entry->second);
  entry->second = std::move(value);
  if (RunStorage::Exists()) Scene::Invalidate();
  return *this;
}

std::uint64_t Material::Version() const {
  std::uint64_t version = _version;
  for (const auto& [name, value] : _values) version += VersionOf(value);
  return version;
}

}  // namespace coloring
