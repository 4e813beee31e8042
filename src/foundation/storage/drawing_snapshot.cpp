/*
 * Turns one captured drawing into the list of suffixes and contents that a save puts on disk,
 * touching no file itself, so a render that cannot be encoded throws before anything is replaced.
 */
#include "foundation/storage/drawing_snapshot.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/gfx/image_codec.h"
#include "foundation/io/compressor.h"
#include "foundation/io/nrbf/stream.h"
#include "foundation/io/raw_texture.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/record_lists.h"
#include "foundation/storage/thumbnail_image.h"

namespace coloring {
namespace {

constexpr int kColorIdsCompressionLevel = 1;
constexpr int kJpegQuality = 100;

Bytes ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Also when they are empty, or the lists of an earlier save would stay.
void SaveStampsAndTexts(const StampsAndTexts& records, std::vector<DrawingFile>& files) {
  files.push_back({drawing_files::kStamps, ToBytes(StampsToXml(records.stamps))});
  files.push_back({drawing_files::kTexts, ToBytes(TextsToXml(records.texts))});
}

// Rethrows after the warning, so that DrawingStore::Write ends the whole save with no files to
// keep.
Bytes EncodePaintAsPng(const Bitmap& paint) {
  try {
    return EncodePng(paint);
  } catch (const std::exception& failure) {
    Log::Warning("Error while saving _clean.png: {}", failure.what());
    throw;
  }
}

}  // namespace

std::vector<DrawingFile> Encode(DrawingSnapshot snapshot) {
  using namespace drawing_files;
  // Moves the render out of the snapshot, so each bitmap can be encoded only once.
  const auto encodeRaw = [&](Bitmap& render) {
    return RawTexture::FromBitmap(std::move(render), true).ToFile(snapshot.compressionLevel);
  };

  // Two lists, two renders and the thumbnail make five files, or six with the colour ids.
  std::vector<DrawingFile> files;
  SaveStampsAndTexts(snapshot.records, files);
  if (snapshot.mode == SaveMode::Raw) {
    files.push_back({kPaintRaw, encodeRaw(snapshot.paint)});
    files.push_back({kPictureRaw, encodeRaw(snapshot.picture)});
  } else {
    // PNG is lossless, which suits the layer that is painted on; JPEG loses some detail even at
    // quality 100.
    files.push_back({kPaintPng, EncodePaintAsPng(snapshot.paint)});
    files.push_back({kPictureJpg, EncodeJpeg(snapshot.picture, kJpegQuality)});
  }
  files.push_back({kSavedThumbnailRaw, EncodeThumbnail(std::move(snapshot.thumbnail))});
  // Unlike an empty stamp or text list, an empty grid adds no entry, so users of the result must
  // cope without one.
  if (!snapshot.colorIds.EyeDropperColorIdsPerPixel.IsEmpty()) {
    files.push_back({kColorIds, Compress(nrbf::Write(snapshot.colorIds.ToRecord()), kColorIdsCompressionLevel)});
  }
  return files;
}

}  // namespace coloring
