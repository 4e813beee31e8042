/*
 * Sets up a Pango layout at a fixed size of 64 pixels per em and converts its measurements to ems.
 * Wrapping changes the layout in place, and the size and line starts read afterwards are those of
 * the last wrap. The search for a font size relies on this: it wraps for a candidate size,
 * measures, and leaves the layout wrapped for the size it returns.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font_set.h"

namespace coloring {
namespace {

constexpr float kUnitsPerEm = TextBlock::kEm * PANGO_SCALE;

// So that a text given exactly its own width does not wrap on a rounding error.
constexpr float kWrapSlack = 0.002f;
// In ems. Times 65536 units per em this is 655,360,000, which still fits the int that Pango takes.
constexpr float kWidestWrap = 10000;
// Each step halves the range on a logarithmic scale. Between 1 and 100, nine steps leave the
// bounds within one percent of each other.
constexpr int kFitSteps = 9;

using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

void AddSpan(const RichText::Span& span, const Font& font, PangoAttrList* attributes) {
  const auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = static_cast<guint>(span.begin);
    attribute->end_index = static_cast<guint>(span.end);
    // The list takes ownership of the attribute. Where it overlaps one of the same type the new
    // one wins, so spans must be added from the outermost to the innermost.
    pango_attr_list_change(attributes, attribute);
  };
  if (HasFlag(span.style, FontStyle::Bold)) {
    // Bold text in a font that is bold already goes one step heavier, or the tag would not show.
    add(pango_attr_weight_new(font.isBold ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD));
  }
  if (HasFlag(span.style, FontStyle::Italic)) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
  if (HasFlag(span.style, FontStyle::Underline)) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (span.color) {
    // Spreads a byte over the full 16 bits: 255 * 257 = 65535.
    constexpr int kTo16Bits = 257;
    add(pango_attr_foreground_new(span.color->r * kTo16Bits, span.color->g * kTo16Bits, span.color->b * kTo16Bits));
    add(pango_attr_foreground_alpha_new(span.color->a * kTo16Bits));
  }
}

PangoAlignment ToPango(float alignment) {
  if (alignment < 0.25f) return PANGO_ALIGN_LEFT;
  return alignment > 0.75f ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

}  // namespace

TextBlock::TextBlock(const RichText& text, const Font& font, FontStyle style, float lineAlignment)
    : _layout(pango_layout_new(FontSet::Get().Context())) {
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
  pango_font_description_set_family(description.get(), FontSet::FamilyList(font).c_str());
  pango_font_description_set_weight(description.get(), font.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description.get(), kUnitsPerEm);
  pango_layout_set_font_description(_layout.get(), description.get());

  const Attributes attributes(pango_attr_list_new());
  // Keeps Pango from adding a hyphen where it breaks inside a word.
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  // The style of the whole text goes first, so that the tags can override it.
  AddSpan({0, text.text.size(), style}, font, attributes.get());
  for (const RichText::Span& span : text.spans) AddSpan(span, font, attributes.get());
  pango_layout_set_attributes(_layout.get(), attributes.get());

  pango_layout_set_alignment(_layout.get(), ToPango(lineAlignment));
  pango_layout_set_text(_layout.get(), text.text.c_str(), -1);
}

void TextBlock::Wrap(float width, LongWords longWords) {
  pango_layout_set_wrap(_layout.get(), longWords == LongWords::Break ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  const float ems = width > 0 ? std::min(width, kWidestWrap) + kWrapSlack : kWidestWrap;
  pango_layout_set_width(_layout.get(), static_cast<int>(ems * kUnitsPerEm));
}

void TextBlock::Unwrap() { pango_layout_set_width(_layout.get(), -1); }

float TextBlock::WrapToFit(glm::vec2 room, float minSize, float maxSize) {
  const auto fittingSizeWhenWrappedFor = [&](float size) {
    // Long words must overflow here: broken ones would fit any width, and the search would settle
    // on a size that splits them.
    Wrap(room.x / size, LongWords::Overflow);
    return FittingSize(room);
  };
  if (fittingSizeWhenWrappedFor(maxSize) >= maxSize) return maxSize;

  // The upper bound has just been found too large. The lower one is assumed to fit and is tested
  // after the search.
  float fits = minSize, tooLarge = maxSize;
  for (int step = 0; step < kFitSteps; ++step) {
    // The geometric mean, so that the precision is relative to the size: between 1 and 100 the
    // first try is 10.
    const float size = std::sqrt(fits * tooLarge);
    (fittingSizeWhenWrappedFor(size) >= size ? fits : tooLarge) = size;
  }
  // The search only settles where the lines break; those lines are then grown to touch the edge.
  if (const float size = fittingSizeWhenWrappedFor(fits); size >= minSize) return std::min(size, maxSize);
  // Not even the least size fits with whole words, so they may now be broken.
  Wrap(room.x / minSize, LongWords::Break);
  return minSize;
}

float TextBlock::FittingSize(glm::vec2 room) const {
  // The lower limit of one Pango unit avoids a division by zero for a text without width.
  const glm::vec2 sizes = room / glm::max(Size(), 1 / kUnitsPerEm);
  return std::min(sizes.x, sizes.y);
}

glm::vec2 TextBlock::Size() const {
  glm::ivec2 size;
  pango_layout_get_size(_layout.get(), &size.x, &size.y);
  return glm::vec2(size) / kUnitsPerEm;
}

std::vector<int> TextBlock::LineStarts() const {
  std::vector<int> starts;
  for (const GSList* line = pango_layout_get_lines_readonly(_layout.get()); line; line = line->next) {
    starts.push_back(static_cast<const PangoLayoutLine*>(line->data)->start_index);
  }
  return starts;
}

}  // namespace coloring
