#include "foundation/io/nrbf/stream.h"
#include "foundation/model/current_drawin_save_data_class.h"
#include "fuzz.h"

using namespace coloring;

// In a map that fits its drawing every cell has a colour, and the map survives being written again.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CurrentDrawinSaveDataClass map;
  try {
    map = CurrentDrawinSaveDataClass::FromRecord(nrbf::Read({data, size}));
  } catch (const CorruptData&) {
    return 0;
  }
  const ColorIdGrid& grid = map.EyeDropperColorIdsPerPixel;
  if (grid.IsEmpty() || !map.Fits(grid.Size() * ColorIdGrid::kCellSize)) return 0;

  for (int x = 0; x < grid.Size().x; ++x) {
    for (int y = 0; y < grid.Size().y; ++y) Require(grid[{x, y}] < map.EyeDropperColorsOnID.size());
  }
  Require(CurrentDrawinSaveDataClass::FromRecord(nrbf::Read(nrbf::Write(map.ToRecord()))) == map);
  return 0;
}
