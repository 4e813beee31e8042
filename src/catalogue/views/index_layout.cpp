/*
 * Sets the background once at start, destroys the figures and hides the rest of the scenery.
 */
#include "catalogue/views/index_layout.h"

#include "engine/gfx/image.h"
#include "engine/scene/node.h"

namespace coloring {

void IndexLayout::OnStart() {
  _config.imgBackground->SetSprite(LoadSprite(ImgBackgroundFileName));
  for (const Handle<Node>& figure : {_config.imgBoy, _config.imgVanes}) {
    if (figure) figure->Destroy();
  }
  for (const Handle<Node>& scenery : {_config.imgSun, _config.btnSun, _config.imgClouds, _config.imgSky}) {
    if (scenery) scenery->SetActive(false);
  }
  // Sun and clouds change parent although they are hidden; without a holder they stay where they
  // are.
  for (const Handle<Node>& scenery : {_config.imgSun, _config.imgClouds}) {
    if (scenery && _config.holderSunCloudsBack) scenery->SetParent(*_config.holderSunCloudsBack);
  }
}

}  // namespace coloring
