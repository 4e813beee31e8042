// The screen on which the user draws a mandala of their own: its segments and guide lines, its six drawers, the snap
// grid, and the two ways out.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/ports/mandala_board.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "foundation/ports/creator_lines.h"
#include "mandala/snap_grid.h"

namespace coloring {

class Graphic;
class VectorLine;

// The creator finds each drawer on the node with its name.
namespace drawer_node {
inline constexpr std::string_view kFreehand = "FreehandMandalaDrawer";
inline constexpr std::string_view kStraightLine = "StraightLineMandalaDrawer";
inline constexpr std::string_view kEllipse = "EllipseMandalaDrawer";
inline constexpr std::string_view kTriangle = "TriangleMandalaDrawer";
inline constexpr std::string_view kDiamond = "DiamondMandalaDrawer";
inline constexpr std::string_view kMirrored = "MirroredDrawer";

inline constexpr std::array kAll{kFreehand, kStraightLine, kEllipse, kTriangle, kDiamond, kMirrored};
}  // namespace drawer_node

class MandalaCreator : public Singleton<MandalaCreator>, public MandalaBoard, public CreatorLines {
 public:
  static constexpr int kDefaultNumberOfSegments = 16;
  static constexpr std::string_view kEndCap = "RoundedEnd_Creator";

  struct Config {
    std::function<Graphic&(Node& parent)> helperLineMaster;  // Starts at its parent's centre.
    Handle<Node> helperLinesParent;
    Color higlightedHelperlineColor;
    Color passiveHelperLineColor;
  };

  Event<int> OnChangeNumberOfSegements;
  static inline StaticEvent<bool> OnCreatedMandalaReadyForColoring;

  explicit MandalaCreator(Config config) : _config(std::move(config)) {}

  // Once, on the first entry.
  void InitializeMandalaEnvironment();

  // ---- Segments. The drawers hear of a new number only when the slider is released.

  int NumberOfSegments() const { return _numberOfSegments; }
  void SetNumberOfSegments(int number);
  void SetNumberOfSegmentsFromSlider(float number);
  void SetNumberOfSegmentsFromSliderEndDrag();

  void setHelperLines();
  void highlightHelperlines(bool highlighted);
  void ShowHelperLines(bool doshow) override;

  // ---- Tools. With false these do nothing, so that a toggle can be bound to them.

  void setDrawerToStraight(bool toggleOn);
  void setDrawerToFreehand(bool toggleOn);
  void setDrawerToEllipse(bool toggleOn);
  void setDrawerToSquare(bool toggleOn);
  void setDrawerToTriangle(bool toggleOn);
  void setDrawerToSymmetry(bool toggleOn);

  IDrawer* activeCreatorDrawingTool() const override { return _activeCreatorDrawingTool; }

  // The drawer whose lines are undone together with the line before them.
  void SetMirrorPencil(const IDrawer& twin) { _mirrorPencil = &twin; }

  // ---- Lines

  float UnzoomedLineThickness() const { return _unzoomedLineThickness; }

  // The line's copies are named `baseLineName` followed by 0, 1, ...
  void addLineToUndoStackBeforeAddingPoints(std::string baseLineName, int numberOffSymSegments,
                                            const IDrawer* caller = nullptr);
  void registerNewMandalaLines(std::span<const Handle<VectorLine>> lines);
  void setAllLinesToSmallerWidth();
  void setAllLinesToDefaultWidth();

  bool IsMandalaAvailableForColoring() const { return _isMandalaAvailableForColoring; }
  void SetOkButtonStatus(bool active) override;
  void ClearObjects() override;

  // ---- Snapping; see rotation_space.h

  int DistanceForLineSnap() const { return _distanceForLineSnap; }  // In drawing pixels.
  void CreateAllPointsInLines() override;
  void adLinePoints(std::span<const glm::vec2> points);
  void adLinePoints(std::span<const glm::vec2> points, int startIndex, int endIndex);
  void undoLastLinePoints(int undoPointer) override;

  // The source itself if no line is near.
  glm::vec2 NearestLinePointInDirection(glm::vec2 sourcePointinRotationSpace, glm::vec2 direction) const;

  glm::vec2 RotationToCanvasSpace(glm::vec2 point) const { return _grid.RotationToCanvasSpace(point); }
  glm::vec2 CanvasToRotationSpace(glm::vec2 point) const { return _grid.CanvasToRotationSpace(point); }

  // ---- Leaving. If the mandala cannot be saved, the user is told so and stays, with the lines. While the app is
  // paused, or ending, the lines are a created mandala on disk as well, and so survive a kill.

  void BtnCreateMandalaColoringPage();
  void handleHomeButtonWhenCreating();
  void handleYesButtonOnSavePopup();
  void handleNoButtonOnSavePopup();

  bool HasUnkeptLines() const override { return _stopgapDesign.empty() && HasLinesToKeep(); }
  std::optional<WriteFailure> KeepAsADesign() override;

 private:
  struct RegisteredLine {
    Handle<VectorLine> line;
    float width = 0;
  };

  void OnStart() override;
  void OnPause(bool isPaused) override;
  bool HasLinesToKeep() const;

  void SelectDrawer(std::string_view nodeName, std::string_view analyticsLabel);
  void ScaleAllLineWidths(float factor);

  Config _config;
  bool _isMandalaCreatorInitialized = false;
  bool _isMandalaAvailableForColoring = false;
  int _numberOfSegments = kDefaultNumberOfSegments;
  std::vector<Handle<Graphic>> _helperLines;

  IDrawer* _activeCreatorDrawingTool = nullptr;
  const IDrawer* _mirrorPencil = nullptr;

  float _unzoomedLineThickness = 0;
  std::vector<RegisteredLine> _allMandalaLines;

  SnapGrid _grid;
  int _distanceForLineSnap = 0;

  // Yes or OK has made a design of the lines as they are; any change to them ends that.
  bool _linesAreADesign = false;
  // The design that holds the lines in case the run ends before the user decides on them; empty while there is none.
  std::string _stopgapDesign;
};

}  // namespace coloring
