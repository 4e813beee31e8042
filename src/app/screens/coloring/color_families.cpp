#include "app/screens/coloring/color_families.h"

#include <cmath>

namespace coloring {
namespace {

// A row runs from light through its purest colour to dark.
struct Ramp {
  std::uint32_t light, pure, dark;
};

struct Family {
  Ramp top, middle, bottom;
};

constexpr auto kFamilies = std::to_array<Family>({
    {{0xFFE0EC, 0xFA5C9C, 0x8C0040}, {0xFFDAE0, 0xE8486B, 0x70091F}, {0xFFE0DB, 0xF52F2A, 0x8A0000}},  // Reds.
    {{0xFFE2D4, 0xFF6136, 0x99280A}, {0xFFE7CF, 0xFF8438, 0x8F3A00}, {0xFFF0CF, 0xFFA41C, 0xA35C00}},  // Oranges.
    {{0xFFF3D1, 0xFFC04A, 0xB87B0B}, {0xFFF9D6, 0xFFD32E, 0xA68100}, {0xFDFFDB, 0xF2EC35, 0x8F9110}},  // Yellows.
    {{0xF2FACD, 0xB0D62F, 0x4E6309}, {0xE1F7D2, 0x74C947, 0x21520F}, {0xD6F8DE, 0x2DBA5C, 0x06502A}},  // Greens.
    {{0xD4FBEA, 0x2ED3A0, 0x065F48}, {0xD0F4F0, 0x14A098, 0x04413F}, {0xD6F8FF, 0x1DC3DE, 0x085569}},  // Teals.
    {{0xE0F5FF, 0x4CC0FA, 0x075685}, {0xD8EAFD, 0x4398EA, 0x0B3369}, {0xDFE5FF, 0x3D5FF0, 0x111B70}},  // Blues.
    {{0xE6E5FB, 0x7F80E0, 0x2B2A73}, {0xE9E0FC, 0x7657D6, 0x2A165E}, {0xF3DFFF, 0xA347E8, 0x450D75}},  // Violets.
    {{0xF9E1FC, 0xCF5FE0, 0x621070}, {0xFDDFF6, 0xE865CB, 0x6E0F58}, {0xFFE8F2, 0xFF8CC0, 0x9C2560}},  // Pinks.
    {{0xFFEBDD, 0xE3A57C, 0x573320},
     {0xF0DCC5, 0x8F5F3C, 0x2E1A0E},
     {0xFAF0D7, 0xC49C5E, 0x5C4519}},  // Skin, wood, sand.
    {{0xF7F1EA, 0xA1958A, 0x332B25}, {0xFFFFFF, 0x808080, 0x000000}, {0xEBF0FA, 0x7F8BA6, 0x1C2238}},  // Greys.
});

// The shorter rows sit half a step in, as they do on the screen.
template <std::size_t Count>
std::array<Color, Count> Steps(const Ramp& ramp) {
  std::array<Color, Count> row;
  for (std::size_t i = 0; i < Count; ++i) {
    const float fromPure = (static_cast<float>(i) - (Count - 1) / 2.f) / 3;
    const Color end = Color::FromHex(fromPure < 0 ? ramp.light : ramp.dark);
    // In bytes, so that a shade is the same colour when a swatch or a saved drawing gives it back.
    row[i] = Color::FromBytes(Lerp(Color::FromHex(ramp.pure), end, std::abs(fromPure)).ToBytes());
  }
  return row;
}

}  // namespace

std::vector<PrimaryColorModel> ColorFamilies() {
  std::vector<PrimaryColorModel> models;
  models.reserve(kFamilies.size());
  for (const Family& family : kFamilies) {
    models.push_back({.IsDefault = models.empty(),
                      .BaseColor = Color::FromHex(family.middle.pure),
                      .TopRowOfColors = Steps<6>(family.top),
                      .MidRowOfColors = Steps<7>(family.middle),
                      .BottomRowOfColors = Steps<6>(family.bottom)});
  }
  return models;
}

}  // namespace coloring
