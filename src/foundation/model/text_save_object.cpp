/*
 * Builds the saved record of a text box and translates its colour and style to and from text. The
 * colour reader accepts more than the writer produces, while both style functions share one table
 * and so undo each other for styles 0 to 7.
 */
#include "foundation/model/text_save_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "foundation/helpers/strings.h"

namespace coloring {
namespace {

// The index is the style's sum, so bold italic, 1 + 2, finds "3". Reordering the entries would
// change the meaning of saved styles.
constexpr auto kStyleNames =
    std::to_array<std::string_view>({"Normal", "Bold", "Italic", "3", "Underline", "5", "6", "7"});

std::optional<float> ParseChannel(std::string_view text) {
  // "0,5" is read as 0.5. The finite test must precede the clamp, which would let NaN through and
  // turn infinity into 1.
  const std::optional<float> value = ParseNumber<float>(ReplaceAll(text, ",", "."));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return std::clamp(*value, 0.f, 1.f);
}

}  // namespace

TextSaveObject::TextSaveObject(const RelativePlacement& placement, Lettering lettering, int order)
    : relPosX(placement.position.x),
      relPosY(placement.position.y),
      width(placement.size.x),
      height(placement.size.y),
      rotZ(placement.rotZ),
      color(ColorToText(lettering.color)),
      font(std::move(lettering.font)),
      fontStyle(std::move(lettering.fontStyle)),
      text(std::move(lettering.text)),
      isNonLatin(lettering.isNonLatin),
      sortingOrder(order) {}

std::string ColorToText(Color color) {
  // Without the L option fmt ignores the locale, which keeps commas out. Trailing zeros are
  // dropped, so opaque red is "1/0/0/1".
  return fmt::format("{:.7G}/{:.7G}/{:.7G}/{:.7G}", color.r, color.g, color.b, color.a);
}

Color ColorFromText(std::string_view text) {
  Color color;
  for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
    const std::string_view part = text.substr(0, text.find('/'));
    const std::optional<float> value = ParseChannel(part);
    // One unreadable channel discards those already read: "1/x/0/1" gives black, not a partial
    // red.
    if (!value) return kBlack;
    *channel = *value;
    // Drops the part and its slash. The last part has no slash, and min keeps the removal within
    // the text.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
  }
  return color;
}

std::string_view FontStyleName(int style) {
  // A negative style turns into a huge index, so one comparison catches both ends: -1 and 8 each
  // give "Normal".
  const auto index = static_cast<std::size_t>(style);
  return kStyleNames[index < kStyleNames.size() ? index : 0];
}

int FontStyleFromName(std::string_view name) {
  // The match is exact: "Bold" gives 1, but "bold" gives 0.
  const auto* const match = std::ranges::find(kStyleNames, name);
  return match == kStyleNames.end() ? 0 : static_cast<int>(match - kStyleNames.begin());
}

}  // namespace coloring
