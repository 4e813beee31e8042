#include "foundation/storage/drawing_store.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "foundation/io/corvell_io.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/drawing_snapshot.h"
#include "platform/file_system.h"

namespace coloring {
namespace {

using namespace drawing_files;

// With those of earlier versions of the app.
constexpr std::array kEverySuffix{kPaintPng,    kPaintRaw,   "_total.png", "_total.raw",      "_total.jpg",
                                  "_share.png", kPictureJpg, kPictureRaw,  "_thumb.jpg",      "_thumb.png",
                                  kStamps,      kTexts,      kColorIds,    kSavedThumbnailRaw};

// The base path, if the file is that image of a drawing.
std::optional<std::string> DrawingOf(const std::string& path, const std::string& image) {
  for (const char* extension : kImageExtensions) {
    const std::string suffix = image + extension;
    if (path.ends_with(suffix)) return path.substr(0, path.size() - suffix.size());
  }
  return std::nullopt;
}

void ListFolder(const std::string& folder, std::vector<ListedFile>& listing) {
  const auto names = CorvellIO::GetFileList(folder);
  if (!names) return;

  std::set<std::string> listed;
  for (const std::string& name : *names) {
    if (const auto drawing = DrawingOf(folder + name, kPicture)) {
      listing.push_back({folder + name, CorvellIO::GetLastWriteTime(folder + name)});
      listed.insert(*drawing);
    }
  }
  // A drawing that has lost its picture still opens, and gets a new one with its next save.
  for (const std::string& name : *names) {
    if (const auto drawing = DrawingOf(folder + name, kPaint); drawing && listed.insert(*drawing).second) {
      listing.push_back({*drawing + kPictureRaw, CorvellIO::GetLastWriteTime(folder + name)});
    }
  }
}

}  // namespace

// A save's drawing until its write begins, which is after the writes of the drawing before it.
class WaitingSnapshot {
 public:
  explicit WaitingSnapshot(DrawingSnapshot snapshot) : _snapshot(std::move(snapshot)) {}

  std::optional<DrawingSnapshot> Take() {
    const std::lock_guard lock(_lock);
    return std::exchange(_snapshot, std::nullopt);
  }

  void Drop() {
    const std::lock_guard lock(_lock);
    _snapshot.reset();
  }

 private:
  std::mutex _lock;
  std::optional<DrawingSnapshot> _snapshot;
};

namespace {

// Why the drawing's files could not be put in place, with a warning; nothing once they are safe.
std::error_code ReplaceFiles(const StagingArea& staging, const std::string& basePath,
                             const std::vector<DrawingFile>& files) {
  try {
    return staging.Replace(basePath, files);
  } catch (const std::exception& failure) {
    Log::Warning("SaveLoad: {}: {}", basePath, failure.what());
    return std::make_error_code(std::errc::io_error);
  }
}

}  // namespace

DrawingStore::DrawingStore() : _staging(FileSystem::Get()) {
  for (const std::string_view folder : {SubDirectoryBlank, SubDirectoryMystery, SubDirectoryCreatedMandalaClean,
                                        SubDirectoryCreatedMandalaColored, SubDirectoryCache}) {
    CorvellIO::CreateDirectory(folder);
  }
  _staging.Recover();
}

PendingWrite DrawingStore::Write(DrawingSnapshot snapshot) {
  const std::string basePath = snapshot.basePath;
  if (const auto earlier = _lastWrites.find(basePath); earlier != _lastWrites.end() && earlier->second.waiting) {
    earlier->second.waiting->Drop();
  }
  auto files = std::make_shared<std::vector<DrawingFile>>();
  auto waiting = std::make_shared<WaitingSnapshot>(std::move(snapshot));
  auto replace = [staging = _staging, basePath, files, waiting] {
    std::optional<DrawingSnapshot> taken = waiting->Take();
    // A newer save of the drawing came meanwhile, and tells.
    if (!taken) return std::make_error_code(std::errc::operation_canceled);
    try {
      *files = Encode(std::move(*taken));
    } catch (const std::exception& failure) {
      Log::Warning("SaveLoad: {}: {}", basePath, failure.what());
      return std::make_error_code(std::errc::invalid_argument);  // With no files, there is nothing to keep either.
    }
    return ReplaceFiles(staging, basePath, *files);
  };
  PendingWrite write = Enqueue(basePath, std::move(replace), std::move(files));
  _lastWrites[basePath].waiting = std::move(waiting);
  return write;
}

std::optional<PendingWrite> DrawingStore::WriteAgain(const std::string& basePath) {
  if (IsWriting(basePath)) return std::nullopt;
  LearnOutcomes();
  const auto kept = _unwritten.find(basePath);
  if (kept == _unwritten.end()) return std::nullopt;
  auto replace = [staging = _staging, basePath, files = kept->second.files] {
    return ReplaceFiles(staging, basePath, *files);
  };
  return Enqueue(basePath, std::move(replace), kept->second.files);
}

PendingWrite DrawingStore::Enqueue(const std::string& basePath, std::function<std::error_code()> replace, Files files) {
  LearnOutcomes();
  auto failure = std::make_shared<std::error_code>();
  auto change = [replace = std::move(replace), failure] {
    *failure = replace();
    return !*failure;
  };
  // Under the path that listing and sharing look at first, so that they wait for it.
  PendingWrite write = CorvellIO::ChangeInBackground(basePath + kPictureRaw, std::move(change));
  // Only the last save of a drawing counts: it replaces the earlier ones, written or not.
  _lastWrites[basePath] = {std::move(files), std::move(failure), write};
  return write;
}

// A finished write that failed leaves its files here; one that succeeded takes the place of any that failed before.
void DrawingStore::LearnOutcomes() {
  std::erase_if(_lastWrites, [this](const auto& entry) {
    const auto& [basePath, save] = entry;
    if (!save.write.IsDone()) return false;
    if (save.write.Wait()) {
      _unwritten.erase(basePath);
    } else if (!save.files->empty()) {
      _unwritten[basePath] = {save.files, *save.failure};
    }
    return true;
  });
}

bool DrawingStore::IsWriting(const std::string& basePath) const {
  const auto write = _lastWrites.find(basePath);
  return write != _lastWrites.end() && !write->second.write.IsDone();
}

bool DrawingStore::HasDrawingNamed(const std::string& name) const {
  return std::ranges::any_of(kSavedKinds, [&](ColoringPageTypes kind) {
    const std::string basePath = FolderOf(kind) + name;
    if (_lastWrites.contains(basePath) || _unwritten.contains(basePath)) return true;
    return std::ranges::any_of(kEverySuffix,
                               [&](const char* suffix) { return CorvellIO::Exists(PathOf(basePath, suffix)); });
  });
}

bool DrawingStore::IsUnwritten(const std::string& basePath) {
  LearnOutcomes();
  return _unwritten.contains(basePath);
}

std::map<std::string, std::error_code> DrawingStore::Unwritten() {
  LearnOutcomes();
  std::map<std::string, std::error_code> failures;
  for (const auto& [basePath, kept] : _unwritten) failures.emplace(basePath, kept.failure);
  return failures;
}

void DrawingStore::WaitForWrites() {
  for (const auto& [basePath, save] : _lastWrites) save.write.Wait();
  LearnOutcomes();
}

void DrawingStore::WaitFor(const std::string& basePath) {
  if (const auto save = _lastWrites.find(basePath); save != _lastWrites.end()) save->second.write.Wait();
  LearnOutcomes();
}

bool DrawingStore::FinishMove(const std::string& basePath) { return _staging.FinishMove(basePath); }

std::optional<DrawingReader> DrawingStore::Open(const std::string& basePath) {
  WaitFor(basePath);
  // The files on disk do not count while a save of the drawing is kept in memory.
  if (const auto kept = _unwritten.find(basePath); kept != _unwritten.end())
    return DrawingReader(basePath, kept->second.files);
  return FinishMove(basePath) ? std::optional(DrawingReader(basePath)) : std::nullopt;
}

std::vector<ListedFile> DrawingStore::List() {
  std::vector<ListedFile> listing;
  for (const ColoringPageTypes kind : kSavedKinds) ListFolder(FolderOf(kind), listing);

  LearnOutcomes();
  for (const auto& [basePath, kept] : _unwritten) {
    const Files& files = kept.files;
    const auto isListed = [&path = basePath](const ListedFile& file) { return DrawingOf(file.path, kPicture) == path; };
    if (std::ranges::any_of(listing, isListed)) continue;
    const auto isPicture = [](const DrawingFile& file) { return file.suffix.starts_with(kPicture); };
    const auto picture = std::ranges::find_if(*files, isPicture);
    const std::string_view suffix = picture == files->end() ? std::string_view(kPictureRaw) : picture->suffix;
    listing.push_back({basePath + std::string(suffix), DateTime::Now()});
  }
  return listing;
}

void DrawingStore::Delete(const std::string& basePath) {
  Log::Info("Deleting; {}", basePath);
  WaitFor(basePath);
  _unwritten.erase(basePath);
  _staging.RemoveWrittenAside(basePath);
  for (const char* suffix : kEverySuffix) CorvellIO::Delete(PathOf(basePath, suffix));
}

}  // namespace coloring
