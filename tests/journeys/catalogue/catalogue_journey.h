// The fixture of the catalogue's journeys: the real app, with small tables of its own and work already on the disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/init_coloringpage_index.h"
#include "foundation/settings/content_tables.h"
#include "harness/steps/catalogue.h"
#include "journeys/journey.h"

namespace coloring {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Color32 kRed{220, 30, 30}, kGreen{30, 180, 60}, kBlue{30, 60, 220};

class CatalogueJourney : public Journey {
 protected:
  CatalogueJourney();

  // Mandalas: lotus, radiance. Animals: owl, lion, fox. Sea: whale. Popular are lotus and lion.
  ContentTables tables;

  // These start the app on `tables`.
  void Launch();
  void Restart();

  // A drawing of one colour, as if it had been saved at that time.
  void PutDrawing(const std::string& basePath, Color32 color, std::string_view localTime);
  void PutMandala(const std::string& name, std::string_view localTime);

  // From the canvas to the index, with a change that is saved.
  void ColorAndGoHome();

  // Taps a small button of a tile.
  void TapOnTile(std::string_view tile, std::string_view button);

  // The colour in the middle of a tile.
  Color32 TilePixel(std::string_view tile);

  static InitColoringpageIndex& Catalogue() { return *InitColoringpageIndex::Instance(); }
  static PagePtr Page(std::string_view name) { return Catalogue().GetColoringPageByName(name); }
  static std::string Title();
  static ScreenName CurrentScreen() { return Navigator::Get().CurrentScreenName(); }

  // The texts on a tile.
  static std::vector<std::string> TextsOn(std::string_view tile);

  // The categories that the overview would show.
  static std::vector<std::string> OverviewTiles();
};

}  // namespace coloring
