/*
 * Builds a small, known catalogue and the steps that its tests share. The tables go in while the
 * app starts, drawings and mandalas are written to the data folder as files with chosen times, and
 * the other helpers tap tiles or read what they show. Changes to `tables` take effect at the next
 * Launch or Restart.
 */
#include "journeys/catalogue/catalogue_journey.h"

#include "engine/gfx/image_codec.h"
#include "engine/text/label.h"
#include "foundation/settings/settings_theme.h"
#include "harness/steps/canvas.h"
#include "harness/steps/start_up.h"

namespace coloring {

CatalogueJourney::CatalogueJourney() : tables(ContentTables::BuiltIn()) {
  // Tables that are not set here keep their built-in content. The order of the rows matters, as
  // the tiles of a category follow it by default.
  tables.ColoringPagesInCategory = {{"lotus", "Mandalas"}, {"owl", "Animals"}, {"radiance", "Mandalas"},
                                    {"lion", "Animals"},   {"fox", "Animals"}, {"whale", "Sea"}};
  tables.PopularColoringPages = {{1, {"lion", "lotus"}}};
  tables.ColoringPagesInBatch = {};
}

void CatalogueJourney::Launch() {
  Start();
  // Comes between the start and the wait, because the catalogue has to be built from these tables
  // before start-up ends.
  SettingsTheme::ReplaceTables(tables);
  WaitUntilStarted(*this);
}

void CatalogueJourney::Restart() {
  Quit();
  Launch();
}

void CatalogueJourney::PutDrawing(const std::string& basePath, Color32 color, std::string_view localTime) {
  const Bytes png = EncodePng(Bitmap::Filled({240, 300}, color, TextureFormat::RGB24));
  for (const char* suffix : {"_clean.png", "_share.png"}) {
    dataFolder.Write(basePath + suffix, AsText(png));
    // Set after the write, which would otherwise leave the file with the present time.
    SetWriteTime(dataFolder.Path(basePath + suffix), ParseLocalTime(localTime));
  }
}

void CatalogueJourney::PutMandala(const std::string& name, std::string_view localTime) {
  const std::string path = "createdMandala/" + name + ".png";
  dataFolder.Write(path, AsText(EncodePng(Bitmap::Filled({240, 300}, kTransparent.ToBytes()))));
  SetWriteTime(dataFolder.Path(path), ParseLocalTime(localTime));
}

void CatalogueJourney::ColorAndGoHome() {
  Tap({30, 1100});
  GoHomeAndSave(*this);
}

void CatalogueJourney::TapOnTile(std::string_view tile, std::string_view button) {
  Reach(tile);
  for (const Handle<Node>& node : ShownNodes(button)) {
    // Several tiles can have a button of the same name, so it must lie within the wanted one.
    if (!node->IsWithin(ShownNode(tile))) continue;
    Tap(node->WorldBounds().Center());
    return WaitForSlides(*this);
  }
  FAIL() << tile << " has no button " << button;
}

Color32 CatalogueJourney::TilePixel(std::string_view tile) {
  WaitForThumbnails(*this);
  return ScreenPixel(Reach(tile));
}

std::string CatalogueJourney::Title() { return ShownNode("ListTitle").Get<Label>()->Text(); }

std::vector<std::string> CatalogueJourney::TextsOn(std::string_view tile) {
  std::vector<std::string> texts;
  for (const Label* label : ShownNode(tile).GetAllInChildren<Label>()) {
    if (IsShown(label->GetNode())) texts.push_back(label->Text());
  }
  return texts;
}

std::vector<std::string> CatalogueJourney::OverviewTiles() {
  std::vector<std::string> names;
  for (const Node* tile : Scene::Root().FindDescendant("CategoryOverview")->FindDescendant("Layoutgroup")->Children()) {
    // Looks at the tile's own switch and not at its ancestors', so it also works while the
    // overview is off screen.
    if (tile->IsActiveSelf()) names.push_back(tile->Name());
  }
  return names;
}

}  // namespace coloring
