/*
 * Reads the parts of one drawing, either from the files at its base path or, if the reader holds a
 * set of files still unwritten, from that set. ReadOrTellWhy chooses the source for every part,
 * and the other methods decode what it returns. A part that cannot be had comes back as nothing,
 * but a list whose file is missing comes back empty.
 */
#include "foundation/storage/drawing_reader.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/gfx/image_codec.h"
#include "foundation/io/compressor.h"
#include "foundation/io/corrupt_data.h"
#include "foundation/io/corvell_io.h"
#include "foundation/io/nrbf/stream.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/record_lists.h"

namespace coloring {
namespace {

using namespace drawing_files;

}  // namespace

// Drops the reason, so a missing file and an unreadable one look alike; where that matters, ask
// ReadOrTellWhy.
std::optional<Bytes> DrawingReader::Read(std::string_view suffix) const {
  auto [file, error] = ReadOrTellWhy(suffix);
  return error ? std::nullopt : std::optional(std::move(file));
}

FileResult<Bytes> DrawingReader::ReadOrTellWhy(std::string_view suffix) const {
  if (!_unwritten) return CorvellIO::ReadBytesOrTellWhy(_basePath + std::string(suffix));
  const auto file = std::ranges::find(*_unwritten, suffix, &DrawingFile::suffix);
  // The error that ReadList looks for, so a list left out of the set reads as empty.
  if (file == _unwritten->end()) return {.error = make_error_code(std::errc::no_such_file_or_directory)};
  return {file->content};
}

std::optional<Bitmap> DrawingReader::ReadPicture(std::string_view suffix) const {
  const std::optional<Bytes> file = Read(suffix);
  return file ? DecodePicture(*file, TextureFormat::RGB24) : std::nullopt;
}

// A missing file means that there are no such records. One that fails to read or parse gives
// nothing instead, so that a caller can tell "none" from "unknown".
template <class Record>
std::optional<std::vector<Record>> DrawingReader::ReadList(
    std::string_view suffix, std::optional<std::vector<Record>> (*parse)(std::string_view)) const {
  const auto [xml, error] = ReadOrTellWhy(suffix);
  if (error == std::errc::no_such_file_or_directory) return std::vector<Record>{};
  std::optional<std::vector<Record>> records = error ? std::nullopt : parse(AsText(xml));
  if (!records) Log::Warning("SaveLoad: the list {}{} cannot be read whole", _basePath, suffix);
  return records;
}

std::optional<Bitmap> DrawingReader::Paint() const {
  // The raw file gets its turn also when the PNG is there but does not decode.
  if (std::optional<Bitmap> paint = ReadPicture(kPaintPng)) return paint;
  return ReadPicture(kPaintRaw);
}

std::optional<Bitmap> DrawingReader::Picture() const {
  for (const char* extension : kImageExtensions) {
    if (std::optional<Bitmap> picture = ReadPicture(std::string(kPicture) + extension)) return picture;
  }
  return std::nullopt;
}

std::optional<Bitmap> DrawingReader::SavedThumbnail() const {
  // Once written, this thumbnail lies in the cache and not at the base path, where Read would
  // look, so only an unwritten drawing yields one here.
  const std::optional<Bytes> file = _unwritten ? Read(kSavedThumbnailRaw) : std::nullopt;
  return file ? DecodePicture(*file) : std::nullopt;
}

// True when both paint files are missing or do not decode. Any other read error counts as not
// lost, since the paint may still be there: with the PNG missing and the raw file refused, the
// answer is false.
bool DrawingReader::IsPaintLost() const {
  if (_unwritten) return !Paint();
  return std::ranges::all_of(std::array{kPaintPng, kPaintRaw}, [&](const char* suffix) {
    const auto [file, error] = ReadOrTellWhy(suffix);
    return error ? error == std::errc::no_such_file_or_directory : !DecodePicture(file);
  });
}

std::optional<std::vector<StampSaveObject>> DrawingReader::Stamps() const { return ReadList(kStamps, &StampsFromXml); }

std::optional<std::vector<TextSaveObject>> DrawingReader::Texts() const { return ReadList(kTexts, &TextsFromXml); }

std::optional<CurrentDrawinSaveDataClass> DrawingReader::ColorIds(glm::ivec2 drawingSize) const {
  const std::string path = _basePath + kColorIds;
  try {
    const std::optional<Bytes> file = Read(kColorIds);
    // A missing map is no cause for a warning, unlike one that is broken or of the wrong size.
    if (!file) return std::nullopt;
    auto map = CurrentDrawinSaveDataClass::FromRecord(nrbf::Read(Decompress(*file)));
    if (map.Fits(drawingSize)) return map;
    Log::Warning("SaveLoad: {} does not fit its drawing", path);
  } catch (const std::exception& failure) {
    Log::Warning("SaveLoad: {}: {}", path, failure.what());
  }
  return std::nullopt;
}

std::optional<Bitmap> DecodePicture(ByteView file, std::optional<TextureFormat> formatOfAnImage) {
  // The content decides, not the extension: what ImageSize does not recognise is read as a raw
  // texture. The wanted format is passed on for images only.
  if (ImageSize(file)) return DecodeImage(file, formatOfAnImage);
  try {
    return RawTexture::FromFile(file).ToBitmap();
  } catch (const CorruptData&) {
    return std::nullopt;
  }
}

}  // namespace coloring
