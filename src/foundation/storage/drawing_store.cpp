#include "foundation/storage/drawing_store.h"

#include <exception>
#include <optional>
#include <set>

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

DrawingStore::DrawingStore() : _staging(FileSystem::Get()) {
  for (const std::string_view folder : {SubDirectoryBlank, SubDirectoryMystery, SubDirectoryCreatedMandalaClean,
                                        SubDirectoryCreatedMandalaColored, SubDirectoryCache}) {
    CorvellIO::CreateDirectory(folder);
  }
  _staging.Recover();
}

PendingWrite DrawingStore::Write(DrawingSnapshot snapshot) {
  const std::string basePath = snapshot.basePath;
  auto replace = [staging = _staging, basePath, snapshot = std::move(snapshot)]() mutable {
    try {
      return staging.Replace(basePath, Encode(std::move(snapshot)));
    } catch (const std::exception& failure) {
      Log::Warning("SaveLoad: {}: {}", basePath, failure.what());
      return false;
    }
  };
  std::erase_if(_lastWrites, [](const auto& entry) { return entry.second.IsDone(); });
  // Under the path that listing and sharing look at first, so that they wait for it.
  return _lastWrites[basePath] = CorvellIO::ChangeInBackground(basePath + kPictureRaw, std::move(replace));
}

bool DrawingStore::IsWriting(const std::string& basePath) const {
  const auto write = _lastWrites.find(basePath);
  return write != _lastWrites.end() && !write->second.IsDone();
}

void DrawingStore::WaitFor(const std::string& basePath) {
  if (const auto write = _lastWrites.extract(basePath)) write.mapped().Wait();
}

bool DrawingStore::Settle(const std::string& basePath) {
  WaitFor(basePath);
  return _staging.FinishMove(basePath);
}

std::vector<ListedFile> DrawingStore::List() {
  std::vector<ListedFile> listing;
  for (const ColoringPageTypes kind : kSavedKinds) ListFolder(FolderOf(kind), listing);
  return listing;
}

void DrawingStore::Delete(const std::string& basePath) {
  Log::Info("Deleting; {}", basePath);
  WaitFor(basePath);
  _staging.cleanupFailedSave(basePath);
  for (const char* suffix : kEverySuffix) CorvellIO::Delete(PathOf(basePath, suffix));
}

}  // namespace coloring
