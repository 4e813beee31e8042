/*
 * Pins down how the size of a drawing follows from its art and viewport, and which pixels count as
 * lines.
 */
#include "canvas/loading/page_layout.h"

#include "support/matchers.h"

namespace coloring {
namespace {

using testing::ElementsAre;

TEST(PageLayout, APageGetsMarginsAndTheViewportsShape) {
  // One side grows to reach the viewport's proportion: 1100 wide at 1080:1500 needs a height of
  // about 1528, and 1100 high at 3:2 a width of 1650.
  const struct {
    glm::ivec2 art, viewport, drawing;
  } cases[] = {{{1000, 800}, {1080, 1500}, {1100, 1528}},
               {{1000, 1000}, {1500, 1000}, {1650, 1100}},
               {{1000, 2000}, {500, 1000}, {1100, 2200}},
               {{1024, 1024}, {1080, 1452}, {1128, 1518}}};
  for (const auto& [art, viewport, drawing] : cases) {
    EXPECT_EQ(WithAspectOf(WithMargins(art), viewport), drawing);
    EXPECT_TRUE(IsNewFormat(drawing, art));
  }
}

TEST(PageLayout, AnOldImageIsResizedOnceOnly) {
  const glm::ivec2 art{1000, 800};
  EXPECT_FALSE(IsNewFormat({800, 600}, art));
  EXPECT_EQ(OldFormatSize({800, 600}, art), glm::ivec2(1186, 888));
  // A size already converted must come back unchanged.
  EXPECT_EQ(OldFormatSize({1186, 888}, art), glm::ivec2(1186, 888));
}

TEST(PageLayout, LinesAreThePixelsAboveAlpha150) {
  // Centred, the art starts at column (9 - 4) / 2 = 2, so its pixels 1 and 2 become the run from 3
  // up to, not including, 5.
  const Bitmap art{{4, 1}, TextureFormat::Alpha8, {150, 151, 255, 0}};
  for (const TextureFormat format : {TextureFormat::Alpha8, TextureFormat::ARGB32}) {
    EXPECT_THAT(LineMask(art.Converted(format), {9, 5}).Runs(), ElementsAre(PixelRun{2, 3, 5}));
  }
}

TEST(PageLayout, ArtLargerThanTheDrawingIsClipped) {
  const Bitmap art = Bitmap::Filled({200, 9}, {}, TextureFormat::Alpha8);
  // Centring would start at (70 - 200) / 2 = -65, so the rows are cut at 0 and 70.
  EXPECT_THAT(LineMask(art, {70, 2}).Runs(), ElementsAre(PixelRun{0, 0, 70}, PixelRun{1, 0, 70}));
}

}  // namespace
}  // namespace coloring
