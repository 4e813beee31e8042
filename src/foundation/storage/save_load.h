// Drawing storage: saves the open drawing when the canvas is left or the app is paused, reads saved drawings and page
// art, and gives every catalogue entry its thumbnail. Paths are relative to the data folder.
//
// Each duty has a collaborator of its own; StagingArea tells how a save survives a failure or a kill.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/singleton.h"
#include "foundation/io/write_failure.h"
#include "foundation/model/page_types.h"
#include "foundation/model/stamps_and_texts.h"
#include "foundation/storage/listed_file.h"

namespace coloring {

class CurrentDrawingModel;
struct UnwrittenWork;
enum class ImageEncoding;
enum class ScreenType;

class SaveLoad : public Singleton<SaveLoad> {
 public:
  // The base path, the saved kind and the new thumbnail, when a drawing's files have been handed to the writer.
  static inline StaticEvent<const std::string&, ColoringPageTypes, const Sprite&> OnColoringSaved;

  SaveLoad();
  ~SaveLoad() override;

  // ---- Names

  // Empty, or ending in "/".
  static std::string GetOriginalFolderBasedOnColoringType(ColoringPageTypes kind);
  static ColoringPageTypes GetTypeOfSavedColoringPageByFolder(std::string_view fullPath);
  static std::string RemoveTimestampFromFilename(std::string_view filename);

  // ---- Saving. Every failure, however late it shows, is told to the user from here.

  // Dropped while a save is under way.
  void SaveTotalDrawing(bool savingDueToScreenChange);

  // Until the canvas has been captured; the files are written after that (see CorvellIO::WaitForPendingWrites).
  bool BusySaving() const;
  void SetBusySaving(bool busy);

  // Only the start of a save makes it true again.
  bool SavingSuccess() const;
  void SetSavingSuccess(bool success);
  void ResetSavingFailure() { SetSavingSuccess(true); }

  // Opens the wait panel, which the caller closes, and saves the creator's lines as a page. Null when that fails.
  PagePtr SaveCreatedMandala();
  PagePtr SaveCreatedMandala(const std::string& naam);

  // Only the file, which the catalogue lists from the next start on: for lines that the creator holds when the run may
  // end. Its path without extension, or why it could not be written, of which the user is told.
  struct DesignFile {
    std::string path;
    std::optional<WriteFailure> failure;
  };
  DesignFile SaveCreatedMandalaFile();
  static void DeleteCreatedMandalaFile(const std::string& naam);

  // ---- Captures of the canvas

  // Whenever a canvas has been set up.
  void SetSavingTexturesAndRectangles();
  void SetCanvasSizeAndRectangles();

  // Without the line art. False, and nothing happens, unless the target has the drawing's size.
  bool PersistColoringPageToTexture(Texture& targetTexture, bool includeStampsandTexts) const;

  // "all", "face", "mail", "twit", "whatsapp" or "puzzle".
  void ShareOnNextFrame(std::string mode);
  static void ShareDrawing(std::string_view mode);
  static bool ConvertRawToImageFormat(std::string_view filePathRaw, std::string_view filePathExport,
                                      ImageEncoding encoding);

  // ---- Reopening a saved drawing

  // The paint layer, whose size becomes the drawing's. Null when it cannot be read.
  TexturePtr LoadSavedColoringPage(CurrentDrawingModel& drawing);

  // A drawing without a list has none of those; nothing when a list is there but cannot be read whole, since saving
  // what could be read would lose the rest. Replay from LoadStampsAndTexts, whose lists are sorted in drawing order.
  std::optional<StampsAndTexts> LoadStampsAndTexts(const CurrentDrawingModel& drawing);
  std::optional<std::vector<StampSaveObject>> LoadStampsOfColoringPage(const CurrentDrawingModel& drawing);
  std::optional<std::vector<TextSaveObject>> LoadTextsOfColoringPage(const CurrentDrawingModel& drawing);

  // The colour-id map. False, and the drawing keeps its own, unless there is one that fits the drawing's size.
  bool LoadDrawingData(CurrentDrawingModel& drawing);

  // ---- Line art, with its pixels kept for Texture::Read; null when there is none. A built-in page is Alpha8.

  static TexturePtr GetTextureOfOriginalColoringPage(std::string_view filenameColoringPage, bool doMystery,
                                                     bool doLoadSavedDrawing);
  static TexturePtr GetTextureFromDisk(std::string_view fileName);

  // ---- Listing and deleting

  // A drawing is listed by its "_share" image, twice if it has that in two formats.
  static std::vector<ListedFile> GETSavedDrawingFileNames();
  static std::vector<ListedFile> GetCreatedMandalaColoringpageFileNames();

  // Takes a base path: the folder of the drawing's kind, then its name.
  static void DeleteSavedColoringPage(const std::string& fullPath);
  static void RemoveAllCachedThumbnails();
  static void RemoveAllThumbnailsOfSavedPages();

  // ---- Thumbnails; empty when none can be made. Only LoadThumbnail and the batch give theirs to the entry.

  Sprite LoadThumbnail(const PagePtr& coloringPage, int thumbSize, bool forced);
  Sprite LoadThumbnailCategory(const PagePtr& coloringPage, int thumbSize, bool loadSavedThumb);
  Sprite LoadOriginalThumbnail(const PagePtr& coloringPage, int width);
  Sprite LoadSavedColoringThumbnail(const PagePtr& coloringPage);

  void LoadThumbmailInBatch(const PagePtr& coloringPage, bool priorityDownload);
  void StopBatchedDownloads();

 private:
  struct Collaborators;

  void OnCreate() override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;
  bool MayClose();
  void SaveAndWriteAgain(bool evenBehindAnInterstitial);
  UnwrittenWork UnwrittenDrawings();
  static std::optional<WriteFailure> KeepCreatorLines();
  void ReportWhatIsLost();
  static bool IsColoring();
  static std::string NewCreatedMandalaPath();
  void BeforeScreenChange(ScreenType fromScreen, ScreenType toScreen);
  void PauseThumbnailsOnTouch(bool pauses);

  std::unique_ptr<Collaborators> _parts;
  glm::ivec2 _canvasSize{};
};

}  // namespace coloring
