// What all drawers of the mandala creator share: their numbered lines, and how one starts, ends and is abandoned.
// Points are in rotation space.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "canvas/drawer.h"
#include "engine/scene/component.h"
#include "mandala/drawers/mandala_line.h"

namespace coloring {

class MasterMandalaDrawer : public Component, public IDrawer {
 public:
  void AppStart() override;

  // Counts from the next line on.
  virtual void ChangeNumberOfSegments(int number) { _numberOfSymmetrySegments = number; }

  // Destroys all lines, and numbers them from 0 again.
  virtual void InitDrawer();
  void ClearObjects() override { InitDrawer(); }

  void DrawBegin(glm::vec2 touchPosition, int sortingOrder) override;

  // The line's number is used again, and its undo record is taken back.
  void CancelCurrentDrawingAction() override;

  float LineThickness() const;

 protected:
  explicit MasterMandalaDrawer(std::string baseLineName = {}) : _baseLineName(std::move(baseLineName)) {}
  void SetBaseLineName(std::string name) { _baseLineName = std::move(name); }

  glm::vec2 PointStartTouch() const { return _pointStartTouch; }
  void SetPointStartTouch(glm::vec2 point) { _pointStartTouch = point; }

  // Makes the copies of the next line and announces it for undo.
  void DrawStartLine();
  bool StartLineDrawn() const { return _currentLine.has_value(); }
  MandalaLine& CurrentLine() { return *_currentLine; }

  // Turns the current line black, hands it to the creator and goes on to the next.
  void FinishLine(std::span<const glm::vec2> points);

  // The whole line of a tap.
  void DrawDot();

  // Only keeps it, as it is.
  void KeepLine();
  MandalaLine& LastLine() { return _drawnLines.back(); }

  static std::vector<glm::vec2> DotAt(glm::vec2 point) { return {point, point + glm::vec2(1, 0)}; }

 private:
  void HandleChangeInNumberOfSegments(int number);
  std::string CurrentNamePrefix() const;  // Of the copies' names.

  std::string _baseLineName;
  int _numberOfSymmetrySegments = 1;
  std::vector<MandalaLine> _drawnLines;  // By their numbers; the undone ones too, which are only hidden.
  std::optional<MandalaLine> _currentLine;
  glm::vec2 _pointStartTouch{};
};

}  // namespace coloring
