/*
 * Surrounds the parent's rectangle with eight pieces, made from three kinds of sprite by
 * mirroring: two sides, a top and a bottom, and four corners. Each group holds the sprites of
 * every design and the images that show them, and all images start with the first design. The
 * groups have to be complete before they are moved into the PictureFrameView, which comes last.
 */
#include "app/screens/picture_frame.h"

#include <fmt/format.h>

#include "canvas/stage/picture_frame_view.h"
#include "engine/scene/node.h"

namespace coloring {
namespace {

constexpr int kDesigns = 5;
constexpr float kDepthPerWidth = 0.075f;
constexpr float kShadowShare = 0.1f;  // The inner edge of the sprites, which falls on the picture.

// A sprite's place in the list is its design number, so the same index means the same design in
// all three groups.
PictureFrameView::Group LoadDesigns(std::string_view piece) {
  PictureFrameView::Group group;
  for (int design = 0; design < kDesigns; ++design) {
    group.sprites.push_back(LoadSprite(fmt::format("PictureFrames/{}/{}", design, piece)));
  }
  return group;
}

// Takes the name and the first image from the front sprite, so the group's designs must be loaded
// before. The mirror is a scale of 1 or -1 on each axis.
void AddPiece(Node& frame, PictureFrameView::Group& group, const Placement& placement, glm::vec2 mirror) {
  Node& piece = frame.AddChild(group.sprites.front().name, placement);
  piece.SetScale(mirror);
  group.images.emplace_back(piece.Add<Image>(Image::Config{.sprite = group.sprites.front()}));
}

}  // namespace

Node& BuildPictureFrame(Node& parent) {
  Node& frame = parent.AddChild("PictureFrame");
  const float depth = std::min(parent.Size().x, parent.Size().y) * kDepthPerWidth;
  const float overlap = depth * kShadowShare, outwards = depth / 2 - overlap;
  PictureFrameView::Config config{LoadDesigns("corner"), LoadDesigns("side"), LoadDesigns("top")};

  // The sprites are those of the top and the left.
  for (const float sign : {-1.f, 1.f}) {
    // Turns -1 and 1 into the anchors 0 and 1: left and bottom in the first pass, right and top in
    // the second. The long pieces are shortened by the overlap at both ends, exactly where the
    // corners' inner rims lie, so they meet without a gap.
    const float edge = (sign + 1) / 2;
    AddPiece(frame, config.sides, {{edge, 0}, {edge, 1}, anchor::kCenter, {sign * outwards, 0}, {depth, -2 * overlap}},
             {-sign, 1});
    AddPiece(frame, config.topsAndBottoms,
             {{0, edge}, {1, edge}, anchor::kCenter, {0, sign * outwards}, {-2 * overlap, depth}}, {1, sign});
    // The top left corner is (-1, 1), which gives the anchor (0, 1) and a scale of (1, 1), the
    // sprite as it is. The bottom right one, (1, -1), gets the anchor (1, 0) and is mirrored on
    // both axes.
    for (const glm::vec2 corner : {glm::vec2(sign, -1), glm::vec2(sign, 1)}) {
      AddPiece(frame, config.corners, Placement::At((corner + 1.f) / 2.f, corner * outwards, glm::vec2(depth)),
               {-corner.x, corner.y});
    }
  }
  frame.Add<PictureFrameView>(std::move(config));
  return frame;
}

}  // namespace coloring
