// Odds and ends that several parts of the app share.
#pragma once

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace coloring {

class Material;
class Node;
class Texture;
struct Sprite;

class VelkorToolsGeneral {
 public:
  // The difference itself still counts for integers, but not for floats.
  static bool IsAlmostEqual(int baseInt, int toBeChecked, int difference) {
    return baseInt - difference <= toBeChecked && toBeChecked <= baseInt + difference;
  }
  static bool IsWithinRange(float baseFloat, float toBeChecked, float difference) {
    return std::abs(baseFloat - toBeChecked) < difference;
  }

  // The sprite lets go of its texture, which is freed with its last holder.
  static void DeleteSpriteFromSceneObject(Sprite& sprite);

  // Replaces each backslash, u or U and eight upper-case hex digits by that character, in UTF-8. An escape that names
  // no character stays as it is.
  static std::string ConvertUTFCodesInString(std::string_view text);

  // Replaces all of the destination by the source as the material draws it.
  static void ApplyMaterialToTexture(const std::shared_ptr<Texture>& sourceTexture, Texture& destText,
                                     const std::shared_ptr<Material>& mat);

  // Both skip empty handles.
  static void SetActivationStateOfSceneObjects(std::span<const Handle<Node>> sceneObjects, bool activationState);

  // A canvas is the root of a tree of controls. A disabled one is neither drawn nor touched, but its components run on.
  static void SetActivationStateOfCanvasses(std::span<const Handle<Node>> canvases, bool activationState);
};

}  // namespace coloring
