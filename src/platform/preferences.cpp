/*
 * Reads typed values through the store's one Read, and falls back to whenAbsent.
 */
#include "platform/preferences.h"

namespace coloring {
namespace {

template <class T>
T ValueOr(const std::optional<Preferences::Value>& value, T whenAbsent) {
  // Nothing is converted: a stored int 3, asked for as a float, gives whenAbsent.
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : whenAbsent;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int whenAbsent) const { return ValueOr(Read(key), whenAbsent); }

float Preferences::GetFloat(std::string_view key, float whenAbsent) const { return ValueOr(Read(key), whenAbsent); }

std::string Preferences::GetString(std::string_view key, std::string_view whenAbsent) const {
  return ValueOr(Read(key), std::string(whenAbsent));
}

}  // namespace coloring
