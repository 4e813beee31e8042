// The app's one gateway to its files. Paths are relative to the data folder. Main thread only.
//
// - A write replaces its file in one step, so a crash or a full disk leaves the old content.
// - Background writes of one path run in order, and every operation sees the pending writes of the paths it touches.
// - A failure is logged and gives false or nothing, unless the operation says that it throws: CorruptData for content
//   that is bad, std::system_error for content that could not be read.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/gfx/texture.h"
#include "foundation/helpers/date_time.h"
#include "foundation/io/nrbf/stream.h"
#include "foundation/io/pending_write.h"
#include "foundation/io/raw_texture.h"
#include "foundation/io/write_failure.h"
#include "platform/file_system.h"

namespace coloring {

class FileStream;
class Image;

// Any means whichever exists, raw first.
enum class ImageEncoding { Any, PNG, JPG, RAW, Unknown };

enum class SearchOption { TopDirectoryOnly, AllDirectories };

struct ImageImport {
  ImageEncoding imageEncoding = ImageEncoding::Any;
  TextureFormat textureFormat = TextureFormat::RGB24;  // For a PNG or JPEG file; a raw file has its own.
  FilterMode filterMode = FilterMode::Bilinear;        // For a raw file, as is the next.
  bool isReadable = false;
  bool deleteCorrupted = false;  // A corrupt raw file is deleted in any case.
};

class CorvellIO {
 public:
  using ImageEncoding = coloring::ImageEncoding;
  using RawTexture = coloring::RawTexture;

  static constexpr const char* FILE_EXTENSION_PNG = ".png";
  static constexpr const char* FILE_EXTENSION_JPG = ".jpg";
  static constexpr const char* FILE_EXTENSION_RAW = ".raw";

  // ---- Paths

  static std::string AppRootDevicePath();

  // Without white space at either end, and without "/" at the end.
  static std::string StripAndTrimDirectory(std::string_view part);

  template <class... Parts>
  static std::string GetCombinedPath(std::string_view first, const Parts&... rest) {
    std::string path = StripAndTrimDirectory(first);
    ((path += '/' + StripAndTrimDirectory(rest)), ...);
    return path;
  }

  static std::string FullPath(std::string_view path) { return GetCombinedPath(AppRootDevicePath(), path); }

  // Unless forced, only an extension of up to three characters is removed.
  static std::string RemoveExtensionFromFilePath(std::string_view filePath, bool force = false);
  static std::string RemovePathFromFilePath(std::string_view filePath);

  // ---- Files and folders. In a pattern, "*" stands for any text and "?" for one character; an empty one matches all.

  static bool Exists(std::string_view path);
  static bool DirectoryExists(std::string_view path);
  static bool CreateDirectory(std::string_view path);

  // The bare names of the files directly in the folder, sorted.
  static std::optional<std::vector<std::string>> GetFileList(std::string_view folder, std::string_view pattern = {});

  // Full paths. Throws.
  static std::vector<std::string> GetFilesList(std::string_view folder, std::string_view pattern, SearchOption option);

  // The minimum date on failure.
  static DateTime GetLastWriteTime(std::string_view path);

  // A missing file is a success.
  static bool Delete(std::string_view path);
  static void DeleteFiles(std::string_view folder, std::string_view pattern);
  // What writes that a kill cut short left in the folder, which no listing shows. A file whose content `isWorthKeeping`
  // accepts is moved into place, or to `freePath()` if a file is there by now; the others are removed.
  static void FinishCutShortWrites(std::string_view folder, const std::function<bool(ByteView)>& isWorthKeeping,
                                   const std::function<std::string()>& freePath);

  // Replaces a file that is there, in one step.
  static bool Rename(std::string_view pathFrom, std::string_view pathTo);

  // ---- Content

  static std::optional<Bytes> ReadBytes(std::string_view path);
  // Tells a missing file, no_such_file_or_directory and not logged, from one that is there but cannot be read.
  static FileResult<Bytes> ReadBytesOrTellWhy(std::string_view path);
  static bool WriteBytes(std::string_view path, ByteView bytes);
  static std::optional<std::string> ReadText(std::string_view path);
  static bool WriteText(std::string_view path, std::string_view content);
  static bool CreateEmptyFile(std::string_view path);

  // Every write is as safe as these.
  static bool SecureWriteText(std::string_view path, std::string_view content) { return WriteText(path, content); }
  static bool SecureWriteBytes(std::string_view path, ByteView content) { return WriteBytes(path, content); }

  static std::unique_ptr<FileStream> CreateFileStream(std::string_view path);

  // Null for a missing file. Throws.
  static std::unique_ptr<std::istream> ReadFileStream(std::string_view path);

  // Eight to a byte, the first in the lowest bit; compressed.
  static bool SavBitArray(const std::vector<bool>& bits, std::string_view path);

  // Takes full paths. Throws, and extracts nothing from an archive with an entry that would leave the folder.
  static void UnzipFile(const std::string& zipArchive, const std::string& toPath);

  // ---- Background writes

  // `makeContent` runs on another thread, so it owns what it reads. If it throws, the write has failed.
  static PendingWrite WriteInBackground(std::string_view path, std::function<Bytes()> makeContent);

  // For a change of several files, which counts as a write of this one. `change` runs on another thread, after the
  // earlier writes of the path; it returns whether it succeeded, and does not throw.
  static PendingWrite ChangeInBackground(std::string_view path, std::function<bool()> change);

  // The end of a run does this too.
  static void WaitForPendingWrites();

  // ---- Raw-texture files

  static PendingWrite SaveTextureBinary(const Texture& texture, std::string_view path, bool compression,
                                        int compressionLevel);
  static PendingWrite SaveTextureBinary(Bitmap bitmap, std::string_view path, bool compression, int compressionLevel);
  static PendingWrite SaveBinaryRawTexture(RawTexture record, std::string_view path, bool compression,
                                           int compressionLevel);

  // Only a file that was read and is bad counts as corrupted.
  static std::optional<RawTexture> GetBinaryTexture(std::string_view path, bool deleteCorrupted);
  static std::optional<Bytes> ReadTextureBinary(std::string_view path);

  // ---- Images. The extension of a path gives way to that of the encoding.

  static std::optional<std::string> GetValidatedExistingImageFileName(std::string_view path, ImageEncoding encoding);
  static bool ExistsImage(std::string_view path, ImageEncoding encoding);
  static ImageEncoding ExistsPreferredImage(std::string_view path);

  // Null if there is no such file, or it cannot be read or decoded.
  static TexturePtr ImportImageToTexture(std::string_view path, const ImageImport& options = {});
  static std::optional<Bitmap> ImportImageToBitmap(std::string_view path, const ImageImport& options = {});

  // As PNG or, for Any and JPG, as JPEG; any other encoding fails.
  static bool ExportTextureToImageFormat(const Texture& texture, std::string_view path, ImageEncoding encoding,
                                         int quality);
  static bool ExportTextureToImageFormat(const Bitmap& bitmap, std::string_view path, ImageEncoding encoding,
                                         int quality);
  // The same, telling why it failed: nothing once the file is written.
  static std::optional<WriteFailure> ExportImage(const Bitmap& bitmap, std::string_view path, ImageEncoding encoding,
                                                 int quality);

  // The holder, if there is one, is left showing the picture.
  static bool ConvertRawToImageFormat(std::string_view rawPath, std::string_view exportPath, ImageEncoding encoding,
                                      Image* holder = nullptr);

  // ---- Binary object files: path + ".zip" when compressed, else path + ".bytes". All but the write throw.

  template <nrbf::Serializable T>
  static PendingWrite WriteObjectToBinaryFile(std::string_view path, T object, bool zipFile, bool append = false) {
    auto serialize = [object = std::move(object)] { return nrbf::Write(object.ToRecord()); };
    return WriteObjectFile(path, std::move(serialize), zipFile, append);
  }
  template <nrbf::Serializable T>
  static T ReadObjectFromBinaryFile(std::string_view path, bool isFileZipped) {
    return ByteArrayToObject<T>(ReadObjectFile(path, isFileZipped));
  }
  template <nrbf::Serializable T>
  static std::optional<Bytes> ObjectToByteArray(const T* object) {
    if (!object) return std::nullopt;
    return nrbf::Write(object->ToRecord());
  }
  template <nrbf::Serializable T>
  static T ByteArrayToObject(ByteView bytes) {
    return T::FromRecord(nrbf::Read(bytes));
  }

 private:
  static PendingWrite WriteObjectFile(std::string_view path, std::function<Bytes()> serialize, bool zipFile,
                                      bool append);
  static Bytes ReadObjectFile(std::string_view path, bool isFileZipped);
};

}  // namespace coloring
