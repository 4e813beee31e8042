// Replaces all the files of a drawing as one, so that a failure, a kill or a power cut leaves the old or the new one.
//
// The new files are first written below "saving/". An empty marker beside them then says that they are complete: that
// is the moment at which the save has happened. What follows, the move into place, can be repeated until it succeeds.
//
// For any thread, as long as one drawing is left to one thread at a time.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/bytes.h"

namespace coloring {

class FileSystem;

struct DrawingFile {
  std::string_view suffix;  // One of drawing_files::kFileSet.
  Bytes content;
};

class StagingArea {
 public:
  explicit StagingArea(FileSystem& disk);

  // Nothing once the new files are safe, even if their move has to be finished later; else the first error met.
  std::error_code Replace(const std::string& basePath, const std::vector<DrawingFile>& files) const;

  // True if the drawing's files are in place, as they must be before any of them is read.
  bool FinishMove(const std::string& basePath) const;

  // Removes what has been written aside for the drawing, and nothing else.
  // The save's failure clean-up (cleanupFailedSave): a failed save leaves the drawing's own files as they were.
  bool RemoveWrittenAside(const std::string& basePath) const;

  // Finishes the complete saves that an earlier run left behind, and drops the others.
  void Recover() const;

 private:
  class Steps;

  bool FinishMove(const std::string& basePath, Steps& steps) const;
  bool RemoveWrittenAside(const std::string& basePath, Steps& steps) const;
  bool WriteAside(const std::string& basePath, const std::vector<DrawingFile>& files, Steps& steps) const;
  bool MoveIntoPlace(const std::string& basePath, Steps& steps) const;
  bool RemoveReplacedImages(const std::string& basePath, Steps& steps) const;
  void RecoverFolder(const std::string& folder) const;

  std::string Aside(std::string_view basePath, std::string_view suffix = {}) const;
  std::string InPlace(std::string_view basePath, std::string_view suffix) const;

  FileSystem* _disk;
  std::string _dataFolder;
};

}  // namespace coloring
