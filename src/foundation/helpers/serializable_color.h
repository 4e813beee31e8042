// A colour as it is kept in a drawing's colour-id map. The class and field names are part of that file's format.
#pragma once

#include "engine/core/color.h"

namespace coloring {

namespace nrbf {
class Value;
}

struct SerializableColor {
  static constexpr const char* kClassName = "SerializableColor";

  float r = 0, g = 0, b = 0, a = 0;

  static SerializableColor GetSerializableColorFromColor(Color col) { return {col.r, col.g, col.b, col.a}; }
  static Color GetColorFromSerializableColor(SerializableColor scol) { return {scol.r, scol.g, scol.b, scol.a}; }

  nrbf::Value ToRecord() const;
  static SerializableColor FromRecord(const nrbf::Value& value);

  bool operator==(const SerializableColor&) const = default;
};

}  // namespace coloring
