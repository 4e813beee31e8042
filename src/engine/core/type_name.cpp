/*
 * Demangles a type's name and strips the two prefixes in that order, so that `coloring::(anonymous
 * namespace)::Planner` becomes `Planner`.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace coloring {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free; on failure it returns null and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  for (std::string_view prefix : {"coloring::", "(anonymous namespace)::"}) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  }
  return std::string(name);
}

}  // namespace coloring
