// Reads the files of a saved drawing. None of this changes or deletes any of them.
#pragma once

#include <optional>
#include <string>

#include "engine/gfx/bitmap.h"
#include "foundation/model/current_drawin_save_data_class.h"
#include "foundation/model/stamps_and_texts.h"

namespace coloring {

class DrawingReader {
 public:
  explicit DrawingReader(std::string basePath) : _basePath(std::move(basePath)) {}

  std::optional<Bitmap> Paint() const;
  std::optional<Bitmap> Picture() const;

  // The paint layer is missing or damaged, as opposed to sound or merely out of reach for the moment.
  bool IsPaintLost() const;

  // Empty when the list cannot be read.
  std::vector<StampSaveObject> Stamps() const;
  std::vector<TextSaveObject> Texts() const;

  // Nothing unless it fits a drawing of that size.
  std::optional<CurrentDrawinSaveDataClass> ColorIds(glm::ivec2 drawingSize) const;

 private:
  std::string _basePath;
};

// From the content of a raw-texture, JPEG or PNG file. For any thread.
std::optional<Bitmap> DecodePicture(ByteView file, std::optional<TextureFormat> formatOfAnImage = {});

}  // namespace coloring
