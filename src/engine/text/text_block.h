// A text shaped and broken into lines, without GL. Lengths are in ems, so one block serves every font size.
#pragma once

#include <pango/pango.h>

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owned.h"
#include "engine/text/rich_text.h"

namespace coloring {

class TextBlock {
 public:
  // The size at which Pango is asked to work, in its pixels.
  static constexpr float kEm = 64;

  enum class LongWords { Overflow, Break };

  // The lines are aligned to the left at 0, centred at 0.5 and to the right at 1.
  TextBlock(const RichText& text, const Font& font, FontStyle style, float lineAlignment);

  void Wrap(float width, LongWords longWords);
  void Unwrap();

  // Wraps so that the text can be as large as possible within the room, and gives that font size, or `minSize`.
  float WrapToFit(glm::vec2 room, float minSize, float maxSize);

  // The font size at which the lines, broken as they are now, just fit the room.
  float FittingSize(glm::vec2 room) const;

  // Of the lines, which the ink of a glyph may overhang.
  glm::vec2 Size() const;

  // The byte at which each line starts.
  std::vector<int> LineStarts() const;

  PangoLayout* GetPangoLayout() const { return _layout.get(); }

 private:
  Owned<PangoLayout, g_object_unref> _layout;
};

}  // namespace coloring
