// Draws the listed Bootstrap Icons in white, for the app to tint.
#include <fmt/format.h>

#include <set>
#include <sstream>

#include "common/generator.h"
#include "common/png.h"
#include "common/svg.h"

namespace coloring::art {
namespace {

constexpr int kSize = 128;
constexpr double kMargin = 2;  // Room for the added weight.

// A set, because merged changes may list a name twice.
std::set<std::string> ListedNames() {
  std::istringstream list(ReadText(COLORING_ICON_LIST));
  std::set<std::string> names;
  for (std::string name; list >> name;) names.insert(name);
  return names;
}

// Strokes the icon's outlines to match the bold UI font; solid icons less so, or their cut-outs would close.
Svg Emboldened(const std::string& name) {
  const std::string icon = ReadText(std::filesystem::path(COLORING_ICON_DIR) / (name + ".svg"));
  const double weight = name.ends_with("-fill") ? 0.1 : 0.45;
  const std::size_t start = icon.find('>') + 1;
  return Svg::FromText(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" overflow="visible" color="white" fill="white"
              stroke="white" stroke-width="{}" stroke-linejoin="round">{})",
      weight, icon.substr(start)));
}

void DrawIcons(const Order& order) {
  for (const std::string& name : ListedNames()) {
    if (!order.Includes(name)) continue;
    const Image image(kSize, kSize);
    Emboldened(name).Draw(image.Context(), {kMargin, kMargin, kSize - 2 * kMargin, kSize - 2 * kMargin});
    WritePng(image, order.resourceDir / "Icons" / (name + ".png"));
  }
}

}  // namespace
}  // namespace coloring::art

int main(int argc, char** argv) { return coloring::art::RunGenerator(argc, argv, coloring::art::DrawIcons); }
