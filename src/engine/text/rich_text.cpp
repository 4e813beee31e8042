/*
 * Scans the text from the front, takes out each tag it recognises and records it as a span. The
 * length of the text written so far supplies a span's begin and end, so spans index the text
 * without tags. A span stays marked as open until its closing tag, or the end of the parse, sets
 * its end.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"

namespace coloring {
namespace {

constexpr std::size_t kStillOpen = std::string::npos;
// Limits the search for the closing bracket to 17 bytes, so a stray opening bracket does not cause
// a scan of all that follows.
constexpr std::string_view kLongestTag = "<color=#rrggbbaa>";

std::optional<Color32> ParseHexColor(std::string_view digits) {
  std::uint32_t value = 0;
  const char* const end = digits.data() + digits.size();
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Parsing stops at the first character that is no hex digit, so "12g456" ends early and is
  // refused.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  // Six digits mean opaque: 336699 becomes 336699FF.
  if (digits.size() == 6) value = value << 8 | 0xFF;
  const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
  return Color32{byte(24), byte(16), byte(8), byte(0)};
}

// Colours are the tag that adds no style.
std::optional<FontStyle> StyleOfTag(std::string_view name) {
  if (name == "b") return FontStyle::Bold;
  if (name == "i") return FontStyle::Italic;
  if (name == "u") return FontStyle::Underline;
  if (name == "color") return FontStyle::Normal;
  return std::nullopt;
}

bool Open(std::string_view tag, RichText& rich) {
  constexpr std::string_view kColorPrefix = "color=#";
  RichText::Span span{rich.text.size(), kStillOpen, StyleOfTag(tag).value_or(FontStyle::Normal)};
  if (tag.starts_with(kColorPrefix)) span.color = ParseHexColor(tag.substr(kColorPrefix.size()));
  // A bare "color", or one with bad digits, has neither style nor colour and stays in the text.
  if (span.style == FontStyle::Normal && !span.color) return false;
  rich.spans.push_back(span);
  return true;
}

bool Close(std::string_view name, RichText& rich) {
  // From the back, so that the innermost open span of that style is closed. An unknown name has no
  // style and matches none.
  const auto span = std::find_if(rich.spans.rbegin(), rich.spans.rend(), [style = StyleOfTag(name)](const auto& open) {
    return open.end == kStillOpen && open.style == style;
  });
  if (span == rich.spans.rend()) return false;
  span->end = rich.text.size();
  return true;
}

// The length of the tag that the text starts with, which has then been applied; 0 if it starts with none.
std::size_t TakeTag(std::string_view text, RichText& rich) {
  const std::size_t end = text.starts_with('<') ? text.substr(0, kLongestTag.size()).find('>') : std::string::npos;
  if (end == std::string::npos) return 0;
  const std::string_view tag = text.substr(1, end - 1);
  return (tag.starts_with('/') ? Close(tag.substr(1), rich) : Open(tag, rich)) ? end + 1 : 0;
}

}  // namespace

RichText RichText::Plain(std::string_view text) { return {ValidUtf8(text)}; }

RichText RichText::Parse(std::string_view tagged) {
  const std::string valid = ValidUtf8(tagged);
  RichText rich;
  for (std::string_view rest = valid; !rest.empty();) {
    const std::size_t tagLength = TakeTag(rest, rich);
    if (tagLength == 0) rich.text += rest.front();
    rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
  }
  // An open end is the largest size there is, so this brings it to the end of the text.
  for (Span& span : rich.spans) span.end = std::min(span.end, rich.text.size());
  return rich;
}

}  // namespace coloring
