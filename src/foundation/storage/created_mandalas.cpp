#include "foundation/storage/created_mandalas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/gfx/image_codec.h"
#include "foundation/io/corvell_io.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/canvas_capture.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/drawing_saver.h"
#include "foundation/storage/thumbnail_cache.h"

namespace coloring {
namespace {

constexpr double kLargestNumber = 1e9;

std::string Folder() { return drawing_files::FolderOf(ColoringPageTypes::CleanCreatedMandala); }

struct WrittenPicture {
  Bitmap lines;
  std::optional<WriteFailure> failure;
};

WrittenPicture WritePicture(const std::string& path) {
  CanvasCapture& canvas = CanvasCapture::Get();
  canvas.ResetZoom();
  Bitmap lines = canvas.Capture(CaptureContent::CreatedMandala);
  // Not in the background: the caller goes on to colour this very file, or must keep the lines on the canvas. Written
  // aside and moved into place, so that a kill leaves the whole design or none.
  const std::optional<WriteFailure> failure =
      lines.IsValid() ? CorvellIO::ExportImage(lines, path, ImageEncoding::PNG, 100) : WriteFailure::Unmade;
  if (failure) TellThatSavingFailed();
  return {std::move(lines), failure};
}

}  // namespace

std::string getNameForCreatedMandala() {
  while (true) {
    std::string name = fmt::format("mandala_{}", std::lround(Random::Value() * kLargestNumber));
    if (!CorvellIO::Exists(Folder() + name + CorvellIO::FILE_EXTENSION_PNG)) return name;
  }
}

PagePtr WriteCreatedMandala(const std::string& path, ThumbnailCache& thumbnails) {
  const WrittenPicture picture = WritePicture(path);
  if (picture.failure) return nullptr;
  const Bitmap& lines = picture.lines;

  PageCatalogue& catalogue = PageCatalogue::Get();
  PagePtr entry = catalogue.AddCreatedMandalaToIndex(path);
  Sprite thumbnail =
      thumbnails.SaveImageAsThumbnail(lines, catalogue.ThumbnailSize(), path + drawing_files::kLineArtThumbnail, false);
  if (entry) {
    entry->SetThumbnail(std::move(thumbnail));
    entry->SetReleaseTime(DateTime::Now());
  }
  return entry;
}

std::optional<WriteFailure> WriteCreatedMandalaFile(const std::string& path) { return WritePicture(path).failure; }

void FinishCutShortCreatedMandalas() {
  // A write also leaves its file aside when neither its move nor its removal goes through; the lines are then written
  // again, and that is the design.
  const auto isKeptAlready = [](ByteView design) {
    return std::ranges::any_of(ListCreatedMandalas(), [design](const ListedFile& file) {
      const std::optional<Bytes> kept = CorvellIO::ReadBytes(file.path);
      return kept && std::ranges::equal(*kept, design);
    });
  };
  CorvellIO::FinishCutShortWrites(
      Folder(), [&](ByteView design) { return DecodeImage(design) && !isKeptAlready(design); },
      [] { return Folder() + getNameForCreatedMandala() + CorvellIO::FILE_EXTENSION_PNG; });
}

std::vector<ListedFile> ListCreatedMandalas() {
  std::vector<ListedFile> listing;
  for (const std::string& name : CorvellIO::GetFileList(Folder(), "*.png").value_or(std::vector<std::string>{})) {
    listing.push_back({Folder() + name, CorvellIO::GetLastWriteTime(Folder() + name)});
  }
  return listing;
}

}  // namespace coloring
