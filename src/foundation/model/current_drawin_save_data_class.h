// The colour-id map of a drawing, from which the eyedropper reads. It is saved with the drawing, and the names of the
// class and its fields are part of that file's format.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/geometry.h"
#include "foundation/helpers/serializable_color.h"

namespace coloring {

// One colour id for each square cell of drawing pixels.
class ColorIdGrid {
 public:
  static constexpr int kCellSize = 5;

  static glm::ivec2 SizeFor(glm::ivec2 drawingSize) { return (drawingSize + kCellSize - 1) / kCellSize; }

  ColorIdGrid() = default;
  // In cells, which all hold id 0.
  explicit ColorIdGrid(glm::ivec2 size) : _size(size), _ids(static_cast<std::size_t>(size.x) * size.y) {}

  glm::ivec2 Size() const { return _size; }
  bool IsEmpty() const { return _ids.empty(); }
  bool Contains(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }

  // The cell must be one that the grid contains.
  std::uint8_t& operator[](glm::ivec2 cell) { return _ids[Index(cell)]; }
  std::uint8_t operator[](glm::ivec2 cell) const { return _ids[Index(cell)]; }

  bool operator==(const ColorIdGrid&) const = default;

 private:
  friend struct CurrentDrawinSaveDataClass;

  // Column after column, as in the file.
  std::size_t Index(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.x) * _size.y + cell.y; }

  glm::ivec2 _size{};
  Bytes _ids;
};

// Both fields are empty until the eyedropper makes the map or a saved one is loaded.
struct CurrentDrawinSaveDataClass {
  std::vector<SerializableColor> EyeDropperColorsOnID;
  ColorIdGrid EyeDropperColorIdsPerPixel;

  // It has the grid that a drawing of that size needs, and every id in it has a colour.
  bool Fits(glm::ivec2 drawingSize) const;

  nrbf::Value ToRecord() const;
  static CurrentDrawinSaveDataClass FromRecord(const nrbf::Value& value);  // Throws CorruptData.

  bool operator==(const CurrentDrawinSaveDataClass&) const = default;
};

}  // namespace coloring
