/*
 * Flattens a stamp's relative placement, flip, sprite name and order into its saved record.
 * Rotation and both flips are always set here, so those optionals are empty only in records made
 * otherwise.
 */
#include "foundation/model/stamp_save_object.h"

#include <utility>

#include "engine/core/log.h"

namespace coloring {

StampSaveObject::StampSaveObject(const RelativePlacement& placement, glm::vec2 flip, std::string sprite, int order)
    : relPosX(placement.position.x),
      relPosY(placement.position.y),
      width(placement.size.x),
      height(placement.size.y),
      rotZ(placement.rotZ),
      flipX(flip.x),
      flipY(flip.y),
      spriteName(std::move(sprite)),
      sortingOrder(order) {
  Log::Info("relPosX : {}", relPosX);
  Log::Info("relPosY : {}", relPosY);
}

}  // namespace coloring
