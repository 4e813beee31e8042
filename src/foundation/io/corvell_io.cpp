/*
 * Turns paths relative to the data folder into full ones and passes the work to the disk
 * functions. Most operations run inside Attempt or a catch of their own, which log the failure and
 * leave the caller with false or an empty result; the rest let the exception through. Object files
 * pass through ObjectFile for their name and through Compress and Decompress when zipped, so
 * writing and reading must agree on the zip flag.
 */
#include "foundation/io/corvell_io.h"

#include "engine/core/log.h"
#include "foundation/helpers/strings.h"
#include "foundation/io/compressor.h"
#include "foundation/io/disk.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/zip_archive.h"

namespace coloring {
namespace {

constexpr int kFastestCompression = 1;
constexpr std::string_view kReadFailed = "CorvellIO: Error reading file: ";

// Whether the operation went through; if not, the failure is logged.
template <class Operation>
bool Attempt(std::string_view failureText, std::string_view loggedPath, Operation operation) {
  try {
    // The operation hands its result out through captured variables, which keep their initial
    // value if it throws.
    operation();
    return true;
  } catch (const std::exception& failure) {
    disk::LogFailure(failureText, loggedPath, failure);
    return false;
  }
}

// Cuts at the last "/", so "a/b.png" gives "a" and "a/b/" gives "a/b". A path without one comes
// back whole.
std::string FolderOf(const std::string& fullPath) { return fullPath.substr(0, fullPath.rfind('/')); }

// Despite its extension, the ".zip" file holds a bare zlib stream from Compress and not an
// archive, so UnzipFile cannot open it.
std::string ObjectFile(std::string_view path, bool isZipped) {
  return std::string(path) + (isZipped ? ".zip" : ".bytes");
}

}  // namespace

// ---- Paths

std::string CorvellIO::AppRootDevicePath() { return FileSystem::Get().DataFolder(); }

std::string CorvellIO::StripAndTrimDirectory(std::string_view part) {
  part = Trim(part);
  // If nothing but slashes is left, find_last_not_of gives npos, which wraps to 0 when 1 is added,
  // and the result is empty. A slash at the front stays.
  return std::string(part.substr(0, part.find_last_not_of('/') + 1));
}

std::string CorvellIO::RemoveExtensionFromFilePath(std::string_view filePath, bool force) {
  constexpr std::size_t kLongestExtension = 4;  // With its dot.
  const std::size_t dot = filePath.rfind('.');
  // The count includes the dot: ".png" is 4 long and goes, while ".jpeg" is 5 and stays unless
  // forced.
  const bool stays = dot == std::string_view::npos || (!force && filePath.size() - dot > kLongestExtension);
  return std::string(stays ? filePath : filePath.substr(0, dot));
}

std::string CorvellIO::RemovePathFromFilePath(std::string_view filePath) {
  // Without a "/", npos + 1 wraps to 0 and the whole text is the name.
  return std::string(filePath.substr(filePath.rfind('/') + 1));
}

// ---- Files and folders

bool CorvellIO::Exists(std::string_view path) {
  try {
    // A folder at this path gives false.
    return disk::Status(FullPath(path)).kind == FileKind::File;
  } catch (const std::system_error& failure) {
    Log::Warning("CorvellIO: File not found:{}", failure.what());
    return false;
  }
}

bool CorvellIO::DirectoryExists(std::string_view path) {
  const std::string full = FullPath(path);
  FileStatus status;
  Attempt("CorvellIO: Error checking if Directory exists: ", full, [&] { status = disk::Status(full); });
  return status.kind == FileKind::Folder;
}

bool CorvellIO::CreateDirectory(std::string_view path) {
  const std::string full = FullPath(path);
  return Attempt("CorvellIO: Failed creating the folder: ", full, [&] { disk::MakeFolder(full); });
}

std::optional<std::vector<std::string>> CorvellIO::GetFileList(std::string_view folder, std::string_view pattern) {
  std::optional<std::vector<std::string>> names;
  // If the listing throws, names stays without a value, so callers can tell a failed listing from
  // a folder with no matches.
  Attempt("CorvellIO: Error getting filelist from: ", folder,
          [&] { names = GetFilesList(folder, pattern, SearchOption::TopDirectoryOnly); });
  if (names) {
    for (std::string& name : *names) name = RemovePathFromFilePath(name);
  }
  return names;
}

std::vector<std::string> CorvellIO::GetFilesList(std::string_view folder, std::string_view pattern,
                                                 SearchOption option) {
  std::vector<std::string> paths;
  std::vector<std::string> folders{StripAndTrimDirectory(FullPath(folder))};
  // Walks breadth first: subfolders are added to the list while it is being read. That is why it
  // goes by index and looks up folders[next] afresh for each entry, as push_back may move the
  // strings and would invalidate iterators and references.
  for (std::size_t next = 0; next < folders.size(); ++next) {
    for (const FolderEntry& entry : disk::List(folders[next], pattern)) {
      const std::string path = folders[next] + '/' + entry.name;
      if (entry.kind == FileKind::File) {
        paths.push_back(path);
      } else if (option == SearchOption::AllDirectories) {
        folders.push_back(path);
      }
    }
  }
  return paths;
}

DateTime CorvellIO::GetLastWriteTime(std::string_view path) {
  const std::string full = FullPath(path);
  try {
    const FileStatus status = disk::Status(full);
    // A missing file falls out of the try block to the same warning and result as a failed query.
    if (status.kind != FileKind::Missing) return DateTime::FromUnixMicroseconds(status.lastWriteTime);
  } catch (const std::system_error&) {
    // Reported as a missing file is.
  }
  Log::Warning("CorvellIO: Error getting the lastWriteFile time of: {}", full);
  return DateTime::MinValue();
}

bool CorvellIO::Delete(std::string_view path) {
  const std::string full = FullPath(path);
  return Attempt("CorvellIO: Deleting file failed: ", full, [&] { disk::Remove(full); });
}

void CorvellIO::DeleteFiles(std::string_view folder, std::string_view pattern) {
  if (!DirectoryExists(folder)) return;
  // The names are bare and need the folder put back in front. A failed listing counts as an empty
  // one, and a file that cannot be deleted does not stop the rest.
  for (const std::string& name : GetFileList(folder, pattern).value_or(std::vector<std::string>())) {
    Delete(GetCombinedPath(folder, name));
  }
}

void CorvellIO::FinishCutShortWrites(std::string_view folder, const std::function<bool(ByteView)>& isWorthKeeping,
                                     const std::function<std::string()>& freePath) {
  if (!DirectoryExists(folder)) return;
  const std::string full = FullPath(folder);
  std::vector<disk::CutShortWrite> writes;
  // If this fails, the list stays empty and the loop below has nothing to do.
  Attempt("CorvellIO: Error getting unfinished files from: ", full, [&] { writes = disk::CutShortWrites(full); });
  for (const disk::CutShortWrite& write : writes) {
    // One that cannot be read stays, for it may be whole.
    Attempt("CorvellIO: Finishing an unfinished file failed: ", write.unfinished, [&] {
      // Leaves just this lambda; the loop goes on with the next unfinished file.
      if (!isWorthKeeping(disk::Read(write.unfinished))) return disk::Remove(write.unfinished);
      // The rename below would replace a file that is there, so a taken path has to be noticed
      // first.
      const bool isTaken = disk::Status(write.path).kind != FileKind::Missing;
      // freePath gives a path relative to the data folder, whereas write.path is used as it is. It
      // is asked anew for each file that needs it, after the earlier ones were moved, so it can
      // take those into account.
      const std::string path = isTaken ? FullPath(freePath()) : write.path;
      disk::Rename(write.unfinished, path);
      Log::Info("CorvellIO: Finished a write that was cut short: {}", path);
    });
  }
}

bool CorvellIO::Rename(std::string_view pathFrom, std::string_view pathTo) {
  try {
    disk::Rename(FullPath(pathFrom), FullPath(pathTo));
    return true;
  } catch (const std::system_error& failure) {
    Log::Warning("CorvellIO: Renaming Failed: {}", failure.what());
    Log::Warning("CorvellIO: Renaming From: {}", pathFrom);
    Log::Warning("CorvellIO: Renaming To: {}", pathTo);
    return false;
  }
}

// ---- Content

std::optional<Bytes> CorvellIO::ReadBytes(std::string_view path) {
  const std::string full = FullPath(path);
  std::optional<Bytes> content;
  Attempt(kReadFailed, full, [&] { content = disk::Read(full); });
  return content;
}

FileResult<Bytes> CorvellIO::ReadBytesOrTellWhy(std::string_view path) {
  const std::string full = FullPath(path);
  try {
    return {disk::Read(full)};
  } catch (const std::system_error& failure) {
    // Comparing with std::errc goes by the portable error condition, so the system's own code for
    // a missing file matches too.
    if (failure.code() != std::errc::no_such_file_or_directory) disk::LogFailure(kReadFailed, full, failure);
    return {.error = failure.code()};
  }
}

bool CorvellIO::WriteBytes(std::string_view path, ByteView bytes) {
  const std::string full = FullPath(path);
  return Attempt(disk::kWriteFailed, full, [&] { disk::Write(full, bytes); });
}

std::optional<std::string> CorvellIO::ReadText(std::string_view path) {
  const std::optional<Bytes> content = ReadBytes(path);
  return content ? std::optional(std::string(AsText(*content))) : std::nullopt;
}

bool CorvellIO::WriteText(std::string_view path, std::string_view content) {
  const std::string full = FullPath(path);
  try {
    disk::Write(full, AsBytes(content));
    return true;
  } catch (const std::system_error& failure) {
    Log::Warning("CorvellIO: Failed to write data, path: {}", full);
    Log::Warning("CorvellIO: Failed to write data, because: {}", failure.what());
    return false;
  }
}

bool CorvellIO::CreateEmptyFile(std::string_view path) {
  const std::string full = FullPath(path);
  // Writes zero bytes, so a file already at the path loses its content.
  return Attempt("CorvellIO: Failed to create file: ", full, [&] { disk::Write(full, {}); });
}

std::unique_ptr<FileStream> CorvellIO::CreateFileStream(std::string_view path) {
  const bool hasFolder = Attempt("CorvellIO: Error creating filestream: ", path, [&] {
    // Looks for the parent folder before the stream is made, so a missing one gives null here. The
    // exception is thrown so that Attempt logs it like any other failure.
    if (disk::Status(FolderOf(FullPath(path))).kind != FileKind::Folder) {
      throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
    }
  });
  // The stream gets the path as it was passed in, not the full one checked above.
  return hasFolder ? std::make_unique<FileStream>(std::string(path)) : nullptr;
}

std::unique_ptr<std::istream> CorvellIO::ReadFileStream(std::string_view path) {
  const std::string full = FullPath(path);
  if (disk::Status(full).kind != FileKind::File) return nullptr;
  // The whole file is read into memory, so the stream holds no open file and does not see later
  // writes.
  return std::make_unique<std::istringstream>(std::string(AsText(disk::Read(full))));
}

bool CorvellIO::SavBitArray(const std::vector<bool>& bits, std::string_view path) {
  // Rounds up to whole bytes: 8 bits take 1 byte and 9 take 2. No bits at all still give one zero
  // byte. The number of bits is not stored, so a reader has to know it.
  Bytes packed(bits.empty() ? 1 : (bits.size() - 1) / 8 + 1);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    // "%" binds tighter than "<<": bit 10 goes to byte 1 as 1 << 2.
    if (bits[i]) packed[i / 8] |= static_cast<std::uint8_t>(1u << i % 8);
  }
  return WriteBytes(path, Compress(packed, kFastestCompression));
}

void CorvellIO::UnzipFile(const std::string& zipArchive, const std::string& toPath) {
  for (const ZipEntry& entry : ReadZipArchive(disk::Read(zipArchive))) {
    const std::string path = toPath + '/' + entry.path;
    // For a folder entry such as "a/b/" this makes the folder itself, for "a/b/c.png" the one
    // around the file. If a later entry fails, those already written stay.
    disk::MakeFolder(FolderOf(path));
    if (!entry.IsFolder()) disk::Write(path, entry.content);
  }
}

// ---- Background writes and object files

PendingWrite CorvellIO::WriteInBackground(std::string_view path, std::function<Bytes()> makeContent) {
  // The path is resolved here, on the calling thread; the content is made later.
  return disk::WriteInBackground(FullPath(path), std::move(makeContent), disk::WriteMode::Replace);
}

PendingWrite CorvellIO::ChangeInBackground(std::string_view path, std::function<bool()> change) {
  return disk::ChangeInBackground(FullPath(path), std::move(change));
}

void CorvellIO::WaitForPendingWrites() { disk::WaitForPendingWrites(); }

PendingWrite CorvellIO::WriteObjectFile(std::string_view path, std::function<Bytes()> serialize, bool zipFile,
                                        bool append) {
  const std::string file = ObjectFile(path, zipFile);
  if (zipFile) {
    // Serializing and compressing both happen in the background. The append flag has no effect on
    // a zipped file, which is replaced as a whole.
    return WriteInBackground(file,
                             [serialize = std::move(serialize)] { return Compress(serialize(), kFastestCompression); });
  }
  const auto mode = append ? disk::WriteMode::Append : disk::WriteMode::Replace;
  // Goes to disk directly because WriteInBackground above has no way to append, and so has to
  // resolve the path itself.
  return disk::WriteInBackground(FullPath(file), std::move(serialize), mode);
}

Bytes CorvellIO::ReadObjectFile(std::string_view path, bool isFileZipped) {
  // The flag picks both the file name and the decoding. A zipped file that inflates to more than
  // kMaxDecompressedSize throws CorruptData.
  Bytes content = disk::Read(FullPath(ObjectFile(path, isFileZipped)));
  return isFileZipped ? Decompress(content) : content;
}

}  // namespace coloring
