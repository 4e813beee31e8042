#include <string>

#include "foundation/storage/record_lists.h"
#include "fuzz.h"

using namespace coloring;

// The input as a list, of which no accepted record is lost by the next save; and as something typed into a text box.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = AsText({data, size});
  if (const auto stamps = StampsFromXml(input)) {
    Require(StampsFromXml(StampsToXml(*stamps)).value().size() == stamps->size());
  }
  if (const auto texts = TextsFromXml(input)) {
    Require(TextsFromXml(TextsToXml(*texts)).value().size() == texts->size());
    for (const TextSaveObject& text : *texts) {
      const Color color = ColorFromText(text.color);
      Require(color.r >= 0 && color.r <= 1);
    }
  }
  const TextSaveObject typed({}, {.text = std::string(input)}, 0);
  Require(TextsFromXml(TextsToXml({typed})).value().size() == 1);
  return 0;
}
