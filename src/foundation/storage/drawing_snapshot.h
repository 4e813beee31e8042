// All that one save writes, taken from the canvas at one moment, so that colouring can go on while it is written.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "foundation/model/current_drawin_save_data_class.h"
#include "foundation/model/stamps_and_texts.h"
#include "foundation/storage/staging_area.h"

namespace coloring {

enum class SaveMode { Raw, Image };

struct DrawingSnapshot {
  std::string basePath;
  SaveMode mode = SaveMode::Raw;
  int compressionLevel = 0;  // Of the two renders, in raw mode.

  StampsAndTexts records;
  Bitmap paint;
  Bitmap picture;
  Bitmap thumbnail;
  CurrentDrawinSaveDataClass colorIds;  // Left out while it has no grid.
};

// The slow half of a save, for any thread. Throws for a render that is not a valid bitmap.
std::vector<DrawingFile> Encode(DrawingSnapshot snapshot);

}  // namespace coloring
