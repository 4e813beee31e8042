// Draws every stamp twice: large for the page, and small for the palette.
#include <fmt/format.h>

#include "common/generator.h"
#include "common/parallel.h"
#include "common/png.h"
#include "common/svg.h"
#include "foundation/content/stamp_table.h"

namespace coloring::art {
namespace {

struct Edition {
  std::string_view folder;
  int size;
};

constexpr std::array kEditions{Edition{"Stampsheet/Theme", 512}, Edition{"StampsheetSmall/Theme", 128}};

// A clear rim keeps the edges smooth when a stamp is turned.
constexpr double kRimShare = 1.0 / 64;

void DrawStamp(std::string_view sheet, std::string_view name, const std::filesystem::path& resourceDir) {
  const Svg emoji = Svg::FromFile(EmojiFile(name));
  for (const auto& [folder, size] : kEditions) {
    const Image image(size, size);
    const double rim = size * kRimShare;
    emoji.Draw(image.Context(), {rim, rim, size - 2 * rim, size - 2 * rim});
    WritePng(image, resourceDir / folder / sheet / fmt::format("{}.png", name));
  }
}

void DrawStamps(const Order& order) {
  // The app offers whatever it finds in a sheet's folder, so a stamp that has left the table must go.
  if (order.names.empty()) {
    for (const Edition& edition : kEditions) std::filesystem::remove_all(order.resourceDir / edition.folder);
  }
  for (const content::StampSheetRow& sheet : content::kStampSheets) {
    ParallelForEach(sheet.stamps, [&](std::string_view name) {
      if (order.Includes(name)) DrawStamp(sheet.name, name, order.resourceDir);
    });
  }
}

}  // namespace
}  // namespace coloring::art

int main(int argc, char** argv) { return coloring::art::RunGenerator(argc, argv, coloring::art::DrawStamps); }
