// Gives waiting entries their thumbnails, a few in each frame and the visible ones first.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/task.h"
#include "foundation/model/page_types.h"

namespace coloring {

class ThumbnailCache;
class ThumbnailPause;

class ThumbnailQueue {
 public:
  ThumbnailQueue(const Object& owner, ThumbnailCache& cache, const ThumbnailPause& pause)
      : _owner(owner), _cache(cache), _pause(pause) {}

  // An entry that is waiting already keeps its place.
  void Add(const PagePtr& page, bool atTheFront);
  void Clear() { _batchedThumbnailsToDownload.clear(); }

 private:
  Task ThumbnailsDownloadBatch();

  // The entry whose turn it is; null while its thumbnail is still being made.
  PagePtr NextReady();
  std::vector<PagePtr> Upcoming() const;

  const Object& _owner;
  ThumbnailCache& _cache;
  const ThumbnailPause& _pause;
  std::deque<PagePtr> _batchedThumbnailsToDownload;
  bool _thumbBatchLoaderRunning = false;
};

}  // namespace coloring
