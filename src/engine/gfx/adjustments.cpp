/*
 * Works in two stages: a planner turns every step into one or more blits with their output sizes,
 * then the blits run in order, each reading what the one before it drew. Planning ends before
 * drawing begins, so a size that is refused throws while the target is still untouched.
 */
#include "engine/gfx/adjustments.h"

#include <algorithm>
#include <stdexcept>

#include "engine/gfx/renderer.h"

namespace coloring {
namespace {

// One blit.
struct Pass {
  Material material;
  glm::ivec2 size;
};

// Turns steps into passes, following the size from one to the next.
class Planner {
 public:
  explicit Planner(glm::ivec2 sourceSize) : _size(sourceSize) {}

  void operator()(const ColorOverlay& step) { SetMask(Add("color_overlay"), step.mask).Set("uColor", step.color); }

  void operator()(const ColorReplace& step) {
    // The falloff is the slope of the nearness: a threshold of 0.25 gives 4. The floor of 0.001
    // avoids a division by zero, and from 1 up a slope of 0 makes the difference irrelevant.
    SetMask(Add("color_replace"), step.mask)
        .Set("uKey", step.keyColor.WithAlpha(1))
        .Set("uTarget", step.targetColor.WithAlpha(1))
        .Set("uFalloff", step.threshold >= 1 ? 0 : 1 / std::max(step.threshold, 1e-3f))
        .Set("uBoost", step.boost)
        .Set("uIntensity", step.intensity);
  }

  void operator()(const Crop& step) {
    // Later steps see the new size: half the width and a quarter of the height of 100 x 200 leave
    // 50 x 50. The clamp keeps at least one pixel of a very thin crop.
    _size = glm::clamp(glm::round(glm::vec2(_size) * step.size), 1.f, static_cast<float>(Bitmap::kMaxSide));
    AddRemap(Affine::From(step.offset, 0, step.size));
  }

  void operator()(const Rotate& step) {
    // The turn is made in texels, so that a source that is not square keeps its proportions.
    const Affine toCentered = Affine::From(glm::vec2(_size) * -0.5f, 0, _size);
    // Read from right to left: to texels around the centre, turn, and back to fractions. The angle
    // is negated because the map leads from a place in the result to its place in the source.
    AddRemap(toCentered.Inverse() * Affine::From({}, -step.degrees, {1, 1}) * toCentered);
  }

  void operator()(const Resize& step) {
    // Checked before the loop, which would never end for a side below 1, as halving stops at 1.
    if (!Bitmap::ByteSize(step.size, TextureFormat::RGBA32)) throw std::invalid_argument("No texture has that size");
    // By halves, so that every texel counts.
    do {
      // From 100 to 30 the sides go 50, 30. Enlarging takes a single pass, since the maximum is
      // the wanted size at once.
      _size = glm::max(step.size, (_size + 1) / 2);
      Add("shrink");
    } while (_size != step.size);
  }

  void operator()(const GaussianBlur& step) {
    // One pass along each axis. The floor on sigma keeps it above zero.
    for (glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(0, 1)}) {
      Add("blur").Set("uDirection", direction).Set("uSigma", std::max(step.sigma, 0.01f));
    }
  }

  void operator()(const Sharpen& step) { Add("sharpen").Set("uAmount", step.amount); }

  std::vector<Pass> Finish() && {
    // An empty list becomes a plain copy, so there is at least one pass and the caller gets a
    // result.
    if (_passes.empty()) Add("textured");
    return std::move(_passes);
  }

 private:
  // The reference holds only until the next Add, which may move the passes, so set the uniforms
  // right away.
  Material& Add(std::string shader) { return _passes.emplace_back(Pass{Material(std::move(shader)), _size}).material; }

  void AddRemap(const Affine& uv) {
    Add("remap").Set("uXAxis", uv.xAxis).Set("uYAxis", uv.yAxis).Set("uOrigin", uv.origin);
  }

  static Material& SetMask(Material& material, const AdjustmentMask& mask) {
    // Inversion counts only with a texture, because a missing mask means full strength.
    return material.Set("uMask", mask.texture).Set("uInverted", mask.texture && mask.inverted ? 1.f : 0.f);
  }

  glm::ivec2 _size;
  std::vector<Pass> _passes;
};

}  // namespace

void ApplyAdjustments(std::span<const Adjustment> steps, const TexturePtr& source, TexturePtr& target) {
  if (!source) throw std::invalid_argument("An adjustment needs a source");
  Planner planner(source->Size());
  for (const Adjustment& step : steps) std::visit(planner, step);
  const std::vector<Pass> passes = std::move(planner).Finish();

  TexturePtr current = source;
  for (const Pass& pass : passes) {
    // Only the last pass may draw into the target. Earlier ones get textures of their own, so a
    // target that is also the source is not overwritten while passes are still to come.
    const bool intoTarget = &pass == &passes.back() && target && target->Size() == pass.size;
    TexturePtr next = intoTarget ? target : Texture::CreateTarget(pass.size);
    Renderer::Blit(current, next, &pass.material);
    current = std::move(next);
  }
  target = std::move(current);
}

}  // namespace coloring
