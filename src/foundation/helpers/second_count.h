// The unit in which promotions and ads are spaced.
#pragma once

#include "foundation/helpers/date_time.h"

namespace coloring {

// Whole seconds from 2015-01-01 00:00 local time to now.
inline int SecondCount() { return static_cast<int>((DateTime::Now() - DateTime(2015, 1, 1)).TotalSeconds()); }

}  // namespace coloring
