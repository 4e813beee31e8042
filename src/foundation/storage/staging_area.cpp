/*
 * Writes a drawing's new files to a staging folder, marks the set as complete and then renames the
 * files into place. Replace runs the whole sequence for one drawing, after it has settled what an
 * earlier attempt left. FinishMove and Recover pick up from the marker alone, so no state in
 * memory is needed to go on after a restart. The steps are chained with && and share a Steps
 * object, so the first failure stops the chain and is the one reported.
 */
#include "foundation/storage/staging_area.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "foundation/storage/drawing_files.h"
#include "platform/file_system.h"

namespace coloring {
namespace {

using namespace drawing_files;

constexpr std::string_view kMarker = ".complete";

// What a new paint layer makes obsolete: the images of the other mode, and those of earlier versions of the app.
struct ReplacedImages {
  const char* paint;
  std::array<const char*, 6> obsolete;
};
// Each row removes the other row's paint layer, so that a drawing does not keep two paint layers
// that contradict each other.
constexpr std::array<ReplacedImages, 2> kReplacedImages{{
    {kPaintRaw, {kPaintPng, "_share.png", kPictureJpg, "_total.png", "_total.jpg", "_total.raw"}},
    {kPaintPng, {kPaintRaw, kPictureRaw, "_total.raw", "_share.png", "_total.png", "_total.jpg"}},
}};

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

// The steps of one change of a drawing's files. Each failure is logged, and the first tells why the change failed.
class StagingArea::Steps {
 public:
  // Later errors are logged too but do not displace the first, so a failed clean-up cannot hide
  // the write error that led to it.
  bool Succeeded(std::error_code error, std::string_view path) {
    if (!error) return true;
    Log::Warning("SaveLoad: {}: {}", path, error.message());
    if (!_firstFailure) _firstFailure = error;
    return false;
  }

  std::error_code FirstFailure() const { return _firstFailure; }

 private:
  std::error_code _firstFailure;
};

StagingArea::StagingArea(FileSystem& disk) : _disk(&disk), _dataFolder(disk.DataFolder()) {}

// A complete earlier set is moved first, not dropped, as it may hold the latest save. If that move
// fails, nothing is written, because clearing the staging folder would destroy that set.
std::error_code StagingArea::Replace(const std::string& basePath, const std::vector<DrawingFile>& files) const {
  Steps steps;
  // Files of an earlier attempt must not end up among these.
  if (!FinishMove(basePath, steps) || !RemoveWrittenAside(basePath, steps)) return steps.FirstFailure();
  if (!WriteAside(basePath, files, steps)) {
    RemoveWrittenAside(basePath, steps);
    return steps.FirstFailure();
  }
  MoveIntoPlace(basePath, steps);  // The files are safe now, and a move cut short is finished later.
  return {};
}

bool StagingArea::FinishMove(const std::string& basePath) const {
  Steps steps;
  return FinishMove(basePath, steps);
}

bool StagingArea::FinishMove(const std::string& basePath, Steps& steps) const {
  // No marker means that there is nothing to finish, which counts as success. An error while
  // looking is not taken for a missing marker.
  const auto [marker, error] = _disk->Status(Aside(basePath, kMarker));
  return steps.Succeeded(error, basePath) && (marker.kind == FileKind::Missing || MoveIntoPlace(basePath, steps));
}

bool StagingArea::RemoveWrittenAside(const std::string& basePath) const {
  Steps steps;
  return RemoveWrittenAside(basePath, steps);
}

bool StagingArea::RemoveWrittenAside(const std::string& basePath, Steps& steps) const {
  const auto remove = [&](std::string_view suffix) {
    return steps.Succeeded(_disk->Remove(Aside(basePath, suffix)), basePath);
  };
  // The marker must be gone for good before the set stops being complete.
  const std::string folder = ParentOf(Aside(basePath));
  // WriteAside makes no folder itself; in Replace this call has done so before it. The sync stands
  // between the marker and the files because a marker that came back after a power cut would vouch
  // for a set with gaps.
  return steps.Succeeded(_disk->MakeLastingFolder(folder), folder) && remove(kMarker) &&
         steps.Succeeded(_disk->SyncFolder(folder), folder) && std::ranges::all_of(kFileSet, remove);
}

void StagingArea::Recover() const {
  for (const ColoringPageTypes kind : kSavedKinds) RecoverFolder(FolderOf(kind));
}

bool StagingArea::WriteAside(const std::string& basePath, const std::vector<DrawingFile>& files, Steps& steps) const {
  const auto write = [&](const DrawingFile& file) {
    const std::string path = Aside(basePath, file.suffix);
    return steps.Succeeded(_disk->Write(path, file.content), path);
  };
  const auto sync = [&] { return steps.Succeeded(_disk->SyncFolder(ParentOf(Aside(basePath))), basePath); };
  // The first sync makes the files last before the marker can exist, the second makes the marker
  // itself last. With the marker written earlier, a power cut could leave it beside missing files.
  return std::ranges::all_of(files, write) && sync() && write({kMarker, {}}) && sync();
}

bool StagingArea::MoveIntoPlace(const std::string& basePath, Steps& steps) const {
  const auto move = [&](std::string_view suffix) {
    const std::string from = Aside(basePath, suffix);
    const auto [file, error] = _disk->Status(from);
    if (!steps.Succeeded(error, from)) return false;
    // A missing file was either not part of this save or was moved by an earlier attempt, so a
    // repeated move passes over it.
    return file.kind == FileKind::Missing || steps.Succeeded(_disk->Rename(from, InPlace(basePath, suffix)), from);
  };
  const auto make = [&](const std::string& folder) {
    return steps.Succeeded(_disk->MakeLastingFolder(folder), folder);
  };
  const auto sync = [&](const std::string& folder) { return steps.Succeeded(_disk->SyncFolder(folder), folder); };

  const std::array folders{ParentOf(InPlace(basePath, kStamps)), ParentOf(InPlace(basePath, kSavedThumbnailRaw))};
  // The marker goes last, after both target folders are synced. Were it removed sooner, a power
  // cut could undo renames with nothing left to say that they must be repeated.
  return std::ranges::all_of(folders, make) && RemoveReplacedImages(basePath, steps) &&
         std::ranges::all_of(kFileSet, move) && std::ranges::all_of(folders, sync) &&
         steps.Succeeded(_disk->Remove(Aside(basePath, kMarker)), basePath);
}

// Comes before any move, because it is the paint layer lying aside that tells the mode.
bool StagingArea::RemoveReplacedImages(const std::string& basePath, Steps& steps) const {
  const auto remove = [&](std::string_view suffix) {
    return steps.Succeeded(_disk->Remove(InPlace(basePath, suffix)), basePath);
  };
  // With kPaintRaw aside, the first row applies and kPaintPng is among the images removed. With
  // neither paint layer aside, nothing is removed.
  return std::ranges::all_of(kReplacedImages, [&](const ReplacedImages& mode) {
    const auto [paint, error] = _disk->Status(Aside(basePath, mode.paint));
    return steps.Succeeded(error, basePath) &&
           (paint.kind == FileKind::Missing || std::ranges::all_of(mode.obsolete, remove));
  });
}

void StagingArea::RecoverFolder(const std::string& folder) const {
  const auto [entries, error] = _disk->List(Aside(folder));
  if (error) return;

  Steps steps;
  bool allInPlace = true;
  for (const FolderEntry& entry : entries) {
    if (!entry.name.ends_with(kMarker)) continue;
    // "flower.complete" is cut by the marker's 9 characters to "flower". The folder is joined
    // without a separator, so it has to bring its own slash. The &= still calls MoveIntoPlace
    // after a failure, which gives the other drawings their turn.
    allInPlace &= MoveIntoPlace(folder + entry.name.substr(0, entry.name.size() - kMarker.size()), steps);
  }
  // After a failed move the files aside may be the only copy of a complete save, so the whole
  // folder is left for a later run.
  if (!allInPlace) return;
  for (const FolderEntry& entry : entries) {
    // The list dates from before the moves, so it still names files that have since left. The
    // result is ignored: a leftover that cannot be removed is only logged.
    if (entry.kind == FileKind::File) steps.Succeeded(_disk->Remove(Aside(folder, entry.name)), entry.name);
  }
}

std::string StagingArea::Aside(std::string_view basePath, std::string_view suffix) const {
  return fmt::format("{}/{}/{}{}", _dataFolder, SubDirectoryStaging, basePath, suffix);
}

std::string StagingArea::InPlace(std::string_view basePath, std::string_view suffix) const {
  return fmt::format("{}/{}", _dataFolder, PathOf(basePath, suffix));
}

}  // namespace coloring
