/*
 * Turns a colour into a named record of four floats and back; both directions must agree on the
 * class name and the field names.
 */
#include "foundation/helpers/serializable_color.h"

#include "foundation/io/nrbf/value.h"

namespace coloring {

nrbf::Value SerializableColor::ToRecord() const {
  return nrbf::Record{kClassName, nrbf::kAppLibrary, {{"r", r}, {"g", g}, {"b", b}, {"a", a}}};
}

SerializableColor SerializableColor::FromRecord(const nrbf::Value& value) {
  const nrbf::Record& record = value.AsRecord(kClassName);
  return {record["r"].As<float>(), record["g"].As<float>(), record["b"].As<float>(), record["a"].As<float>()};
}

}  // namespace coloring
