// The saved drawings on disk: writes them in the background, lists them and deletes them.
#pragma once

#include <future>
#include <map>
#include <string>
#include <vector>

#include "foundation/storage/listed_file.h"
#include "foundation/storage/staging_area.h"

namespace coloring {

struct DrawingSnapshot;

class DrawingStore {
 public:
  // Makes the folders, and finishes what an earlier run left unfinished.
  DrawingStore();
  ~DrawingStore() { WaitForWrites(); }

  // The result says whether the new version is safe. Saves of one drawing are written in order, and need no further
  // frame, for the app may have been paused for good.
  std::shared_future<bool> Write(DrawingSnapshot snapshot);
  bool IsWriting(const std::string& basePath) const;
  void WaitForWrites();

  // Call this before reading any file of the drawing. False while its files are a mix of two versions.
  bool Settle(const std::string& basePath);

  std::vector<ListedFile> List();
  void Delete(const std::string& basePath);

 private:
  void WaitFor(const std::string& basePath);

  StagingArea _staging;
  std::map<std::string, std::shared_future<bool>> _lastWrites;  // By base path.
};

inline bool IsDone(const std::shared_future<bool>& write) {
  return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace coloring
