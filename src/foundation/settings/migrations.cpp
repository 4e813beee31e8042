/*
 * Tests each clean-up against the last build on its own, so an install that skipped builds gets
 * all it missed: build 16 loses its thumbnails and the key, build 15 the jpg files too.
 */
#include "foundation/settings/migrations.h"

#include "engine/core/log.h"
#include "foundation/io/corvell_io.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/storage/save_load.h"
#include "platform/preferences.h"

namespace coloring {

void MigrateFromBuild(int lastBuild) {
  if (lastBuild < 40) {
    Log::Info("App settings migration; remove all previously cached thumbnails");
    SaveLoad::RemoveAllCachedThumbnails();
  }
  if (lastBuild <= 17) Preferences::Get().DeleteKey(pref::kUseCategories);
  if (lastBuild <= 15) {
    Log::Info("Delete files...");
    CorvellIO::DeleteFiles("createdMandala", "*.jpg");
  }
}

}  // namespace coloring
