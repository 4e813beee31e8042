/*
 * Opens a drawing on the canvas: a catalogue page, a saved drawing, a mystery page, a blank sheet
 * or the mandala creator. A start marks itself busy, which blocks input, may wait for an
 * interstitial, and then calls OpenDrawing, which replaces the current drawing and empties the
 * stage. Pages with line art go on in loadKleurplaat, a task that ends in EndLoading; blank sheets
 * are staged on the spot. The busy flags and the input block must be released on every way out, or
 * the user is stuck.
 */
#include "canvas/coloring.h"

#include "canvas/canvas_background.h"
#include "canvas/drawer_main.h"
#include "canvas/loading/page_layout.h"
#include "canvas/loading/page_loader.h"
#include "canvas/ports/color_sampler.h"
#include "canvas/ports/fill_tool.h"
#include "canvas/ports/mandala_board.h"
#include "canvas/ports/review_prompt.h"
#include "canvas/screens.h"
#include "canvas/zoom_controller.h"
#include "engine/core/clock.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/category_model.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/interstitials.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"

namespace coloring {
namespace {

constexpr float kSecondsBeforeReview = 120;

CanvasBackground& Stage() { return *CanvasBackground::Instance(); }
DrawerMain& Canvas() { return *DrawerMain::Instance(); }

void SwitchToCanvas(ScreenName name) {
  Navigator::Get().SwitchToPage(ScreenType::canvas);
  Navigator::Get().SetCurrentScreenName(name);
}

void SelectTool(std::string_view tool) { Navigator::Get().ActivateDrawingToolButton(tool, false); }

void AfterInterstitial(Action start) {
  Interstitials::MaybeShow(InterstitialMoments::BeforeStartingColoring, std::move(start));
}

void ReportIndexButton(std::string_view button) {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::IndexButtons, button);
}

}  // namespace

// Null before the first drawing, and also in the mandala creator, which opens a drawing without a
// page.
PagePtr Coloring::CurrentPage() const { return _currentDrawing ? _currentDrawing->ColoringPage : nullptr; }

bool Coloring::IsBlankPageOpen() const { return CurrentPage() && CurrentPage()->IsClearColoringPage(); }

glm::ivec2 Coloring::getPositionOnCanvasFromScreenPosition(glm::vec2 screenPosition) const {
  if (!_currentDrawing) return {};
  // The node's world bounds follow zoom and pan, so the result does too. If the page spans 100 to
  // 500 on screen and the drawing is 1000 wide, then x = 300 gives (300 - 100) / 400 * 1000 = 500.
  // Points beside the page give pixels outside the drawing, and nothing is clamped. Without a
  // drawing the result is (0, 0), which is also a valid pixel.
  const Rect page = ZoomController::Instance()->GetNode().WorldBounds();
  const glm::vec2 pixel = (screenPosition - page.min) / page.Size() * glm::vec2(_currentDrawing->DrawingSizeInt);
  return {RoundToInt(pixel.x), RoundToInt(pixel.y)};
}

// ---- Pages with line art

void Coloring::StartNormalColoring(PagePtr coloringPage, bool tryShowInterstitial, bool shouldCheckAlreadyBusy) {
  Log::Info("Start coloring");
  if (shouldCheckAlreadyBusy && stillBusyWithOtherDrawing()) return;
  SetBusy(true);
  // The page is captured by value, so it stays alive while an ad is on screen.
  const Action open = [this, coloringPage] { StartTask(loadKleurplaatFromImagePostInterstitial(coloringPage)); };
  tryShowInterstitial ? AfterInterstitial(open) : open();
}

Task Coloring::loadKleurplaatFromImagePostInterstitial(PagePtr coloringPage) {
  co_await NextFrame();
  const bool isNew = !coloringPage->IsSavedDrawing();
  // A page from the catalogue is copied, so that the type set below and the painting belong to the
  // copy. A saved drawing is opened as its own entry and keeps its type.
  const PagePtr entry = isNew ? PageCatalogue::Get().CopyCleanColoringPageForSaving(*coloringPage) : coloringPage;
  if (isNew) {
    using enum ColoringPageTypes;
    entry->ColoringPageType = entry->IsCreatedMandala() ? CleanLoadedMandala : CleanColoringPage;
  }
  OpenDrawing(entry);
  Navigator::Get().SetCurrentScreenName(ScreenName::NormalColoring);
  if (ReviewPrompt* review = ReviewPrompt::Find()) {
    review->TryInAppReview(InAppReviewMoment::WhileDrawing, kSecondsBeforeReview, ScreenName::NormalColoring);
  }

  if (!entry->IsClearColoringPage()) {
    SwitchToCanvas(ScreenName::NormalColoring);
    // The load is not awaited. What follows must not rely on the line art or the masks being
    // there.
    StartTask(loadKleurplaat());
  } else if (!ReopenBlankPage()) {
    // The user has already been told by EndLoading, and a drawing that failed to open is not
    // reported as started.
    co_return;
  }
  if (!isNew) Canvas().MarkStored();
  OnStartNewDrawing.Raise(coloringPage);
  ReportStart(isNew);
  // Clears the flag alone. With line art, input stays blocked until the load reaches EndLoading.
  _busyLoadingCanvasScreen = false;
}

void Coloring::ShowMysteryCanvas() {
  if (stillBusyWithOtherDrawing()) return;
  SetBusy(true);
  AfterInterstitial([this] { ShowMysteryCanvasAfterInterstitial(); });
}

void Coloring::ShowMysteryCanvasAfterInterstitial() {
  ReportIndexButton("MysteryColoring");
  const PagePtr page = PageCatalogue::Get().GetRandomCleanColoringPage(ColoringPageCategoryType::NormalContent);
  // Nothing has been opened yet at this point, so it is enough to release the flag and the input.
  if (!page) return SetBusy(false);
  const PagePtr entry = PageCatalogue::Get().CopyCleanColoringPageForSaving(*page);
  // Set before the load starts, because AnimateColoringPage chooses the entrance by this type.
  entry->ColoringPageType = ColoringPageTypes::CleanMysteryPage;
  OpenDrawing(entry);
  SwitchToCanvas(ScreenName::Mystery);
  // No painting until the page is loaded; ScanForFloodfill turns it on again.
  Canvas().SetDrawingEnabled(false);
  StartTask(loadKleurplaat());
  SelectTool("Fill");
  _busyLoadingCanvasScreen = false;

  OnStartNewDrawing.Raise(entry);
  AnalyticsHandler::LogScreen("InGameMysteryPage");
  ReportStart(true);
  AnalyticsHandler::IncreaseMysteryPagesUsed();
}

// The frame of waiting lets the screen change begin before the heavy work.
Task Coloring::loadKleurplaat() {
  _busyImportingColoringPage = true;
  co_await NextFrame();
  Navigator::Get().BlockAllUserInput(true);
  ZoomController::Instance()->ResetZoom();
  Canvas().SetDrawingEnabled(false);

  // LoadPage runs first, as the argument, and EndLoading then stores its result in
  // `_hasLoadFailed`. After a failure there is nothing to animate or bake.
  EndLoading(LoadPage());
  if (!_hasLoadFailed) {
    Stage().AnimateColoringPage();
    Stage().ToBakeOrNotToBake();
  }
}

// A drawing that could not be read stays as it lies on disk: the canvas keeps its empty stage and takes no paint, and
// nothing is saved over the drawing. The user is told, and leaves with the bars, as from any page.
void Coloring::EndLoading(bool isLoaded) {
  _hasLoadFailed = !isLoaded;
  _busyImportingColoringPage = false;
  SetBusy(false);
  if (isLoaded) return;
  Log::Info("Load: no kleurplaat texture..... break..");
  PopupLayer::Get().ShowNotificationBasedOnTerm("Popup_message_open_failed");
}

bool Coloring::LoadPage() {
  // Null means that the page could not be read. This returns before painting is enabled, so the
  // canvas stays closed to paint.
  const TexturePtr lineArt = StagePage(*_currentDrawing);
  if (!lineArt) return false;
  const glm::ivec2 size = _currentDrawing->DrawingSizeInt;
  if (ColorSampler* eyeDropper = ColorSampler::Find()) eyeDropper->InitialiseEyeDropper(size.x, size.y);
  ScanForFloodfill(lineArt->Read());

  const bool isMystery = CurrentPage()->IsMysteryDrawing();
  // White lines need both a mystery page and `mystery_blacklines` switched off; otherwise they are
  // black. It is set for ordinary pages too, since the tint of the previous page would remain.
  Stage().SetColoringPageAsMysteryPageOrNot(isMystery && !RemoteSettings::Settings().mystery_blacklines);
  if (isMystery) PopupLayer::Get().CloseAllPopups();
  FitToViewport(*_currentDrawing);
  return true;
}

void Coloring::ScanForFloodfill(const Bitmap& lineArt) {
  // Both masks are replaced before the fill tool is reset and painting is enabled, so that no fill
  // or stroke meets the masks of the previous page.
  _boolReadingColor = LineMask(lineArt, _currentDrawing->DrawingSizeInt);
  _opaqueLineArt = OpaqueLineMask(lineArt, _currentDrawing->DrawingSizeInt);
  if (FillTool* fill = FillTool::Find()) {
    fill->ResetFillArrays();
    fill->initProcessColor();
  }
  Canvas().SetDrawingEnabled(true);
  SelectTool("Fill");
}

// ---- Blank sheets

void Coloring::ShowClearCanvas() {
  Log::Info("Test1: Show Clear Canvas");
  if (stillBusyWithOtherDrawing()) return;
  SetBusy(true);
  Navigator::Get().SetCurrentScreenName(ScreenName::EmptyColoringPage);
  AfterInterstitial([this] { ShowClearCanvasAfterInterstitial(); });
}

void Coloring::ShowClearCanvasAfterInterstitial() {
  const PagePtr entry = PageCatalogue::Get().CreateNewClearEmptyColoringSheet();
  OpenDrawing(entry);
  ReportIndexButton("BlankColoring");
  // Staged at once and without a task, so the busy state can end in this same call.
  StageNewBlankPage(*_currentDrawing);
  SwitchToCanvas(ScreenName::EmptyColoringPage);
  SelectTool("Line");
  Canvas().SetDrawingEnabled(true);
  SetBusy(false);

  OnStartNewDrawing.Raise(entry);
  AnalyticsHandler::LogScreen("InGameBlankPage");
  ReportStart(true);
  AnalyticsHandler::IncreaseBlankPagesUsed();
}

bool Coloring::ReopenBlankPage() {
  SwitchToCanvas(ScreenName::EmptyColoringPage);
  const bool isLoaded = StageSavedBlankPage(*_currentDrawing);
  // If the saved sheet can't be read, an empty one takes its place on screen, but painting stays
  // disabled so that nothing covers the stored drawing. The result tells the caller whether to go
  // on.
  if (!isLoaded) StageNewBlankPage(*_currentDrawing);
  SelectTool("Line");
  Canvas().SetDrawingEnabled(isLoaded);
  EndLoading(isLoaded);
  return isLoaded;
}

void Coloring::ShowCreatorCanvas() {
  if (stillBusyWithOtherDrawing()) return;
  SetBusy(true);
  ReportIndexButton("MandalaCreator");
  // The creator has no page entry. ReportStart reads the page without checking for null, so it
  // must not be called on this path.
  OpenDrawing(nullptr);
  StageNewBlankPage(*_currentDrawing);
  if (MandalaBoard* mandala = MandalaBoard::Find()) mandala->CreateAllPointsInLines();
  Navigator::Get().SwitchToPage(ScreenType::MandalCreator);
  Canvas().SetDrawingEnabled(true);
  AnalyticsHandler::LogScreen("MandalaCreator");
  SetBusy(false);
}

// ---- Steps of every start

bool Coloring::stillBusyWithOtherDrawing() {
  // Remembers the frame of each attempt, refused ones included, and refuses a second one in the
  // same frame. Two taps in frame 120: the first finds an older number and passes this test, the
  // second finds 120 and is refused.
  const bool isSameFrame = std::exchange(_frameForLastAction, Clock::FrameCount()) == Clock::FrameCount();
  return isSameFrame || BusyLoadingColoringPage() || IsDrawingScreen(Navigator::Get().ActiveScreen());
}

// Flag and input block change together, so each SetBusy(true) needs a matching release, also when
// a start is given up.
void Coloring::SetBusy(bool busy) {
  _busyLoadingCanvasScreen = busy;
  Navigator::Get().BlockAllUserInput(busy);
}

void Coloring::OpenDrawing(PagePtr entry) {
  // A new model for each opening, so nothing of the previous drawing, its size included, carries
  // over. The page is set before the stage is prepared.
  _currentDrawing = std::make_shared<CurrentDrawingModel>();
  _currentDrawing->ColoringPage = std::move(entry);
  _hasLoadFailed = false;
  prepareLoadingNewDrawing();
}

void Coloring::prepareLoadingNewDrawing() {
  // Everything from the previous page is hidden and its line art dropped before the default sizes
  // are applied. SetupDefaultCanvas also completes an entrance that is still running.
  Stage().SetVisibilityLoadedColoringPage(false);
  Stage().SetVisibilityCleanColoringPage(false);
  Stage().SetVisibilityPictureFrame(false);
  Stage().SetVisibilityStampTextContainer(true);
  Stage().SetLineArt(nullptr);
  Stage().SetupDefaultCanvas();
  Canvas().ClearCanvas();
}

void Coloring::ReportStart(bool isNew) const {
  // Needs an open drawing with a page; neither is checked here.
  const ColoringPageModel& page = *_currentDrawing->ColoringPage;
  const std::string_view kind = NameOf(page.ColoringPageType);
  AnalyticsHandler::ResetUserColoringActions(page.Name, kind, static_cast<float>(Clock::RealTime()));
  // Set after the reset, which begins the record for this drawing.
  AnalyticsHandler::CurrentUserColoringInformation().NewPainting = isNew;
  AnalyticsHandler::StartedPaintingNewColoringPage(kind, page.Name, page.Category ? page.Category->Name : "");
}

}  // namespace coloring
