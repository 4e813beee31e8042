/*
 * Turns a view into draw items and paints any area of them. The list is built from front to back,
 * so that it can stop at the first item that hides the whole target, and is then reversed.
 * Painting uses the same idea for each area: it starts at the frontmost item that covers it, or
 * lays the ground first if there is none. Items hold finished pixel bounds and clips, so comparing
 * and painting need no scene.
 */
#include "engine/gfx/frame/draw_list.h"

#include <algorithm>

#include "engine/gfx/draw_order.h"
#include "engine/gfx/gpu/painter.h"
#include "engine/gfx/graphic.h"
#include "engine/scene/node.h"

namespace coloring {
namespace {

// A graphic's mesh may reach a little beyond its extent, for the sake of smooth edges.
constexpr float kExtentSlack = 2;
constexpr float kAlignmentTolerance = 0.01f;

// The corners must be whole numbers. They are kept in range first, for they may lie anywhere.
PixelRect Within(PixelRect limits, glm::vec2 min, glm::vec2 max) {
  const Rect cut = limits.ToRect().Intersection({min, max});
  // Corners that meet or have crossed give the empty rectangle, never a negative size.
  return cut.min.x < cut.max.x && cut.min.y < cut.max.y ? PixelRect{cut.min, cut.Size()} : PixelRect{};
}

Rect BoundsOf(const Affine& map, const Rect& rect) {
  // The upright box around the mapped rectangle. A 2 by 2 square turned by 45 degrees has axes of
  // about 0.71 in each direction, so it reaches 0.71 + 0.71 = 1.41 from its centre.
  const glm::vec2 center = map * rect.Center(), half = rect.Size() * 0.5f;
  const glm::vec2 reach = glm::abs(map.xAxis * half.x) + glm::abs(map.yAxis * half.y);
  return {center - reach, center + reach};
}

bool IsUpright(const Affine& map) { return map.xAxis.y == 0 && map.yAxis.x == 0; }

std::uint64_t VersionOf(const TexturePtr& texture) { return texture ? texture->Version() : 0; }

// Gives nothing for a graphic that would not show. The cheap tests on tint, scale and extent come
// before the mesh is asked for. The clip has to be set before them, because PixelsOf cuts to it.
std::optional<DrawItem> ItemFor(const PlacedGraphic& placed, const Affine& worldToPixels, PixelRect target) {
  Graphic& graphic = *placed.graphic;
  const Color tint = graphic.Tint();
  DrawItem item{.identity = &graphic,
                .sorting = placed.sorting,
                .toPixels = worldToPixels * graphic.GetNode().LocalToWorld(),
                .tint = tint.WithAlpha(tint.a * placed.opacity).ToBytes(),
                .clip = target};
  if (placed.clip) {
    item.clip =
        Within(target, glm::round(worldToPixels * placed.clip->min), glm::round(worldToPixels * placed.clip->max));
  }
  const float pixelsPerUnit = std::max(glm::length(item.toPixels.xAxis), glm::length(item.toPixels.yAxis));
  // The scale test is written as a negation so that a scale that is not a number is turned away
  // too.
  if (item.tint.a == 0 || !(pixelsPerUnit > 0)) return std::nullopt;
  if (item.PixelsOf(graphic.Extent().Grown(kExtentSlack)).IsEmpty()) return std::nullopt;

  item.mesh = graphic.GetMesh(pixelsPerUnit);
  if (!item.mesh || item.mesh->indices.empty()) return std::nullopt;
  const SealedMesh& mesh = *item.mesh;
  item.material = graphic.GetMaterial();
  // Lets a comparison notice new contents behind unchanged texture and material pointers.
  item.version =
      VersionOf(mesh.texture) + VersionOf(mesh.secondTexture) + (item.material ? item.material->Version() : 0);
  item.bounds = item.PixelsOf(mesh.bounds);
  // Any of these could let something beneath show through: a tint that is not fully opaque, a
  // material with a shader of its own, or a texture with transparency.
  item.hasOpaqueCore =
      mesh.hasOpaqueCore && item.tint.a == 255 && !item.material && (!mesh.texture || mesh.texture->IsOpaque());
  return item;
}

Sampling SamplingFor(const DrawItem& item) {
  const SealedMesh& mesh = *item.mesh;
  if (mesh.shading == Shading::Line) return Sampling::Line;
  if (!mesh.texture || mesh.vertices.size() != 4 || item.material) return Sampling::AsTextureSays;

  const auto pixel = [&](int corner) { return item.toPixels * mesh.vertices[corner].position; };
  const auto texel = [&](int corner) { return mesh.vertices[corner].uv * glm::vec2(mesh.texture->Size()); };
  // The whole-pixel shift that the first corner suggests. The quad is aligned only if every corner
  // fits that same shift, which rules out scaling, turning and positions between pixels.
  const glm::vec2 shift = glm::round(pixel(0) - texel(0));
  bool isAligned = true, isLarge = true;
  for (int corner = 0; corner < 4; ++corner) {
    const int next = (corner + 1) % 4;
    isAligned &= glm::distance(pixel(corner), texel(corner) + shift) < kAlignmentTolerance;
    // Compares each edge in texels with its length in pixels. An edge of 100 texels on 60 pixels
    // is large, as 100 < 120; on 40 pixels it is not, as 100 > 80, and mipmaps stay in use.
    isLarge &= glm::distance(texel(corner), texel(next)) < 2 * glm::distance(pixel(corner), pixel(next));
  }
  return isAligned ? Sampling::OneToOne : isLarge ? Sampling::FullSize : Sampling::AsTextureSays;
}

std::string_view ShaderFor(const Mesh& mesh, Shading shading) {
  if (shading == Shading::RoundedRect) return "rounded_rect";
  if (shading == Shading::Line) return mesh.texture || mesh.secondTexture ? "textured_line" : "flat_line";
  if (mesh.secondTexture) return "layered";
  return mesh.texture ? "textured" : "flat";
}

void Paint(Painter& painter, const DrawItem& item, PixelRect area) {
  const SealedMesh& mesh = *item.mesh;
  DrawState state{.shader = item.material ? std::string_view(item.material->Shader()) : ShaderFor(mesh, mesh.shading),
                  .material = item.material.get(),
                  .texture = mesh.texture.get(),
                  .secondTexture = mesh.secondTexture.get(),
                  .sampling = SamplingFor(item),
                  .scissor = area.Intersection(item.clip)};
  const std::span indices(mesh.indices);
  // The core's indices come first in the mesh, so one split separates it from the rest. A
  // material's shader has to draw the whole mesh, so then nothing is split off.
  const std::size_t coreCount = item.material ? 0 : mesh.core.indexCount;
  if (coreCount > 0) {
    DrawState core = state;
    core.shader = ShaderFor(mesh, Shading::Plain);
    // An opaque core replaces what is beneath it, so blending can be left out. Otherwise only the
    // simpler shader is gained.
    core.blends = !item.hasOpaqueCore;
    painter.Draw(core, mesh.vertices, indices.first(coreCount), item.toPixels, item.tint);
  }
  painter.Draw(state, mesh.vertices, indices.subspan(coreCount), item.toPixels, item.tint);
}

}  // namespace

bool DrawItem::IsDrawnLike(const DrawItem& other) const {
  // Both items need a mesh, which holds for those from BuildDrawList. Identity, sorting and bounds
  // are left out: they do not change how an item is painted.
  return toPixels == other.toPixels && tint == other.tint && clip == other.clip && version == other.version &&
         material == other.material && hasOpaqueCore == other.hasOpaqueCore &&
         (mesh == other.mesh ||
          (mesh->texture == other.mesh->texture && mesh->secondTexture == other.mesh->secondTexture &&
           mesh->shading == other.mesh->shading));
}

PixelRect DrawItem::PixelsOf(const Rect& local) const {
  const Rect touched = BoundsOf(toPixels, local);
  // Rounds outwards, so that a pixel touched only in part still counts. Covers rounds inwards
  // instead, as it must not promise too much.
  return Within(clip, glm::floor(touched.min), glm::ceil(touched.max));
}

bool DrawItem::Covers(PixelRect area) const {
  if (!hasOpaqueCore || !IsUpright(toPixels)) return false;
  // A pixel is drawn when its centre is inside; the rest of the half pixel allows for rounding.
  const Rect core = BoundsOf(toPixels, mesh->core.rect).Grown(0.25f);
  // A core from 0.2 to 9.8 grows to -0.05 and 10.05, which rounds to 0 and 10 and covers ten
  // pixels. One that starts at 0.4 grows to 0.15 and loses the first pixel.
  return Within(clip, glm::ceil(core.min), glm::floor(core.max)).Contains(area);
}

DrawList BuildDrawList(const Renderer::View& view, glm::ivec2 targetSize) {
  if (view.world.IsEmpty()) return {};
  const glm::vec2 scale = glm::vec2(targetSize) / view.world.Size();
  // Takes the view's lower corner to pixel zero. With a view from -5 to 5 on 100 pixels the scale
  // is 10 and the offset 50, so -5 lands on 0 and 5 on 100.
  const Affine worldToPixels = Affine::From(-view.world.min * scale, 0, scale);
  const PixelRect target{{}, targetSize};
  const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder(view.layers);

  DrawList items;
  items.reserve(graphics.size());
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    std::optional<DrawItem> item = ItemFor(*placed, worldToPixels, target);
    // The item is stored before it is asked whether it covers the target, so the covering item
    // itself stays in the list.
    if (item && items.emplace_back(std::move(*item)).Covers(target)) break;
  }
  std::ranges::reverse(items);
  return items;
}

std::size_t CommonPrefix(DrawItems a, DrawItems b) {
  return std::ranges::mismatch(a, b, &DrawItem::LooksLike).in1 - a.begin();
}

void PaintOver(Painter& painter, DrawItems items, PixelRect area) {
  for (const DrawItem& item : items) {
    if (!item.bounds.Intersection(area).IsEmpty()) Paint(painter, item, area);
  }
  painter.Flush();
}

void Repaint(Painter& painter, const Ground& ground, DrawItems items, PixelRect area) {
  const auto cover =
      std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) { return item.Covers(area); });
  // The distance from the front, plus one for the covering item. If the fourth of five items
  // covers the area, the distance is 1 and the last two are painted.
  if (cover != items.rend()) return PaintOver(painter, items.last(cover - items.rbegin() + 1), area);
  ground.picture ? painter.Copy(*ground.picture, area) : painter.Clear(area, ground.color);
  PaintOver(painter, items, area);
}

}  // namespace coloring
