// The thumbnail of every entry: read from the cache folder, or else made from the large picture and kept there.
#pragma once

#include <map>
#include <string>

#include "engine/gfx/sprite.h"
#include "foundation/io/pending_write.h"
#include "foundation/model/page_types.h"

namespace coloring {

class DrawingStore;
class ThumbnailPause;

class ThumbnailCache {
 public:
  ThumbnailCache(DrawingStore& store, ThumbnailPause& pause) : _store(store), _pause(pause) {}

  // Of the saved drawing that the entry is or is linked to, else of its line art.
  Sprite Load(const ColoringPageModel& page, int width);

  // Empty when the page has no usable art.
  Sprite LoadLineArt(const ColoringPageModel& page, int width);

  // Never empty. A drawing of which nothing can be read any more is deleted.
  Sprite LoadSaved(const ColoringPageModel& drawing);

  // Has a missing thumbnail made in the background. True once Load need not wait for that.
  bool Prepare(const ColoringPageModel& page, int width);

  // The cache file is written in the background.
  Sprite SaveImageAsThumbnail(const Bitmap& img, int width, const std::string& fileName, bool invertColors);

 private:
  Sprite Cached(const std::string& name);
  Sprite StandInFor(const ColoringPageModel& drawing);

  DrawingStore& _store;
  ThumbnailPause& _pause;
  std::map<std::string, PendingWrite> _beingMade;  // By name in the cache.
};

}  // namespace coloring
