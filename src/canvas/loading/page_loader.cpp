/*
 * Turns a drawing's files into a staged canvas. StagePage reads the paint, the stamp and text
 * records and the line art first, and returns null on a failed read before it shows anything. Then
 * the paint goes in, its size becomes the drawing's size, the records are replayed, and the line
 * art is placed last by that size. StageSavedBlankPage takes the same path without line art. The
 * functions share their state through the drawing model and the CanvasBackground singleton.
 */
#include "canvas/loading/page_loader.h"

#include "canvas/canvas_background.h"
#include "canvas/drawer_main.h"
#include "canvas/loading/page_layout.h"
#include "canvas/ports/object_editors.h"
#include "canvas/zoom_controller.h"
#include "engine/gfx/image.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

CanvasBackground& Stage() { return *CanvasBackground::Instance(); }

TexturePtr LoadLineArt(CurrentDrawingModel& drawing) {
  const ColoringPageModel& page = *drawing.ColoringPage;
  if (page.IsCreatedMandala()) {
    // A saved mandala's name carries a timestamp that the clean image's name lacks, so it is
    // removed to find the file.
    const std::string path = SaveLoad::GetOriginalFolderBasedOnColoringType(ColoringPageTypes::CleanCreatedMandala) +
                             (page.IsSavedDrawing() ? SaveLoad::RemoveTimestampFromFilename(page.Name) : page.Name) +
                             ".png";
    Log::Info("Load: saved mandala {}Clean Name: {}", page.IsSavedDrawing() ? "" : "2 ", path);
    return SaveLoad::GetTextureFromDisk(path);
  }
  const std::string fullPath = SaveLoad::GetOriginalFolderBasedOnColoringType(page.ColoringPageType) + page.Name;
  Log::Info("TT2 Load: kleurplaat 2 full Name: {}", fullPath);
  TexturePtr art = SaveLoad::GetTextureOfOriginalColoringPage(fullPath, page.IsMysteryDrawing(), page.IsSavedDrawing());
  if (art) drawing.ColoringPageSizeInt = art->Size();
  return art;
}

void ShowSavedPaint(const TexturePtr& paint, glm::ivec2 art, bool isCreatedMandala) {
  const bool isNewFormat = isCreatedMandala || IsNewFormat(paint->Size(), art);
  Log::Info("Load {} format coloring", isNewFormat ? "new" : "old");
  // Paint of 900 x 1600 for art of 1000 x 1000 is near 1100 on neither axis, so it counts as old
  // and becomes 1112 x 1976. Created mandalas skip the test and keep their size.
  const glm::ivec2 size = isNewFormat ? paint->Size() : OldFormatSize(paint->Size(), art);
  const bool needsResize = size != paint->Size();
  // StagePage asks for the paint's size only after this, so the drawing takes the resized
  // dimensions.
  if (needsResize) paint->Resize(size);
  Stage().SetBackgroundColoringPage(paint, {0, needsResize ? 1 : 0}, true);
}

void SetSize(CurrentDrawingModel& drawing, glm::ivec2 size, const Node& page) {
  drawing.SetCurrentDrawingSize(size);
  Stage().SetupCanvasSizesCurrentColoringPage(page, size);
}

// A missing editor, a refusal by the editor and a std::exception all come out as a logged false.
template <class Editor, class Record>
bool Replay(const Record& record) {
  try {
    if (Editor::Find() && Editor::Get().Replay(record)) return true;
    Log::Warning("Load: cannot show object {}", record.sortingOrder);
  } catch (const std::exception& error) {
    Log::Warning("Load: cannot show object {}: {}", record.sortingOrder, error.what());
  }
  return false;
}

// Each becomes the last child of the shared container, so that the drawing order comes back. False, with the stage
// cleared, unless every record is shown: a save of what is shown would lose the others.
bool AddStampsAndTextsToTheScene(const StampsAndTexts& records) {
  auto stamp = records.stamps.begin();
  auto text = records.texts.begin();
  while (stamp != records.stamps.end() || text != records.texts.end()) {
    // Merges two lists that must each be in ascending order: stamps 0 and 3 with texts 1 and 2
    // replay as 0, 1, 2, 3. On a tie the text goes first.
    const bool isShown =
        text == records.texts.end() || (stamp != records.stamps.end() && stamp->sortingOrder < text->sortingOrder)
            ? Replay<StampEditor>(*stamp++)
            : Replay<TextEditor>(*text++);
    if (!isShown) {
      DrawerMain::Instance()->ClearCanvas();
      return false;
    }
  }
  return true;
}

}  // namespace

TexturePtr StagePage(CurrentDrawingModel& drawing) {
  const ColoringPageModel& page = *drawing.ColoringPage;
  const TexturePtr paint = page.IsSavedDrawing() ? SaveLoad::Instance()->LoadSavedColoringPage(drawing) : nullptr;
  if (page.IsSavedDrawing() && !paint) return nullptr;
  // A new page gets an empty set of records rather than no set, so a missing one can only mean
  // that reading failed.
  const auto records = paint ? SaveLoad::Instance()->LoadStampsAndTexts(drawing) : std::optional(StampsAndTexts());
  if (!records) return nullptr;
  TexturePtr art = LoadLineArt(drawing);
  if (!art) return nullptr;

  if (paint) {
    ShowSavedPaint(paint, art->Size(), page.IsCreatedMandala());
    SetSize(drawing, paint->Size(), Stage().BackgroundImage().GetNode());
    if (!AddStampsAndTextsToTheScene(*records)) return nullptr;
    SaveLoad::Instance()->LoadDrawingData(drawing);
  } else {
    const glm::ivec2 sheet = page.IsCreatedMandala() ? art->Size() : WithMargins(art->Size());
    SetSize(drawing, WithAspectOf(sheet, Stage().DeviceMaxDrawingViewPortSize()), Stage().CleanColoringPage());
  }
  // Needs the drawing's final size, so it comes after SetSize in both branches.
  Stage().SetLineArt(art, LineArtOffset(drawing.DrawingSizeInt, art->Size()));
  Stage().SetVisibilityCleanColoringPage(true);
  return art;
}

bool StageSavedBlankPage(CurrentDrawingModel& drawing) {
  const TexturePtr paint = SaveLoad::Instance()->LoadSavedColoringPage(drawing);
  const std::optional<StampsAndTexts> records =
      paint ? SaveLoad::Instance()->LoadStampsAndTexts(drawing) : std::nullopt;
  // One check covers both failures, since there are no records when the paint is missing.
  if (!records) return false;
  Stage().SetBackgroundColoringPage(paint, {}, true);
  SetSize(drawing, paint->Size(), Stage().BackgroundImage().GetNode());
  if (!AddStampsAndTextsToTheScene(*records)) return false;
  FitToViewport(drawing);
  return true;
}

void StageNewBlankPage(CurrentDrawingModel& drawing) {
  SetSize(drawing, Stage().DeviceMaxDrawingViewPortSizeInt(), Stage().CleanColoringPage());
  // The page already has the viewport's size, so its corners are noted without setting a minimum
  // zoom.
  drawing.SaveDrawingCorners(Stage().CleanColoringPage());
}

void FitToViewport(CurrentDrawingModel& drawing) {
  ZoomController::Instance()->SetMinZoomFactor(Stage().CleanColoringPage());
  drawing.SaveDrawingCorners(Stage().CleanColoringPage());
}

}  // namespace coloring
