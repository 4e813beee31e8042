/*
 * Finds or makes the picture for an entry's tile. Load chooses between line art and saved drawing,
 * and both routes look in the cache folder before they shrink a large picture. Prepare does the
 * slow part ahead of Load: it starts a background job, notes it in _beingMade and answers false
 * until the job is done. Cached then drops the note and reads the file, so both routes must build
 * the same cache name. Drawings that the disk does not have yet are served from memory and bypass
 * the cache.
 */
#include "foundation/storage/thumbnail_cache.h"

#include "engine/core/log.h"
#include "foundation/io/corrupt_data.h"
#include "foundation/io/corvell_io.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/drawing_reader.h"
#include "foundation/storage/drawing_store.h"
#include "foundation/storage/page_art.h"
#include "foundation/storage/thumbnail_image.h"
#include "foundation/storage/thumbnail_pause.h"

namespace coloring {
namespace {

using namespace drawing_files;

constexpr int kSmallestSide = 10;
constexpr int kBlankSide = 200;

bool IsUsable(glm::ivec2 size) { return size.x >= kSmallestSide && size.y >= kSmallestSide; }

// An unsaved entry stands for its linked drawing only if the remote setting allows it. The result
// refers to the page or its linked drawing, so it must not outlive them.
const ColoringPageModel& ShownFor(const ColoringPageModel& page) {
  const bool showsItsDrawing = !page.IsSavedDrawing() && page.SavedColoringPageThumbnail &&
                               RemoteSettings::Settings().showSavedThumbsInCategories;
  return showsItsDrawing ? *page.SavedColoringPageThumbnail : page;
}

// Files are written with the raw extension, while lookups pass the name without one.
std::string CacheFile(const std::string& name) { return InCache(name) + CorvellIO::FILE_EXTENSION_RAW; }

// The still encoded picture that the entry's own thumbnail is made from.
std::optional<Bytes> ReadSource(const ColoringPageModel& page) {
  const std::string path = BasePath(page) + (page.IsSavedDrawing() ? kPicture : "");
  if (std::optional<Bytes> art = ReadBuiltInArt(path)) return art;
  const auto file = CorvellIO::GetValidatedExistingImageFileName(path, ImageEncoding::Any);
  return file ? CorvellIO::ReadBytes(*file) : std::nullopt;
}

}  // namespace

Sprite ThumbnailCache::Load(const ColoringPageModel& page, int width) {
  const ColoringPageModel& shown = ShownFor(page);
  return shown.IsSavedDrawing() ? LoadSaved(shown) : LoadLineArt(shown, width);
}

Sprite ThumbnailCache::LoadLineArt(const ColoringPageModel& page, int width) {
  // Without a name, all such pages would share one cache file.
  if (page.Name.empty()) return {};
  const std::string name = page.Name + kLineArtThumbnail;
  if (Sprite cached = Cached(name)) return cached;

  const std::optional<Bitmap> art = LoadPageArt(WithoutTimestamp(BasePath(page)));
  if (!art || !IsUsable(art->size)) return {};
  const Sprite thumbnail = SaveImageAsThumbnail(*art, width, name, !page.IsCreatedMandala());
  return IsUsable(thumbnail.texture->Size()) ? thumbnail : Sprite{};
}

Sprite ThumbnailCache::LoadSaved(const ColoringPageModel& drawing) {
  const std::string basePath = BasePath(drawing);
  // During a write the thumbnail at hand is used and the store is not opened; without one, the
  // code goes on to Open.
  if (_store.IsWriting(basePath) && drawing.Thumbnail()) return drawing.Thumbnail();
  const std::optional<DrawingReader> opened = _store.Open(basePath);
  if (!opened) return StandInFor(drawing);
  const DrawingReader& reader = *opened;
  if (reader.IsUnwritten()) {
    // Nothing of it goes to the cache, which must not show a version that the disk does not have.
    if (drawing.Thumbnail()) return drawing.Thumbnail();
    if (std::optional<Bitmap> thumbnail = reader.SavedThumbnail())
      return Sprite::Of(Texture::Create(std::move(*thumbnail)));
    if (const std::optional<Bitmap> picture = reader.Picture()) {
      // Calls MakeThumbnail itself, since SaveImageAsThumbnail would also write a cache file.
      return Sprite::Of(Texture::Create(MakeThumbnail(*picture, PageCatalogue::Get().ThumbnailSize(), false)));
    }
    return StandInFor(drawing);
  }

  const std::string name = drawing.Name + kSavedThumbnail;
  if (Sprite cached = Cached(name)) return cached;

  if (const std::optional<Bitmap> picture = reader.Picture()) {
    return SaveImageAsThumbnail(*picture, PageCatalogue::Get().ThumbnailSize(), name, false);
  }
  if (reader.IsPaintLost()) {
    Log::Warning("SaveLoad: empty texture: {}", drawing.Name);
    Log::Warning(
        "Houston we have a problem. A corrupted file most likely. Lets return an empty one to keep the app running and "
        "delete this file");
    _store.Delete(basePath);
  }
  return StandInFor(drawing);
}

// False means ask again later, true means that Load may be called now, even if it will find no
// cache file.
bool ThumbnailCache::Prepare(const ColoringPageModel& page, int width) {
  const ColoringPageModel& shown = ShownFor(page);
  const bool isDrawing = shown.IsSavedDrawing();
  if (isDrawing && _store.IsWriting(BasePath(shown))) return false;
  if (isDrawing && _store.IsUnwritten(BasePath(shown))) return true;  // Load makes it from memory.

  const std::string name = shown.Name + (isDrawing ? kSavedThumbnail : kLineArtThumbnail);
  // The note stays after the job has ended, until Cached removes it. A job that left no file is
  // therefore not started anew by each call.
  if (const auto making = _beingMade.find(name); making != _beingMade.end()) return making->second.IsDone();
  if (CorvellIO::ExistsImage(InCache(name), ImageEncoding::Any)) return true;

  // Whatever goes wrong from here on is left to Load, which knows what to show instead.
  if (isDrawing && !_store.FinishMove(BasePath(shown))) return true;
  // The file is read here, on the caller's thread; only decoding, shrinking and encoding are left
  // to the job.
  std::optional<Bytes> source = ReadSource(shown);
  if (!source) return true;

  _pause.ExtendForThumbnail();
  // The same choice as in LoadLineArt, so a thumbnail looks alike whichever route made it.
  const bool isInk = !isDrawing && !shown.IsCreatedMandala();
  // The job owns the bytes and copies of both values. It refers to neither the page nor this
  // cache, so it does not depend on their lifetime.
  _beingMade[name] = CorvellIO::WriteInBackground(CacheFile(name), [file = std::move(*source), width, isInk] {
    const auto picture = DecodePicture(file, isInk ? std::optional(TextureFormat::Alpha8) : std::nullopt);
    // Throwing instead of returning empty bytes keeps a useless file out of the cache.
    if (!picture || !IsUsable(picture->size)) throw CorruptData("No picture to make a thumbnail of");
    return EncodeThumbnail(MakeThumbnail(*picture, width, isInk));
  });
  return false;
}

Sprite ThumbnailCache::SaveImageAsThumbnail(const Bitmap& img, int width, const std::string& fileName,
                                            bool invertColors) {
  _pause.ExtendForThumbnail();
  Bitmap thumbnail = MakeThumbnail(img, width, invertColors);
  // The job takes a copy, because the next line moves the original into the texture while the
  // write may still be under way.
  CorvellIO::WriteInBackground(CacheFile(fileName), [thumbnail] { return EncodeThumbnail(thumbnail); });
  return Sprite::Of(Texture::Create(std::move(thumbnail)));
}

Sprite ThumbnailCache::Cached(const std::string& name) {
  // Dropped even if the import fails, so that a later Prepare can start a new job.
  _beingMade.erase(name);
  return Sprite::Of(CorvellIO::ImportImageToTexture(InCache(name), {.deleteCorrupted = true}));
}

// Tries the line art of the page that the drawing was made from, then falls back to a plain white
// square, which is why LoadSaved is never empty. Nothing is cached under the drawing's own name,
// so its real thumbnail can still appear later.
Sprite ThumbnailCache::StandInFor(const ColoringPageModel& drawing) {
  const PageCatalogue& catalogue = PageCatalogue::Get();
  if (const PagePtr page = catalogue.GetColoringPageByName(WithoutTimestamp(drawing.Name))) {
    if (Sprite lineArt = LoadLineArt(*page, catalogue.ThumbnailSize())) return lineArt;
  }
  return Sprite::Of(Texture::Create(Bitmap::Filled({kBlankSide, kBlankSide}, kWhite.ToBytes(), TextureFormat::RGB24)));
}

}  // namespace coloring
