#include "foundation/storage/drawing_reader.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/gfx/image_codec.h"
#include "foundation/io/corrupt_data.h"
#include "foundation/io/corvell_io.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/record_lists.h"
#include "platform/file_system.h"

namespace coloring {
namespace {

using namespace drawing_files;

std::optional<Bitmap> ReadPicture(const std::string& path) {
  const std::optional<Bytes> file = CorvellIO::Exists(path) ? CorvellIO::ReadBytes(path) : std::nullopt;
  return file ? DecodePicture(*file, TextureFormat::RGB24) : std::nullopt;
}

template <class Record>
std::vector<Record> ReadList(const std::string& path, std::optional<std::vector<Record>> (*parse)(std::string_view)) {
  const std::optional<std::string> xml = CorvellIO::Exists(path) ? CorvellIO::ReadText(path) : std::nullopt;
  std::optional<std::vector<Record>> records = xml ? parse(*xml) : std::nullopt;
  if (records) return std::move(*records);
  Log::Warning("SaveLoad: the list {} is missing or cannot be read", path);
  return {};
}

}  // namespace

std::optional<Bitmap> DrawingReader::Paint() const {
  if (std::optional<Bitmap> paint = ReadPicture(_basePath + kPaintPng)) return paint;
  return ReadPicture(_basePath + kPaintRaw);
}

std::optional<Bitmap> DrawingReader::Picture() const {
  for (const char* extension : kImageExtensions) {
    if (std::optional<Bitmap> picture = ReadPicture(_basePath + kPicture + extension)) return picture;
  }
  return std::nullopt;
}

bool DrawingReader::IsPaintLost() const {
  // Past the gateway, which does not tell a missing file from one that could not be read.
  FileSystem& disk = FileSystem::Get();
  return std::ranges::all_of(std::array{kPaintPng, kPaintRaw}, [&](const char* suffix) {
    const auto [file, error] = disk.Read(CorvellIO::GetCombinedPath(disk.DataFolder(), _basePath + suffix));
    return error ? error == std::errc::no_such_file_or_directory : !DecodePicture(file);
  });
}

std::vector<StampSaveObject> DrawingReader::Stamps() const { return ReadList(_basePath + kStamps, &StampsFromXml); }

std::vector<TextSaveObject> DrawingReader::Texts() const { return ReadList(_basePath + kTexts, &TextsFromXml); }

std::optional<CurrentDrawinSaveDataClass> DrawingReader::ColorIds(glm::ivec2 drawingSize) const {
  const std::string path = _basePath + kColorIds;
  if (!CorvellIO::Exists(path)) return std::nullopt;
  try {
    auto map = CorvellIO::ReadObjectFromBinaryFile<CurrentDrawinSaveDataClass>(
        CorvellIO::RemoveExtensionFromFilePath(path), true);
    if (map.Fits(drawingSize)) return map;
    Log::Warning("SaveLoad: {} does not fit its drawing", path);
  } catch (const std::exception& failure) {
    Log::Warning("SaveLoad: {}: {}", path, failure.what());
  }
  return std::nullopt;
}

std::optional<Bitmap> DecodePicture(ByteView file, std::optional<TextureFormat> formatOfAnImage) {
  if (ImageSize(file)) return DecodeImage(file, formatOfAnImage);
  try {
    return RawTexture::FromFile(file).ToBitmap();
  } catch (const CorruptData&) {
    return std::nullopt;
  }
}

}  // namespace coloring
