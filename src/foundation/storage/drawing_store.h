// The saved drawings on disk: writes them in the background, lists them and deletes them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/io/pending_write.h"
#include "foundation/storage/listed_file.h"
#include "foundation/storage/staging_area.h"

namespace coloring {

struct DrawingSnapshot;

class DrawingStore {
 public:
  // Makes the folders, and finishes what an earlier run left unfinished.
  DrawingStore();

  // The result says whether the new version is safe. Saves of one drawing are written in order, and need no further
  // frame, for the app may have been paused for good.
  PendingWrite Write(DrawingSnapshot snapshot);
  bool IsWriting(const std::string& basePath) const;

  // Call this before reading any file of the drawing. False while its files are a mix of two versions.
  bool Settle(const std::string& basePath);

  static std::vector<ListedFile> List();
  void Delete(const std::string& basePath);

 private:
  void WaitFor(const std::string& basePath);

  StagingArea _staging;
  std::map<std::string, PendingWrite> _lastWrites;  // By base path.
};

}  // namespace coloring
