// Reads the files of a saved drawing. None of this changes or deletes any of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "foundation/model/current_drawin_save_data_class.h"
#include "foundation/model/stamps_and_texts.h"
#include "foundation/storage/staging_area.h"
#include "platform/file_system.h"

namespace coloring {

class DrawingReader {
 public:
  // With `unwritten`, the drawing is read from that save, which is not on the disk, and not from its files.
  explicit DrawingReader(std::string basePath, std::shared_ptr<const std::vector<DrawingFile>> unwritten = {})
      : _basePath(std::move(basePath)), _unwritten(std::move(unwritten)) {}

  // Its last save could not be written yet, and is read from memory.
  bool IsUnwritten() const { return _unwritten != nullptr; }

  std::optional<Bitmap> Paint() const;
  std::optional<Bitmap> Picture() const;

  // Of an unwritten save only; the thumbnail of a drawing on disk lies in the cache.
  std::optional<Bitmap> SavedThumbnail() const;

  // The paint layer is missing or damaged, as opposed to sound or merely out of reach for the moment.
  bool IsPaintLost() const;

  // Empty when there is no list, which older drawings without stamps or texts may lack; nothing when there is one that
  // cannot be read whole.
  std::optional<std::vector<StampSaveObject>> Stamps() const;
  std::optional<std::vector<TextSaveObject>> Texts() const;

  // Nothing unless it fits a drawing of that size.
  std::optional<CurrentDrawinSaveDataClass> ColorIds(glm::ivec2 drawingSize) const;

 private:
  std::optional<Bytes> Read(std::string_view suffix) const;
  // Tells a missing file, as no_such_file_or_directory, from one that is there but cannot be read.
  FileResult<Bytes> ReadOrTellWhy(std::string_view suffix) const;
  std::optional<Bitmap> ReadPicture(std::string_view suffix) const;
  template <class Record>
  std::optional<std::vector<Record>> ReadList(std::string_view suffix,
                                              std::optional<std::vector<Record>> (*parse)(std::string_view)) const;

  std::string _basePath;
  std::shared_ptr<const std::vector<DrawingFile>> _unwritten;
};

// From the content of a raw-texture, JPEG or PNG file. For any thread.
std::optional<Bitmap> DecodePicture(ByteView file, std::optional<TextureFormat> formatOfAnImage = {});

}  // namespace coloring
