#include "foundation/storage/drawing_saver.h"

#include <algorithm>
#include <exception>
#include <future>
#include <optional>

#include "engine/core/log.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/io/corvell_io.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/canvas_capture.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/settings_theme.h"
#include "foundation/storage/created_mandalas.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/drawing_snapshot.h"
#include "foundation/storage/drawing_store.h"
#include "foundation/storage/save_load.h"
#include "foundation/storage/thumbnail_cache.h"
#include "foundation/storage/thumbnail_image.h"
#include "foundation/storage/thumbnail_pause.h"

namespace coloring {
namespace {

using enum ColoringPageTypes;

constexpr int kCompressionLevel = 6;
constexpr int kCompressionLevelOnAWeakDevice = 1;

// The gallery's first screen. Keeping them all would make a long run grow with every drawing.
constexpr std::size_t kThumbnailsKeptInMemory = 8;

PagePtr OpenPage() {
  const CurrentDrawingModel* drawing = CanvasCapture::Get().CurrentDrawing();
  return drawing ? drawing->ColoringPage : nullptr;
}

bool HasSomethingToSave() {
  const PagePtr page = OpenPage();
  return page && (CanvasCapture::Get().BoolSaveNecessary() || page->ColoringPageType == CleanCreatedMandala);
}

bool ThemeSkipsTheFiles() {
  return SettingsTheme::IsSimpleTheme() &&
         (Navigator::Get().ActiveScreen() == ScreenType::MandalCreator || !CanvasCapture::Get().BoolSaveNecessary());
}

void ShowAsNewest(ColoringPageModel& entry) {
  entry.MoveToTopOfPage();
  entry.SetReleaseTime(DateTime::Now());
}

}  // namespace

std::string GetColoringFileName(const CurrentDrawingModel& drawing,
                                const std::function<bool(const std::string& name)>& isInUse) {
  const ColoringPageModel& page = *drawing.ColoringPage;
  std::string beforeStamp;
  switch (page.ColoringPageType) {
    case CleanColoringPage:
    case CleanMysteryPage:
    case CleanLoadedMandala:
      beforeStamp = page.Name;
      break;
    case CleanClearPage:
      beforeStamp = "coloring_";
      break;
    case CleanCreatedMandala:
      beforeStamp = getNameForCreatedMandala();
      break;
    default:
      return page.Name;
  }
  for (DateTime time = DateTime::Now();; time = time.AddSeconds(1)) {
    std::string name = beforeStamp + time.ToString("yy_MM_dd_HH_mm_ss");
    if (!isInUse(name)) return name;
  }
}

void TellThatSavingFailed() { PopupLayer::Get().ShowNotificationBasedOnTerm("Popup_message_save_failed"); }

void DrawingSaver::SaveTotalDrawing(bool savingDueToScreenChange) {
  if (_busySaving) return;
  _savingSuccess = true;
  _busySaving = true;
  _save = Tasks::Start(_owner, SaveTotalDrawingInBackground(savingDueToScreenChange));
}

void DrawingSaver::Hurry() {
  if (!_save.IsRunning()) return;
  _save.Stop();
  CaptureAndFinish();
}

void DrawingSaver::WriteAgainWhatFailed() {
  for (const auto& [basePath, failure] : _store.Unwritten()) {
    if (const std::optional<PendingWrite> write = _store.WriteAgain(basePath)) Watch({basePath, *write});
  }
}

Task DrawingSaver::SaveTotalDrawingInBackground(bool savingDueToScreenChange) {
  // A selected stamp or text records its change only as it is let go, as when the app is paused while typing.
  if (OpenPage()) CanvasCapture::Get().DeselectStampsAndTexts();
  if (!HasSomethingToSave()) {
    // What the user let go is not lost work.
    if (const PagePtr page = OpenPage()) _lost.erase(drawing_files::BasePath(*page));
    _busySaving = false;
    WriteAgainWhatFailed();
    co_return;
  }
  CanvasCapture& canvas = CanvasCapture::Get();
  _view = {canvas.IsPictureFrameShown(), canvas.ZoomIsSmall(), savingDueToScreenChange};
  canvas.SetVisibilityPictureFrame(false);
  canvas.ResetZoom();
  if (_view.showsWaitPanel) {
    PopupLayer::Get().ShowWait(true);
    co_await NextFrame();
  }
  CaptureAndFinish();
}

void DrawingSaver::CaptureAndFinish() {
  CanvasCapture& canvas = CanvasCapture::Get();
  const PagePtr page = OpenPage();
  if (page) {
    canvas.DeselectStampsAndTexts();
    const CurrentDrawingModel& drawing = *canvas.CurrentDrawing();
    const ColoringPageTypes savedKind = drawing_files::KindOnceSaved(page->ColoringPageType);
    const bool isNew = savedKind != page->ColoringPageType;
    if (isNew) {
      page->Name = GetColoringFileName(drawing, [this](const std::string& name) { return IsNameInUse(name); });
      page->ColoringPageType = savedKind;
      _neverWritten.insert(page->Name);
    }
    if (!ThemeSkipsTheFiles()) SetSavingSuccess(SaveDrawing(drawing, isNew));
  }
  _busySaving = false;
  RestoreView();
  WriteAgainWhatFailed();
  if (!page || !_savingSuccess) {
    if (page) _lost.insert(drawing_files::BasePath(*page));  // Not even handed to the store.
    return TellThatSavingFailed();
  }

  ListInGallery(page);
  canvas.MarkStored();
  AnalyticsHandler::FinishedPaintingColoringPage();
}

bool DrawingSaver::SaveDrawing(const CurrentDrawingModel& drawing, bool isNew) {
  Sprite thumbnail;
  try {
    thumbnail = ProcessSaveDrawing(drawing, isNew);
  } catch (const std::exception& failure) {
    Log::Warning("SaveLoad: the drawing could not be captured: {}", failure.what());
    return false;
  }
  ColoringPageModel& page = *drawing.ColoringPage;
  SaveLoad::OnColoringSaved.Raise(drawing_files::BasePath(page), page.ColoringPageType, thumbnail);
  // Its place and date wait until the files are written (MarkAsWritten).
  if (page.IsSavedDrawing()) page.SetThumbnail(thumbnail);
  return true;
}

// Hands the drawing to the store, and gives its thumbnail. A new drawing is shown as the newest at once.
Sprite DrawingSaver::ProcessSaveDrawing(const CurrentDrawingModel& drawing, bool isNew) {
  CanvasCapture& canvas = CanvasCapture::Get();
  const bool asRaw = RemoteSettings::Settings().save_as_raw && !AppSettings::IsRunningAsBeta();
  DrawingSnapshot snapshot{
      .basePath = drawing_files::BasePath(*drawing.ColoringPage),
      .mode = asRaw ? SaveMode::Raw : SaveMode::Image,
      .compressionLevel = VelkorsDeviceInfo::IsBadDevice() ? kCompressionLevelOnAWeakDevice : kCompressionLevel,
      .records = canvas.CollectStampsAndTexts(),
      .picture = canvas.Capture(CaptureContent::WholePicture),
      .colorIds = drawing.CurrentDrawinSaveData,
  };
  // Shrinking takes about as long as the second render, so it is done meanwhile.
  std::future<Bitmap> shrinking = std::async(std::launch::async, MakeThumbnail, std::cref(snapshot.picture),
                                             PageCatalogue::Get().ThumbnailSize(), false);
  snapshot.paint = canvas.Capture(CaptureContent::Paint);
  snapshot.thumbnail = shrinking.get();
  _pause.ExtendForThumbnail();

  Sprite thumbnail = Sprite::Of(Texture::Create(snapshot.thumbnail));
  const std::string basePath = snapshot.basePath;
  Watch({basePath, _store.Write(std::move(snapshot)), !isNew});
  return thumbnail;
}

// By a drawing in the gallery, in the store or open on the canvas: any of them would lose its files, or its entry, to a
// new drawing of that name.
bool DrawingSaver::IsNameInUse(const std::string& name) const {
  const PagePtr open = OpenPage();
  return (open && open->Name == name) || PageCatalogue::Get().GetColoringPageByName(name) ||
         _store.HasDrawingNamed(name);
}

// A drawing that was started in this run is open under an entry of its own, also after its first save.
void DrawingSaver::ListInGallery(const PagePtr& page) {
  PageCatalogue& catalogue = PageCatalogue::Get();
  const PagePtr added = catalogue.AddSavedColoringPageToIndex(drawing_files::BasePath(*page));
  const PagePtr entry = added ? added : catalogue.GetColoringPageByName(page->Name);
  if (!entry) return;
  if (entry != page) entry->SetThumbnail(page->Thumbnail());
  if (added) ShowAsNewest(*entry);  // A drawing saved again waits for its files to be written (MarkAsWritten).
  catalogue.SetSavedColoringPageAsThumbnail(entry);

  std::erase(_recentlyListed, entry);
  _recentlyListed.push_back(entry);
  if (_recentlyListed.size() > kThumbnailsKeptInMemory) {
    _recentlyListed.front()->ReleaseThumbnail();
    _recentlyListed.pop_front();
  }
}

void DrawingSaver::RestoreView() const {
  CanvasCapture& canvas = CanvasCapture::Get();
  if (_view.showsWaitPanel) PopupLayer::Get().ShowWait(false);
  if (_view.showsFrame) canvas.SetVisibilityPictureFrame(true);
  if (_view.isSmall) canvas.GoToSmallDirectly();
}

void DrawingSaver::Watch(Write write) {
  _writes.push_back(std::move(write));
  if (!_watch.IsRunning()) _watch = Tasks::Start(_owner, WatchWrites());
}

Task DrawingSaver::WatchWrites() {
  while (!_writes.empty()) {
    co_await NextFrame();
    // One notice for all that failed at once, as when a pause finds the disk full for two drawings.
    if (TakeFinishedWrites()) TellThatSavingFailed();
  }
}

bool DrawingSaver::TakeFinishedWrites() {
  bool hasFailed = false;
  while (!_writes.empty() && _writes.front().files.IsDone()) {
    const Write write = std::move(_writes.front());
    _writes.pop_front();
    const auto isOfTheSameDrawing = [&](const Write& later) { return later.basePath == write.basePath; };
    if (write.files.Wait()) {
      MarkAsWritten(write.basePath, write.showsAsNewestOnceWritten);
    } else if (std::ranges::none_of(_writes, isOfTheSameDrawing)) {
      KeepUnwritten(write.basePath);
      hasFailed = true;
    }
  }
  return hasFailed;
}

std::map<std::string, WriteFailure> DrawingSaver::Unwritten() {
  std::map<std::string, WriteFailure> unwritten;
  for (const std::string& basePath : _lost) unwritten.emplace(basePath, WriteFailure::Unmade);
  for (const auto& [basePath, failure] : _store.Unwritten()) unwritten.emplace(basePath, WriteFailureOf(failure));
  return unwritten;
}

void DrawingSaver::MarkAsWritten(const std::string& basePath, bool showsAsNewest) {
  _lost.erase(basePath);
  const std::string name = CorvellIO::RemovePathFromFilePath(basePath);
  _neverWritten.erase(name);
  const PagePtr entry = PageCatalogue::Get().GetColoringPageByName(name);
  if (entry && showsAsNewest) ShowAsNewest(*entry);
}

// The drawing stays as it was last saved, in the gallery and when it is opened again, while the store keeps that save.
void DrawingSaver::KeepUnwritten(const std::string& basePath) {
  const std::string name = CorvellIO::RemovePathFromFilePath(basePath);
  PageCatalogue& catalogue = PageCatalogue::Get();
  const PagePtr entry = catalogue.GetColoringPageByName(name);
  const bool isKept = _store.IsUnwritten(basePath);
  // Not even kept, for it could not be encoded: of a new drawing nothing is left to show, of another what is on disk.
  if (entry && !isKept) {
    if (_neverWritten.contains(name)) {
      catalogue.DeleteSavedDrawingFromGallery(entry);
    } else {
      entry->SetThumbnail(_thumbnails.LoadSaved(*entry));
      catalogue.SetSavedColoringPageAsThumbnail(entry);
    }
  }
  // After the gallery has let go of a new drawing, which the user did not.
  if (isKept) {
    _lost.erase(basePath);
  } else {
    _lost.insert(basePath);
  }
  const PagePtr open = OpenPage();
  if (open && drawing_files::BasePath(*open) == basePath && Navigator::Get().ActiveScreen() == ScreenType::canvas) {
    CanvasCapture::Get().MarkNotStored();
  }
  if (!_busySaving) SetSavingSuccess(false);
}

}  // namespace coloring
