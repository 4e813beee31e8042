// Text with the tags <b>, <i>, <u> and <color=#rrggbb> or <color=#rrggbbaa>, and their closing tags. A tag that is not
// closed holds to the end; anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/font.h"

namespace coloring {

struct RichText {
  // What one tag says about a range of bytes.
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    FontStyle style = FontStyle::Normal;
    std::optional<Color32> color;

    bool operator==(const Span&) const = default;
  };

  std::string text;         // Valid UTF-8, without the tags.
  std::vector<Span> spans;  // In the order they open, so an inner one comes after the one around it.

  static RichText Plain(std::string_view text);
  static RichText Parse(std::string_view tagged);
};

}  // namespace coloring
