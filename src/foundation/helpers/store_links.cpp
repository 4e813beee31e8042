/*
 * Splits a package id at its dots and tests each name, and builds a market link only from an id
 * that passes.
 */
#include "foundation/helpers/store_links.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/helpers/strings.h"
#include "foundation/settings/settings_theme.h"

namespace coloring {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsName(std::string_view name) {
  return !name.empty() && IsLetter(name.front()) &&
         std::ranges::all_of(name, [](char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace

bool IsPackageId(std::string_view text) {
  const std::vector<std::string> names = Split(text, '.');
  // Split keeps empty fields, so "com..app" or a trailing dot yields an empty name and fails.
  return names.size() >= 2 && std::ranges::all_of(names, IsName);
}

std::optional<std::string> StoreLink(std::string_view packageId, std::string_view source) {
  if (!IsPackageId(packageId)) return std::nullopt;
  // %3D is an encoded equals sign, which keeps utm_source and its value together inside the
  // referrer parameter.
  return fmt::format("market://details?id={}&referrer=utm_source%3D{}{}", packageId, source,
                     SettingsTheme::PackageName());
}

}  // namespace coloring
