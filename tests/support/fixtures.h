// The sample files in tests/fixtures/.
#pragma once

#include <string_view>

#include "engine/core/bytes.h"

namespace coloring {

// Throws if there is no such file.
Bytes ReadFixture(std::string_view name);

}  // namespace coloring
