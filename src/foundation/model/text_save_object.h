// The saved form of one text box, and the texts that stand for its colour and its style.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "foundation/model/stamp_save_object.h"

namespace coloring {

// The most characters that a text box holds, typed or read. Far more than anyone types, and few enough to lay out at
// once: a million take seconds.
inline constexpr std::size_t kLongestText = 5000;

struct TextSaveObject {
  struct Lettering {
    Color color = kBlack;
    std::string font;
    std::string fontStyle;  // See FontStyleName.
    std::string text;       // Without rich-text tags.
    bool isNonLatin = false;
  };

  TextSaveObject() = default;
  TextSaveObject(const RelativePlacement& placement, Lettering lettering, int order);

  float posX = 0, posY = 0;  // Part of the file form, never used.
  float relPosX = 0, relPosY = 0;
  float width = 0, height = 0;  // A width of 1 or more marks an older record, measured in pixels.
  float rotZ = 0;
  std::string color;  // See ColorFromText.
  std::string font;
  std::string fontStyle;
  std::string text;
  bool isNonLatin = false;
  int sortingOrder = 0;  // Counts stamps and texts together.

  bool operator==(const TextSaveObject&) const = default;
};

// "r/g/b/a", always with decimal points.
std::string ColorToText(Color color);

// Takes decimal points or commas, as older files hold either. Black when it cannot be read.
Color ColorFromText(std::string_view text);

// A style is the sum of bold 1, italic 2 and underline 4. Only the single styles have a name; the others are their
// number, and anything else is the plain style.
std::string_view FontStyleName(int style);
int FontStyleFromName(std::string_view name);

}  // namespace coloring
