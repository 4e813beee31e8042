// A class's name as a person would write it, for logs and tools.
#pragma once

#include <string>
#include <typeinfo>

namespace coloring {

std::string TypeName(const std::type_info& type);

}  // namespace coloring
