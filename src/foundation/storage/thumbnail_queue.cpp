/*
 * Works through waiting entries in a single task, which Add starts when none is running and which
 * ends once the queue is empty. Each round asks NextReady for an entry, loads its thumbnail and
 * takes it out of the queue.
 */
#include "foundation/storage/thumbnail_queue.h"

#include <algorithm>

#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/storage/thumbnail_cache.h"
#include "foundation/storage/thumbnail_pause.h"

namespace coloring {
namespace {

constexpr int kLoadedBeforeAnyPause = 3;
constexpr int kLoadedPerFrame = 2;
constexpr std::size_t kMadeAtOnce = 3;

}  // namespace

void ThumbnailQueue::Add(const PagePtr& page, bool atTheFront) {
  std::deque<PagePtr>& queue = _batchedThumbnailsToDownload;
  if (!page || std::ranges::find(queue, page) != queue.end()) return;
  queue.insert(atTheFront ? queue.begin() : queue.end(), page);
  if (!_thumbBatchLoaderRunning) Tasks::Start(_owner, ThumbnailsDownloadBatch());
}

Task ThumbnailQueue::ThumbnailsDownloadBatch() {
  // Set before the first wait, so that an Add during it starts no second loader.
  _thumbBatchLoaderRunning = true;
  co_await NextFrame();
  for (int loaded = 0; !_batchedThumbnailsToDownload.empty();) {
    const PagePtr page = NextReady();
    if (!page) {
      co_await NextFrame();
      continue;
    }
    page->SetThumbnail(_cache.Load(*page, PageCatalogue::Get().ThumbnailSize()));
    // Removed by value, as a visible entry may have been taken from the middle.
    std::erase(_batchedThumbnailsToDownload, page);

    ++loaded;
    // The first three thumbnails appear even during a touch; from the third on, a pause is waited
    // out.
    if (loaded >= kLoadedBeforeAnyPause && _pause.SecondsLeft() > 0) co_await RealSeconds(_pause.SecondsLeft());
    if (loaded % kLoadedPerFrame == 0) co_await NextFrame();
  }
  _thumbBatchLoaderRunning = false;
}

PagePtr ThumbnailQueue::NextReady() {
  const int width = PageCatalogue::Get().ThumbnailSize();
  const std::vector<PagePtr> upcoming = Upcoming();
  PagePtr ready;
  for (const PagePtr& page : upcoming) {
    // Prepare is called for all upcoming entries to get their jobs going side by side, but only
    // the front one can be returned.
    if (_cache.Prepare(*page, width) && page == upcoming.front()) ready = page;
  }
  return ready;
}

std::vector<PagePtr> ThumbnailQueue::Upcoming() const {
  std::vector<PagePtr> upcoming;
  // Two passes put visible entries first: hidden A, visible B and C, hidden D give B, C, A.
  for (const bool visible : {true, false}) {
    for (const PagePtr& page : _batchedThumbnailsToDownload) {
      if (upcoming.size() == kMadeAtOnce) return upcoming;
      if (page->IsVisible() == visible) upcoming.push_back(page);
    }
  }
  return upcoming;
}

}  // namespace coloring
