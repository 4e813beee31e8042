// The fixture of the journeys that start on an open page.
#pragma once

#include "canvas/drawer_main.h"
#include "harness/steps/canvas.h"
#include "journeys/journey.h"

namespace coloring {

inline constexpr Color kCherry = Color::FromHex(0xD02030), kMoss = Color::FromHex(0x20A040);
inline constexpr Color kNavy = Color::FromHex(0x203080);

// The pixels that are clearly not alike.
inline int Differences(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) count += std::abs(a.Pixel({x, y}).g - b.Pixel({x, y}).g) > 40;
  }
  return count;
}

class CanvasJourney : public Journey {
 protected:
  void LaunchAndOpen(std::string_view page = "lotus") {
    Launch();
    OpenPage(*this, page);
    regions = Regions();
  }

  void Fill(int region, Color color) { FillWith(*this, regions.at(region), color); }

  // Once the paint is dry.
  Color32 ColorOf(int region) {
    LetPaintDry(*this);
    return PagePixel(*this, regions.at(region));
  }

  static DrawerMain& Canvas() { return *DrawerMain::Instance(); }
  static int UndoSteps() { return Canvas().UndoStack().Count(); }

  std::vector<glm::ivec2> regions;  // The first is the background.
};

}  // namespace coloring
