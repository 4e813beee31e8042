/*
 * Turns the eyedropper's colour-id map into a record for the drawing's file and back, and tells
 * whether a map suits a drawing. FromRecord copies what the record holds without comparing the
 * grid, the ids and the colours with each other; that comparison is left to Fits.
 */
#include "foundation/model/current_drawin_save_data_class.h"

#include <algorithm>
#include <cmath>

#include "foundation/io/nrbf/value.h"

namespace coloring {
namespace {

constexpr const char* kClassName = "CurrentDrawinSaveDataClass";
constexpr const char* kColorsMember = "EyeDropperColorsOnID";
constexpr const char* kIdsMember = "EyeDropperColorIdsPerPixel";

// One NaN or infinite channel makes the whole sum non-finite, so a single test covers all four.
bool IsFinite(SerializableColor color) { return std::isfinite(color.r + color.g + color.b + color.a); }

}  // namespace

bool CurrentDrawinSaveDataClass::Fits(glm::ivec2 drawingSize) const {
  const ColorIdGrid& grid = EyeDropperColorIdsPerPixel;
  // The emptiness test comes first because ranges::max needs at least one element. SizeFor rounds
  // up: a 1024 x 768 drawing needs 205 x 154 cells. Ids count from 0, so a highest id of 3 needs
  // four colours.
  return !grid.IsEmpty() && grid.Size() == ColorIdGrid::SizeFor(drawingSize) &&
         std::ranges::max(grid._ids) < EyeDropperColorsOnID.size() &&
         std::ranges::all_of(EyeDropperColorsOnID, IsFinite);
}

nrbf::Value CurrentDrawinSaveDataClass::ToRecord() const {
  std::vector<nrbf::Value> colors;
  colors.reserve(EyeDropperColorsOnID.size());
  for (const SerializableColor& color : EyeDropperColorsOnID) colors.push_back(color.ToRecord());

  const ColorIdGrid& grid = EyeDropperColorIdsPerPixel;
  return nrbf::Record{
      kClassName,
      nrbf::kAppLibrary,
      {{kColorsMember, nrbf::MakeList(SerializableColor::kClassName, nrbf::kAppLibrary, std::move(colors))},
       {kIdsMember, nrbf::PrimitiveArray{nrbf::PrimitiveType::Byte, {grid._size.x, grid._size.y}, grid._ids}}}};
}

CurrentDrawinSaveDataClass CurrentDrawinSaveDataClass::FromRecord(const nrbf::Value& value) {
  const nrbf::Record& record = value.AsRecord(kClassName);
  CurrentDrawinSaveDataClass map;
  for (const nrbf::Value& color : record[kColorsMember].AsList()) {
    map.EyeDropperColorsOnID.push_back(SerializableColor::FromRecord(color));
  }
  const nrbf::PrimitiveArray& ids = record[kIdsMember].AsArray(nrbf::PrimitiveType::Byte, 2);
  // The first length is the number of columns, as ToRecord writes it. Swapping the two would make
  // Index find the wrong cells in any grid that is not square.
  map.EyeDropperColorIdsPerPixel._size = {ids.lengths[0], ids.lengths[1]};
  map.EyeDropperColorIdsPerPixel._ids = ids.data;
  return map;
}

}  // namespace coloring
