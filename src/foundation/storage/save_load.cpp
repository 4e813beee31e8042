/*
 * Decides when the open drawing is saved and passes the work of storage on to a store, a saver, a
 * thumbnail cache and a thumbnail queue. A screen change, a pause, a quit and a request to close
 * each lead to a save; the last two also wait for the writes, collect their results and then ask
 * what is still unwritten, in that order. Reopening goes through a reader that the store opens for
 * the drawing's base path, and each part of the drawing is read through a reader of its own.
 * Captures depend on _canvasSize, which has to be set from the current drawing beforehand.
 */
#include "foundation/storage/save_load.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/io/corvell_io.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/canvas_capture.h"
#include "foundation/ports/creator_lines.h"
#include "foundation/ports/interstitials.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/storage/close_question.h"
#include "foundation/storage/created_mandalas.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/drawing_reader.h"
#include "foundation/storage/drawing_saver.h"
#include "foundation/storage/drawing_store.h"
#include "foundation/storage/page_art.h"
#include "foundation/storage/share_capture.h"
#include "foundation/storage/thumbnail_cache.h"
#include "foundation/storage/thumbnail_pause.h"
#include "foundation/storage/thumbnail_queue.h"

namespace coloring {
namespace {

// Passes missing art on as null, so the loaders below can hand over their result unchecked.
TexturePtr ToReadableTexture(std::optional<Bitmap> art) {
  return art ? Texture::Create(std::move(*art), {.keepPixels = true}) : nullptr;
}

}  // namespace

// The order of the members matters: they are constructed from top to bottom, and the cache, the
// queue and the saver are each given members declared above them. Destruction runs the other way,
// so the store and the pause outlive those that were given them.
struct SaveLoad::Collaborators {
  explicit Collaborators(const Object& owner)
      : queue(owner, thumbnails, pause), saver(owner, store, thumbnails, pause) {}

  // Nothing while the drawing's files are not all of one version.
  std::optional<DrawingReader> Open(const CurrentDrawingModel& drawing) {
    // Without a page there is no base path to open. Callers get the same empty result as for files
    // that cannot be opened.
    if (!drawing.ColoringPage) return std::nullopt;
    return store.Open(drawing_files::BasePath(*drawing.ColoringPage));
  }

  DrawingStore store;
  ThumbnailPause pause;
  ThumbnailCache thumbnails{store, pause};
  ThumbnailQueue queue;
  DrawingSaver saver;
};

// The collaborators receive this object as their owner while it is still under construction; its
// base class is complete by then, its own members are not.
SaveLoad::SaveLoad() : _parts(std::make_unique<Collaborators>(*this)) { FinishCutShortCreatedMandalas(); }

// Defined here because the header just declares Collaborators, and unique_ptr needs the complete
// type to delete it.
SaveLoad::~SaveLoad() = default;

// ---- When a save happens

void SaveLoad::OnCreate() {
  Navigator::OnBeforeScreenChange.Subscribe(this, &SaveLoad::BeforeScreenChange);
  PauseThumbnailsOnTouch(true);
  // The guard holds a handle instead of a bare pointer, as the application may ask after this
  // object is gone. The handle then tests false and the close is allowed.
  Application::SetCloseGuard([self = Handle<SaveLoad>(*this)] { return !self || self->MayClose(); });
}

// Runs while the old screen is still the current one, so the canvas being left can be saved. The
// canvas is entered with the busy flag down, since a save asked for while another is under way is
// dropped.
void SaveLoad::BeforeScreenChange(ScreenType fromScreen, ScreenType toScreen) {
  if (fromScreen == ScreenType::canvas) SaveTotalDrawing(true);
  if (toScreen == ScreenType::canvas) SetBusySaving(false);
  StopBatchedDownloads();
  // In the canvas and the creator a touch is a stroke of work and does not hold the thumbnails; on
  // the other screens it does.
  PauseThumbnailsOnTouch(toScreen != ScreenType::canvas && toScreen != ScreenType::MandalCreator);
}

void SaveLoad::PauseThumbnailsOnTouch(bool pauses) {
  // Unsubscribing first keeps it to one subscription when two screens in a row ask for the pause,
  // and makes a call with false enough to end it.
  CanvasCapture::OnTouchDown.Unsubscribe(this);
  if (pauses) CanvasCapture::OnTouchDown.Subscribe(this, [this] { _parts->pause.HoldForTouch(); });
}

void SaveLoad::OnPause(bool isPaused) {
  // Coming back to the app needs no save. The outcome of KeepCreatorLines is not looked at here;
  // MayClose and ReportWhatIsLost act on it.
  if (!isPaused || !CanvasCapture::Find()) return;
  SaveAndWriteAgain(/*evenBehindAnInterstitial=*/false);
  KeepCreatorLines();
}

// With no pause before it, when the app ends of itself; and the way home that an ad interrupted will never be finished.
void SaveLoad::OnQuit() {
  if (!CanvasCapture::Find()) return;
  SaveAndWriteAgain(/*evenBehindAnInterstitial=*/true);
  ReportWhatIsLost();
}

// Saves as the app's going away does, and waits for the files, for only then is it known whether they could be written.
// What could not be is lost by a close, so the user is asked first, told what would be lost and why.
bool SaveLoad::MayClose() {
  // With no canvas there is neither a drawing nor a creator to lose, so the close goes ahead.
  if (!CanvasCapture::Find()) return true;
  SaveAndWriteAgain(/*evenBehindAnInterstitial=*/true);
  UnwrittenWork unwritten = UnwrittenDrawings();
  const CreatorLines* lines = CreatorLines::Find();
  if (unwritten.IsEmpty()) {
    // Only for a close that would go ahead but for them: written for one that is refused, the lines would be a second
    // design once the user keeps them.
    const std::optional<WriteFailure> linesFailure = KeepCreatorLines();
    // Reached when all drawings are written, so a failure here makes the lines the sole subject of
    // the question. Had one drawing failed, the lines would be left unwritten and at most be added
    // below.
    if (linesFailure) unwritten.AddCreatorLines(*linesFailure);
  } else if (lines && lines->HasUnkeptLines() && StopsEveryWrite(unwritten.why)) {
    unwritten.AddCreatorLines(unwritten.why);  // They would be written only by the close, to the same disk.
  }
  // Asked a second time because the lines may have been added since the first check.
  if (unwritten.IsEmpty()) return true;

  const CloseQuestion question = CloseQuestionFor(unwritten);
  // The close is refused at once instead of waiting here for an answer; the callback given to the
  // popup is what ends the app later.
  PopupLayer::Get().AskBeforeClosing(question.titleTerm, question.descriptionTerm, [] { Application::Quit(); });
  return false;
}

// Once the writes under way have ended, for only then is it known whether they could be.
UnwrittenWork SaveLoad::UnwrittenDrawings() {
  // The order counts: wait, take the results, then read the list. Read earlier, it would lack the
  // outcome of writes still under way.
  _parts->store.WaitForWrites();
  _parts->saver.TakeFinishedWrites();  // The caller tells of them, in place of the notice of a failed save.
  UnwrittenWork unwritten;
  for (const auto& [basePath, failure] : _parts->saver.Unwritten()) unwritten.AddDrawing(failure);
  return unwritten;
}

// Behind an interstitial the way home saves the drawing once the ad has closed, unless the app goes away for good.
void SaveLoad::SaveAndWriteAgain(bool evenBehindAnInterstitial) {
  _parts->saver.Hurry();
  const Interstitials* ads = Interstitials::Find();
  // No Interstitials object counts as no ad showing.
  const bool isBehindAnAd = ads && ads->BusyWithInterstitial();
  // With an ad showing over the canvas, a pause passes false and skips the save, while a quit or a
  // close passes true and saves. Without an ad both save, provided that IsColoring holds.
  if (IsColoring() && (evenBehindAnInterstitial || !isBehindAnAd)) SaveTotalDrawing(false);
  // Not tied to the condition above, so a drawing whose write failed earlier gets another try even
  // when no drawing is open now.
  _parts->saver.WriteAgainWhatFailed();
}

std::optional<WriteFailure> SaveLoad::KeepCreatorLines() {
  CreatorLines* lines = CreatorLines::Find();
  // An empty result covers both a missing creator and lines that met no failure, so callers can
  // read it as nothing to report.
  return lines ? lines->KeepAsADesign() : std::nullopt;
}

// The last chance: what is still not written now is lost.
void SaveLoad::ReportWhatIsLost() {
  // The same order as in UnwrittenDrawings, but the paths are kept, since each lost drawing is
  // reported by its own.
  _parts->store.WaitForWrites();
  _parts->saver.TakeFinishedWrites();
  for (const auto& [basePath, failure] : _parts->saver.Unwritten()) {
    Log::Error("SaveLoad: {} is lost, for it could not be written", basePath);
    Application::ReportLostWork(basePath);
  }
  // Tried whatever became of the drawings, unlike in MayClose: no later attempt follows that could
  // make a second design of them.
  const std::optional<WriteFailure> linesFailure = KeepCreatorLines();
  if (linesFailure) {
    Log::Error("SaveLoad: the lines in the mandala creator are lost, for they could not be written");
    Application::ReportLostWork("the lines in the mandala creator");
  }
}

// A canvas that is still clear is not saved when the app goes away, whereas BeforeScreenChange
// asks for a save without this test. Get is used unchecked here, because OnPause, OnQuit and
// MayClose have tested CanvasCapture::Find before they come this way.
bool SaveLoad::IsColoring() {
  return Navigator::Get().ActiveScreen() == ScreenType::canvas && !CanvasCapture::Get().BoolCanvasClear();
}

// ---- Names

std::string SaveLoad::GetOriginalFolderBasedOnColoringType(ColoringPageTypes kind) {
  return drawing_files::FolderOf(kind);
}

ColoringPageTypes SaveLoad::GetTypeOfSavedColoringPageByFolder(std::string_view fullPath) {
  return drawing_files::SavedKindOf(fullPath);
}

std::string SaveLoad::RemoveTimestampFromFilename(std::string_view filename) {
  return drawing_files::WithoutTimestamp(filename);
}

// ---- Saving

void SaveLoad::SaveTotalDrawing(bool savingDueToScreenChange) {
  _parts->saver.SaveTotalDrawing(savingDueToScreenChange);
}

bool SaveLoad::BusySaving() const { return _parts->saver.BusySaving(); }
void SaveLoad::SetBusySaving(bool busy) { _parts->saver.SetBusySaving(busy); }
bool SaveLoad::SavingSuccess() const { return _parts->saver.SavingSuccess(); }
void SaveLoad::SetSavingSuccess(bool success) { _parts->saver.SetSavingSuccess(success); }

// A random number that no created mandala has yet, in their folder.
std::string SaveLoad::NewCreatedMandalaPath() {
  // The folder brings its own closing "/", so the name follows directly.
  return drawing_files::FolderOf(ColoringPageTypes::CleanCreatedMandala) + getNameForCreatedMandala();
}

// Opens the wait panel before the work starts; the overload that takes a path leaves the panel
// alone.
PagePtr SaveLoad::SaveCreatedMandala() {
  PopupLayer::Get().ShowWait(true);
  return SaveCreatedMandala(NewCreatedMandalaPath());
}

PagePtr SaveLoad::SaveCreatedMandala(const std::string& naam) {
  SetCanvasSizeAndRectangles();
  return WriteCreatedMandala(naam, _parts->thumbnails);
}

SaveLoad::DesignFile SaveLoad::SaveCreatedMandalaFile() {
  std::string naam = NewCreatedMandalaPath();
  SetCanvasSizeAndRectangles();
  // On failure the path stays empty and just the reason is set; on success it is the other way
  // round. A caller can therefore test the failure alone.
  if (const std::optional<WriteFailure> failure = WriteCreatedMandalaFile(naam)) return {.failure = failure};
  return {.path = std::move(naam)};
}

void SaveLoad::DeleteCreatedMandalaFile(const std::string& naam) {
  // Takes the path as SaveCreatedMandalaFile returns it, without extension, and adds the one of
  // the file.
  CorvellIO::Delete(naam + CorvellIO::FILE_EXTENSION_PNG);
}

// ---- Captures

void SaveLoad::SetSavingTexturesAndRectangles() {
  // The size comes first, because PrepareCapture is given it.
  SetCanvasSizeAndRectangles();
  CanvasCapture::Get().PrepareCapture(_canvasSize);
}

void SaveLoad::SetCanvasSizeAndRectangles() {
  // With no current drawing the previous size stays, which is 0 by 0 until a first one has been
  // set.
  if (const CurrentDrawingModel* drawing = CanvasCapture::Get().CurrentDrawing()) _canvasSize = drawing->DrawingSizeInt;
}

bool SaveLoad::PersistColoringPageToTexture(Texture& targetTexture, bool includeStampsandTexts) const {
  // Compared with the size last stored, not with the drawing itself: after a canvas of 2048 by
  // 2048 was set up, a target of 1024 by 1024 is refused before anything is captured.
  if (targetTexture.Size() != _canvasSize) return false;
  targetTexture.SetPixels(CanvasCapture::Get().Capture(includeStampsandTexts ? CaptureContent::PaintWithStampsAndTexts
                                                                             : CaptureContent::Paint));
  return true;
}

// The mode is taken by value and moved into the task, which runs on after the caller's string may
// be gone.
void SaveLoad::ShareOnNextFrame(std::string mode) { StartTask(ShareOpenDrawingOnNextFrame(std::move(mode))); }

void SaveLoad::ShareDrawing(std::string_view mode) { ShareOpenDrawing(mode); }

bool SaveLoad::ConvertRawToImageFormat(std::string_view filePathRaw, std::string_view filePathExport,
                                       ImageEncoding encoding) {
  return CorvellIO::ConvertRawToImageFormat(filePathRaw, filePathExport, encoding);
}

// ---- Reopening

TexturePtr SaveLoad::LoadSavedColoringPage(CurrentDrawingModel& drawing) {
  const auto reader = _parts->Open(drawing);
  // Files that cannot be opened and a paint layer that cannot be read end in the same warning and
  // a null texture, with the drawing's size untouched.
  std::optional<Bitmap> paint = reader ? reader->Paint() : std::nullopt;
  if (!paint) {
    Log::Warning("Error loading kleurplaat: no data.");
    return nullptr;
  }
  // Has to come before the texture is created, as that moves the bitmap away.
  drawing.SetCurrentDrawingSize(paint->size);
  return Texture::Create(std::move(*paint), {.filter = FilterMode::Point});
}

std::optional<StampsAndTexts> SaveLoad::LoadStampsAndTexts(const CurrentDrawingModel& drawing) {
  std::optional<std::vector<StampSaveObject>> stamps = LoadStampsOfColoringPage(drawing);
  std::optional<std::vector<TextSaveObject>> texts = LoadTextsOfColoringPage(drawing);
  // One unreadable list voids both: three good stamps beside damaged texts give nothing, so that
  // the caller cannot take the stamps for the whole.
  if (!stamps || !texts) return std::nullopt;
  StampsAndTexts records{std::move(*stamps), std::move(*texts)};
  // Done once both lists are together, since stamps and texts share one drawing order; the two
  // loaders below leave this step out.
  records.NumberInDrawingOrder();
  return records;
}

std::optional<std::vector<StampSaveObject>> SaveLoad::LoadStampsOfColoringPage(const CurrentDrawingModel& drawing) {
  const auto reader = _parts->Open(drawing);
  return reader ? reader->Stamps() : std::nullopt;
}

std::optional<std::vector<TextSaveObject>> SaveLoad::LoadTextsOfColoringPage(const CurrentDrawingModel& drawing) {
  const auto reader = _parts->Open(drawing);
  return reader ? reader->Texts() : std::nullopt;
}

// Belongs after LoadSavedColoringPage, which gives the drawing the size of its paint: the map is
// asked for in the drawing's present size.
bool SaveLoad::LoadDrawingData(CurrentDrawingModel& drawing) {
  const auto reader = _parts->Open(drawing);
  auto map = reader ? reader->ColorIds(drawing.DrawingSizeInt) : std::nullopt;
  if (map) drawing.CurrentDrawinSaveData = std::move(*map);
  return map.has_value();
}

// ---- Line art

TexturePtr SaveLoad::GetTextureOfOriginalColoringPage(std::string_view filenameColoringPage, bool doMystery,
                                                      bool doLoadSavedDrawing) {
  const std::string folder = drawing_files::FolderOf(ColoringPageTypes::LoadedMysteryPage);
  // A saved mystery page carries its folder in front of the page name. Left there, the folder
  // would become part of the resource path and the built-in art would not be found; with it cut,
  // folder plus "cat" is looked up as "cat".
  if (doMystery && doLoadSavedDrawing && filenameColoringPage.starts_with(folder)) {
    filenameColoringPage.remove_prefix(folder.size());
  }
  // The timestamp belongs to the saved drawing, not to the page it was made of, so it goes before
  // the lookup. The shortened string is a temporary that lives until the whole expression is done,
  // long enough for the view LoadPageArt takes.
  return ToReadableTexture(LoadPageArt(RemoveTimestampFromFilename(filenameColoringPage)));
}

// Goes straight to the data folder, past the resources, and asks for ARGB32 where LoadPageArt asks
// for RGBA32.
TexturePtr SaveLoad::GetTextureFromDisk(std::string_view fileName) {
  return ToReadableTexture(LoadArtFromDataFolder(fileName, TextureFormat::ARGB32));
}

// ---- Listing and deleting

std::vector<ListedFile> SaveLoad::GETSavedDrawingFileNames() { return Instance()->_parts->store.List(); }

std::vector<ListedFile> SaveLoad::GetCreatedMandalaColoringpageFileNames() { return ListCreatedMandalas(); }

// The saver has to let go of the drawing as well as the store: a failed write it still held would
// be listed by Unwritten and bring up the question at the next close.
void SaveLoad::DeleteSavedColoringPage(const std::string& fullPath) {
  Collaborators& parts = *Instance()->_parts;
  parts.saver.Forget(fullPath);  // A drawing that the user deletes is no lost work.
  parts.store.Delete(fullPath);
}

// Limited to the raw files directly asked for by the pattern; others in the cache folder stay.
void SaveLoad::RemoveAllCachedThumbnails() { CorvellIO::DeleteFiles(drawing_files::SubDirectoryCache, "*.raw"); }

void SaveLoad::RemoveAllThumbnailsOfSavedPages() {
  for (const PagePtr& drawing :
       PageCatalogue::Get().GetSortedColoringPagesOfCategory(ColoringPageCategoryType::Saved)) {
    // The image may have been stored in more than one format, so each known extension is tried.
    // The drawing's other files are left in place.
    for (const char* extension : drawing_files::kImageExtensions) {
      CorvellIO::Delete(drawing_files::BasePath(*drawing) + "_total" + extension);
    }
  }
}

// ---- Thumbnails

Sprite SaveLoad::LoadThumbnail(const PagePtr& coloringPage, int thumbSize, bool forced) {
  if (!coloringPage) return {};
  // The entry's own thumbnail is reused whatever size is asked for; forced is the way to have it
  // made anew.
  if (coloringPage->Thumbnail() && !forced) return coloringPage->Thumbnail();
  // A forced load that yields nothing also takes the old thumbnail away from the entry.
  Sprite thumbnail = _parts->thumbnails.Load(*coloringPage, thumbSize);
  // A tile answers a change by asking for the thumbnail, so "still none" must not count as one.
  if (thumbnail != coloringPage->Thumbnail()) coloringPage->SetThumbnail(thumbnail);
  return thumbnail;
}

// The cases go from the specific to the general: a saved drawing shows itself, a page may show the
// drawing made of it if both the caller and the settings want that, and the rest show their line
// art. The size matters for line art alone.
Sprite SaveLoad::LoadThumbnailCategory(const PagePtr& coloringPage, int thumbSize, bool loadSavedThumb) {
  if (!coloringPage) return {};
  if (coloringPage->IsSavedDrawing()) return LoadSavedColoringThumbnail(coloringPage);
  if (loadSavedThumb && RemoteSettings::Settings().showSavedThumbsInCategories) {
    // A page with no linked drawing gives an empty sprite here, without falling back on its line
    // art.
    return LoadSavedColoringThumbnail(coloringPage->SavedColoringPageThumbnail);
  }
  return LoadOriginalThumbnail(coloringPage, thumbSize);
}

Sprite SaveLoad::LoadOriginalThumbnail(const PagePtr& coloringPage, int width) {
  return coloringPage ? _parts->thumbnails.LoadLineArt(*coloringPage, width) : Sprite{};
}

Sprite SaveLoad::LoadSavedColoringThumbnail(const PagePtr& coloringPage) {
  return coloringPage ? _parts->thumbnails.LoadSaved(*coloringPage) : Sprite{};
}

void SaveLoad::LoadThumbmailInBatch(const PagePtr& coloringPage, bool priorityDownload) {
  _parts->queue.Add(coloringPage, priorityDownload);
}

// Called at each screen change, so a batch asked for on one screen does not go on into the next.
void SaveLoad::StopBatchedDownloads() { _parts->queue.Clear(); }

}  // namespace coloring
