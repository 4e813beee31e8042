/*
 * Acts as a patient user who taps, drags and presses back through the harness, and throws once the
 * app stops responding as it should. Nearly everything goes through Reach, a loop that tests a
 * condition, closes what is in front or else takes the caller's step, and lets some frames pass.
 * Nodes are tapped only where a touch would land on them, so something lying over a button blocks
 * these checks as it would block a finger. Both public checks end on the bare index.
 */
#include "monkey/checks.h"

#include <fmt/core.h>

#include <stdexcept>

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/keyboard.h"
#include "engine/scene/scene.h"
#include "engine/widgets/pointer_system.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/drawing_reader.h"
#include "harness/shown_nodes.h"
#include "harness/steps/canvas.h"
#include "ui/panels/popup_controller.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {
namespace {

// Some 20 seconds of the app's time.
constexpr int kPatience = 40;
// Some two minutes, in which it fills a thousand regions.
constexpr int kPatienceWithACanvasThatPaintsItself = 250;

bool IsOn(ScreenType screen) { return Navigator::Find() && Navigator::Get().ActiveScreen() == screen; }

bool IsPanelOpen() {
  const auto* panels = Scene::Root().GetInChildren<PopupController>();
  return panels && panels->PUView().IsPopupShown();
}

bool IsPopupOpen() { return PopupLayer::Find() && PopupLayer::Get().IsPopupOpen(); }

bool CanTouch(std::string_view name) {
  return std::ranges::any_of(ShownNodes(name),
                             [](auto& node) { return TakesTouch(*node, node->WorldBounds().Center()); });
}

bool IsCanvasReady() { return IsOn(ScreenType::canvas) && CanTouch("Home") && !IsPanelOpen(); }

// The places of stamps and texts are stored as text, so a few pixels along their edges may differ.
bool LookAlike(const Bitmap& one, const Bitmap& other) {
  if (one.size != other.size || one.format != other.format) return false;
  std::size_t different = 0;
  // Counts bytes, not pixels, and only clear differences: 10 against 74 is 64 apart and passes, 10
  // against 75 counts.
  for (std::size_t i = 0; i < one.data.size(); ++i) different += std::abs(int{one.data[i]} - int{other.data[i]}) > 64;
  // One byte in 2,000 may differ, so 400,000 bytes tolerate 200, and fewer than 2,000 tolerate
  // none.
  return different <= one.data.size() / 2'000;
}

}  // namespace

std::string Whereabouts() {
  if (!Navigator::Find()) return fmt::format("frame {} starting", Clock::FrameCount());
  return fmt::format("frame {} {} {}", Clock::FrameCount(), NameOf(Navigator::Get().ActiveScreen()),
                     IsPopupOpen() ? NameOf(PopupLayer::Get().CurrentlyOpenPopup()) : "");
}

bool IsOnBareIndex() { return IsOn(ScreenType::index) && !IsPopupOpen(); }

bool TakesTouch(const Node& node, glm::vec2 point) {
  if (!Rect{{}, Screen::Size()}.Contains(point) || !IsShown(node)) return false;
  // A hit on something inside the node, such as its label, counts as the node; a hit on what
  // covers it does not.
  const Node* hit = PointerSystem::Raycast(point);
  return hit && hit->IsWithin(node);
}

void Checks::UserCanGoOn() {
  _diary.Note("check: the user can go on");
  Settle();
  if (Keyboard::Current()) _app.Enter();
  Reach("a screen with nothing over it", [] {
    return !IsPopupOpen() && !IsPanelOpen() && !IsShown("WaitPanel") && !IsShown("InputBlocker") && !IsShown("AdClose");
  });
  if (IsOn(ScreenType::canvas) && UI2020MainController::ActiveGuiMode() == GUIMode::Coloring) {
    CanvasTakesPaint();
    DrawingComesBack();
  }
  GoHome();
  IndexAnswers();
}

void Checks::CanvasTakesPaint() {
  const DrawerMain& canvas = *DrawerMain::Instance();
  // A changed count is the evidence of paint. Leaving the canvas also ends the wait, and
  // DrawingComesBack then returns at once.
  const int before = canvas.UndoStack().Count();
  // The first touches may only close a menu or drop a selection.
  Reach(
      "paint on the canvas", [&] { return canvas.UndoStack().Count() != before || !IsOn(ScreenType::canvas); },
      [this] {
        Navigator::Get().ActivateDrawingToolButton("Line", false);
        // A zoomed drawing can reach past the screen, so the drag starts in the middle of its
        // visible part.
        const glm::vec2 from = DrawingRect().Intersection({{}, Screen::Size()}).Center();
        _app.Drag(from, from + glm::vec2(Screen::Size()) * 0.1f, 4);
      });
}

void Checks::DrawingComesBack() {
  if (!IsOn(ScreenType::canvas)) return;
  // A region filled after the picture is taken would count as a difference, so the canvas must
  // rest first.
  LetCanvasRest();
  const Bitmap left = PagePicture();
  const PagePtr page = Coloring::Instance()->CurrentPage();
  GoHome();
  Open(page->Name);
  if (const Bitmap found = PagePicture(); !LookAlike(left, found)) {
    throw std::runtime_error(page->Name + " does not come back as it was left");
  }
}

// A beta's button that fills every region goes on by itself, a region every other frame, until all are filled.
void Checks::LetCanvasRest() {
  const UndoHistory& steps = DrawerMain::Instance()->UndoStack();
  for (int attempt = 0; attempt < kPatienceWithACanvasThatPaintsItself; ++attempt) {
    const int before = steps.Count();
    Settle();
    // Eight frames pass in Settle, so a canvas that fills a region every other frame adds about
    // four steps and does not look at rest.
    if (steps.Count() == before) return;
  }
  throw std::runtime_error(fmt::format("The canvas goes on changing by itself ({})", Whereabouts()));
}

void Checks::Open(const std::string& drawing) {
  // Any usable canvas ends this, so callers must have left the last drawing; the name is compared
  // afterwards in case another one opened.
  Reach(drawing, IsCanvasReady, [&] { TryTap(IsOn(ScreenType::index) ? "IndexGallery" : drawing); });
  const Coloring& loader = *Coloring::Instance();
  if (loader.CurrentPage()->Name != drawing || loader.HasLoadFailed()) {
    throw std::runtime_error(drawing + " does not open");
  }
}

void Checks::GoHome() {
  Reach(
      "the index", [] { return IsOnBareIndex() && CanTouch("IndexPages"); },
      [this] {
        // On the index this does nothing: back would end the app there, and Reach itself closes a
        // popup.
        if (!IsOn(ScreenType::index) && !TryTap("Home")) PressBack();
      });
}

void Checks::IndexAnswers() {
  Reach(
      "the page lists", [] { return IsOn(ScreenType::selectcoloringpage); }, [this] { TryTap("IndexPages"); });
  GoHome();
}

int Checks::EveryDrawingOpens() {
  const auto saved = [] {
    return PageCatalogue::Get().GetSortedColoringPagesOfCategory(ColoringPageCategoryType::Saved);
  };
  const std::size_t listed = saved().size();
  _diary.Note("check: every drawing opens");
  _app.Restart();
  GoHome();
  if (saved().size() != listed) {
    throw std::runtime_error(fmt::format("Of {} drawings, a restart made {}", listed, saved().size()));
  }

  for (const PagePtr& drawing : saved()) {
    // The stored files are read before the app opens them, so an unreadable file is told apart
    // from a drawing that fails to open.
    const DrawingReader files(drawing_files::BasePath(*drawing));
    if (!files.Paint() || !files.Picture()) throw std::runtime_error(drawing->Name + " cannot be read");
    Open(drawing->Name);
    GoHome();
  }
  return static_cast<int>(listed);
}

void Checks::Reach(std::string_view goal, const std::function<bool()>& isReached, const std::function<void()>& step) {
  for (int attempt = 0; attempt < kPatience; ++attempt) {
    if (_app.HasAskedToQuit()) _app.Restart();
    if (isReached()) return;
    // The step waits for an attempt in which nothing had to be closed; without a step, Reach only
    // closes and waits.
    if (!CloseWhatIsInFront() && step) step();
    Settle();
  }
  throw std::runtime_error(fmt::format("The user is stuck, and cannot reach {} ({})", goal, Whereabouts()));
}

bool Checks::CloseWhatIsInFront() {
  if (TryTap("AdClose") || TryTap("PrivacyAccept")) return true;
  // Closing the question whether to save would mean staying.
  const bool isLeaving = IsPanelOpen() || IsShown("SaveMandalaGoingHome");
  if ((isLeaving && TryTap("Yes")) || TryTap("Close")) return true;
  // False hands the turn to the caller's step. True means only that something was tried, and Reach
  // looks again.
  if (!IsPopupOpen() && !IsPanelOpen()) return false;
  PressBack();
  return true;
}

void Checks::PressBack() {
  _diary.Note(Whereabouts() + " back");
  _app.Back();
}

bool Checks::TryTap(std::string_view name) {
  for (const Handle<Node>& node : ShownNodes(name)) {
    // Running frames may destroy the node or move it, so the handle is tested again and the bounds
    // are read anew.
    if (node && ScrollIntoView(*node)) _app.RunFrames();
    if (!node || !TakesTouch(*node, node->WorldBounds().Center())) continue;
    _diary.Note(fmt::format("{} tap {}", Whereabouts(), name));
    _app.Tap(node->WorldBounds().Center());
    return true;
  }
  return false;
}

void Checks::Settle() {
  for (int frame = 0; frame < 8; ++frame) _app.RunSlowFrame(1.0 / 15);
}

}  // namespace coloring
