// What the scripted player tells of the running app.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/geometry.h"

namespace coloring {

struct Outbox;

using Json = nlohmann::ordered_json;

// [x, y, width, height], to a tenth of a pixel.
Json ToJson(const Rect& rect);

Json TreeReport();
Json StateReport(const Outbox& outbox);

}  // namespace coloring
