// The contract of every canvas tool, and the kinds of tool.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace coloring {

// `erase` is the kind of the mandala creator's drawers; on a page, erasing is a mode of the brush and the fill tool.
enum class DrawingModes { line, stamp, fill, erase, text };

std::string_view NameOf(DrawingModes mode);

// A tool plugs into the canvas by being a component of the node with its name. A slot may stay empty.
namespace tool_node {
inline constexpr std::string_view kLine = "lineDrawerObject";
inline constexpr std::string_view kStamp = "stampDrawerObject";
inline constexpr std::string_view kFill = "fillDrawerObject";
inline constexpr std::string_view kText = "textDrawerObject";
}  // namespace tool_node

// Positions are screen pixels, which are world units.
class IDrawer {
 public:
  virtual ~IDrawer() = default;

  // The layer whose counter gives DrawBegin its sorting order.
  const std::string& SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(std::string_view layer) { _sortingLayer = layer; }

  // Once, in the canvas's first frame.
  virtual void AppStart() {}
  virtual void InitObject() {}
  virtual void ActivateDrawer() {}
  virtual void ClearObjects() = 0;

  // A stroke is a begin, any number of moves, and an end or a cancel. The stamp and text tools get only DrawBegin,
  // in every frame that a new object is dragged out of their palette.
  virtual void DrawBegin(glm::vec2 touchPosition, int sortingOrder) = 0;
  virtual void DrawMove(glm::vec2 /*touchPosition*/) {}
  virtual void DrawEnd() {}
  virtual void CancelCurrentDrawingAction() {}

  // DrawerMain's current colour has changed.
  virtual void ChangeColor() {}

 private:
  std::string _sortingLayer;
};

}  // namespace coloring
