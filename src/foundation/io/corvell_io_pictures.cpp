// The part of CorvellIO that reads and writes pictures: raw-texture files, PNG and JPEG.
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/image_codec.h"
#include "foundation/io/corvell_io.h"
#include "foundation/io/disk.h"

namespace coloring {
namespace {

constexpr int kBestQuality = 100;

// Swaps an extension of up to three characters and adds to anything longer: "a.raw" becomes
// "a.png", but "a.jpeg" becomes "a.jpeg.png". An empty extension just cuts the old one off.
std::string WithExtension(std::string_view path, const char* extension) {
  return CorvellIO::RemoveExtensionFromFilePath(path) + extension;
}

// In the order they are tried.
std::vector<const char*> ExtensionsOf(ImageEncoding encoding) {
  switch (encoding) {
    case ImageEncoding::Any:
      return {CorvellIO::FILE_EXTENSION_RAW, CorvellIO::FILE_EXTENSION_JPG, CorvellIO::FILE_EXTENSION_PNG};
    case ImageEncoding::PNG:
      return {CorvellIO::FILE_EXTENSION_PNG};
    case ImageEncoding::JPG:
      return {CorvellIO::FILE_EXTENSION_JPG};
    case ImageEncoding::RAW:
      return {CorvellIO::FILE_EXTENSION_RAW};
    case ImageEncoding::Unknown:
      // Leads to the empty list below, so a lookup with this encoding finds no file.
      break;
  }
  return {};
}

// The pixels with the options a texture made from them should have; ImportImageToBitmap drops the
// options.
struct ImportedImage {
  Bitmap bitmap;
  TextureOptions options;
};

std::optional<ImportedImage> ImportRaw(const std::string& file, const ImageImport& options) {
  // Passes true whatever options.deleteCorrupted says.
  std::optional<RawTexture> record = CorvellIO::GetBinaryTexture(file, true);
  if (!record) return std::nullopt;
  return ImportedImage{std::move(*record).ToBitmap(), {.filter = options.filterMode, .keepPixels = options.isReadable}};
}

std::optional<ImportedImage> ImportEncoded(const std::string& file, const ImageImport& options) {
  const std::optional<Bytes> content = CorvellIO::ReadBytes(file);
  // The decoder is skipped when the read failed, and content stays empty, which is how the code
  // below tells an unreadable file from a bad one.
  std::optional<Bitmap> bitmap = content ? DecodeImage(*content, options.textureFormat) : std::nullopt;
  // Pixels are kept here regardless of isReadable, which applies to raw files.
  if (bitmap) return ImportedImage{std::move(*bitmap), {.keepPixels = true}};

  Log::Warning("CorvellIO: Error loading image into texture format: {} {}", file,
               content ? "is not a whole PNG or JPEG file" : "cannot be read");
  // A file that could not be read may still be whole, so it stays.
  if (content && options.deleteCorrupted) CorvellIO::Delete(file);
  return std::nullopt;
}

std::optional<ImportedImage> Import(std::string_view path, const ImageImport& options) {
  // Reads the file named by the path without its short extension, "pic" for "pic.png", and leaves
  // it to the decoder to recognise the content. There is no check that the file exists, so a
  // missing one is logged as a failed read.
  if (options.imageEncoding == ImageEncoding::Unknown) return ImportEncoded(WithExtension(path, ""), options);
  const std::optional<std::string> file = CorvellIO::GetValidatedExistingImageFileName(path, options.imageEncoding);
  if (!file) return std::nullopt;
  // Goes by the file that was found, since Any may end in either kind.
  return file->ends_with(CorvellIO::FILE_EXTENSION_RAW) ? ImportRaw(*file, options) : ImportEncoded(*file, options);
}

}  // namespace

// ---- Raw-texture files

PendingWrite CorvellIO::SaveTextureBinary(const Texture& texture, std::string_view path, bool compression,
                                          int compressionLevel) {
  // The pixels are read from the texture now, on the calling thread; the background write works on
  // that bitmap and does not touch the texture.
  return SaveTextureBinary(texture.Read(), path, compression, compressionLevel);
}

PendingWrite CorvellIO::SaveTextureBinary(Bitmap bitmap, std::string_view path, bool compression,
                                          int compressionLevel) {
  return SaveBinaryRawTexture(RawTexture::FromBitmap(std::move(bitmap), compression), path, compression,
                              compressionLevel);
}

PendingWrite CorvellIO::SaveBinaryRawTexture(RawTexture record, std::string_view path, bool compression,
                                             int compressionLevel) {
  // Overrides whatever the record carried, so that the flag agrees with the request. It has to be
  // set before the record moves into the lambda.
  record.compressed = compression;
  return WriteInBackground(path,
                           [record = std::move(record), compressionLevel] { return record.ToFile(compressionLevel); });
}

std::optional<RawTexture> CorvellIO::GetBinaryTexture(std::string_view path, bool deleteCorrupted) {
  // Keeps an absent file from being logged as a read error.
  if (!Exists(path)) return std::nullopt;
  const std::string full = FullPath(path);
  try {
    return RawTexture::FromFile(disk::Read(full));
  } catch (const std::exception& failure) {
    Log::Warning("Error Reading RAW image: {} : ERROR:  {} ", full, failure.what());
    // Both kinds of failure arrive in this handler. The cast picks out bad content, so a
    // std::system_error from the read leaves the file alone.
    if (deleteCorrupted && dynamic_cast<const CorruptData*>(&failure)) Delete(path);
    return std::nullopt;
  }
}

std::optional<Bytes> CorvellIO::ReadTextureBinary(std::string_view path) {
  // ReadBytes logs any failure, so a file that is simply absent is sorted out first.
  return Exists(path) ? ReadBytes(path) : std::nullopt;
}

// ---- Images

std::optional<std::string> CorvellIO::GetValidatedExistingImageFileName(std::string_view path, ImageEncoding encoding) {
  for (const char* extension : ExtensionsOf(encoding)) {
    // The first match wins: for "art.png" and Any, this tries "art.raw", "art.jpg" and then
    // "art.png". The result is relative if the path was.
    if (std::string file = WithExtension(path, extension); Exists(file)) return file;
  }
  return std::nullopt;
}

bool CorvellIO::ExistsImage(std::string_view path, ImageEncoding encoding) {
  return GetValidatedExistingImageFileName(path, encoding).has_value();
}

ImageEncoding CorvellIO::ExistsPreferredImage(std::string_view path) {
  // PNG is not tried, so a picture that exists just as a PNG gives Unknown.
  for (const ImageEncoding encoding : {ImageEncoding::RAW, ImageEncoding::JPG}) {
    if (ExistsImage(path, encoding)) return encoding;
  }
  return ImageEncoding::Unknown;
}

TexturePtr CorvellIO::ImportImageToTexture(std::string_view path, const ImageImport& options) {
  std::optional<ImportedImage> image = Import(path, options);
  return image ? Texture::Create(std::move(image->bitmap), image->options) : nullptr;
}

std::optional<Bitmap> CorvellIO::ImportImageToBitmap(std::string_view path, const ImageImport& options) {
  // The filter and readability options have no effect here, as they concern textures.
  std::optional<ImportedImage> image = Import(path, options);
  return image ? std::optional(std::move(image->bitmap)) : std::nullopt;
}

bool CorvellIO::ExportTextureToImageFormat(const Texture& texture, std::string_view path, ImageEncoding encoding,
                                           int quality) {
  return ExportTextureToImageFormat(texture.Read(), path, encoding, quality);
}

bool CorvellIO::ExportTextureToImageFormat(const Bitmap& bitmap, std::string_view path, ImageEncoding encoding,
                                           int quality) {
  // ExportImage returns a value for a failure and nothing for success, hence the negation.
  return !ExportImage(bitmap, path, encoding, quality);
}

std::optional<WriteFailure> CorvellIO::ExportImage(const Bitmap& bitmap, std::string_view path, ImageEncoding encoding,
                                                   int quality) {
  std::string file;
  Bytes encoded;
  // Encoding and writing have separate try blocks, so that a picture that could not be made is
  // reported as Unmade and not as a disk problem.
  try {
    if (encoding == ImageEncoding::PNG) {
      file = WithExtension(path, FILE_EXTENSION_PNG);
      encoded = EncodePng(bitmap);
    } else if (encoding == ImageEncoding::JPG || encoding == ImageEncoding::Any) {
      file = WithExtension(path, FILE_EXTENSION_JPG);
      encoded = EncodeJpeg(bitmap, quality);
    } else {
      // Thrown to share the handler below, which logs the path as given because no file name has
      // been chosen yet.
      throw std::invalid_argument("Only PNG and JPEG can be exported");
    }
  } catch (const std::exception& failure) {
    disk::LogFailure("CorvellIO: Error exporting image: ", FullPath(path), failure);
    return WriteFailure::Unmade;
  }
  const std::string full = FullPath(file);
  try {
    disk::Write(full, encoded);
    return std::nullopt;
  } catch (const std::system_error& failure) {
    disk::LogFailure(disk::kWriteFailed, full, failure);
    return WriteFailureOf(failure.code());
  } catch (const std::exception& failure) {
    disk::LogFailure(disk::kWriteFailed, full, failure);
    return WriteFailure::DiskError;
  }
}

bool CorvellIO::ConvertRawToImageFormat(std::string_view rawPath, std::string_view exportPath, ImageEncoding encoding,
                                        Image* holder) {
  // A corrupt raw file is deleted here as well, and the holder then keeps what it shows.
  std::optional<RawTexture> record = GetBinaryTexture(rawPath, true);
  if (!record) return false;
  Bitmap bitmap = std::move(*record).ToBitmap();
  // Has to come before the bitmap is moved into the texture. The quality matters for JPEG;
  // EncodePng takes none.
  const bool isExported = ExportTextureToImageFormat(bitmap, exportPath, encoding, kBestQuality);
  // Happens even if the export failed, so the holder shows the picture while the result is false.
  if (holder) holder->SetTexture(Texture::Create(std::move(bitmap)));
  return isExported;
}

}  // namespace coloring
