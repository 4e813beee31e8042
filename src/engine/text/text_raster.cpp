/*
 * Turns the laid-out glyphs into vector paths, then draws these into bitmaps at the requested
 * scale or the largest the limits allow. Shapes without a colour of their own go into an alpha
 * sheet; outlines and tagged colours go into a second sheet, made when there are any. Paths are in
 * Pango's pixels with y down, while the bitmaps and the area returned have y up, so each sheet
 * flips the axis as it draws. Both sheets share one size and area and therefore line up pixel for
 * pixel.
 */
#include "engine/text/text_raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/text/text_block.h"

namespace coloring {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

// Transparent pixels around the ink, for the filter to fade into.
constexpr float kBorder = 2;

// In pixels. Coarser than Cairo's default, which is slow on fonts with many small strokes.
constexpr double kOutlineTolerance = 0.25;

// A run of glyphs or an underline, in Pango's pixels from the block's top left, y down.
struct Shape {
  Owned<cairo_path_t, cairo_path_destroy> path;
  Rect bounds;
  std::optional<Color> color;
};

// The cast is unchecked, so the struct named by the caller must be the one Pango uses for that
// type. Null if the run has no such attribute.
template <class Attribute>
const Attribute* FindAttribute(const PangoGlyphItem& run, PangoAttrType type) {
  for (const GSList* entry = run.item->analysis.extra_attrs; entry; entry = entry->next) {
    if (static_cast<const PangoAttribute*>(entry->data)->klass->type == type) {
      return static_cast<const Attribute*>(entry->data);
    }
  }
  return nullptr;
}

std::optional<Color> TaggedColor(const PangoGlyphItem& run) {
  const auto* rgb = FindAttribute<PangoAttrColor>(run, PANGO_ATTR_FOREGROUND);
  const auto* alpha = FindAttribute<PangoAttrInt>(run, PANGO_ATTR_FOREGROUND_ALPHA);
  // A colour tag sets both attributes, so a run that lacks either is untagged.
  if (!rgb || !alpha) return std::nullopt;
  const auto unit = [](int channel) { return static_cast<float>(channel) / 0xFFFF; };
  return Color{unit(rgb->color.red), unit(rgb->color.green), unit(rgb->color.blue), unit(alpha->value)};
}

void TakePath(cairo_t* pen, std::optional<Color> color, std::vector<Shape>& shapes) {
  glm::dvec2 min, max;
  cairo_path_extents(pen, &min.x, &min.y, &max.x, &max.y);
  // A run without ink, such as one of spaces, yields no shape.
  if (const Rect bounds{min, max}; !bounds.IsEmpty()) shapes.push_back({{cairo_copy_path(pen), {}}, bounds, color});
  // Otherwise the next shape would contain this one as well.
  cairo_new_path(pen);
}

std::vector<Shape> ShapesOf(PangoLayout* layout) {
  // The same for every font, so that the line runs on unbroken under fallback glyphs.
  constexpr double kUnderlineDrop = 0.1 * TextBlock::kEm, kUnderlineThickness = 0.06 * TextBlock::kEm;

  // Unbounded, because Cairo drops the glyphs that lie far outside a surface.
  const Surface scratch(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Pen pen(cairo_create(scratch.get()));
  PangoRectangle block, place;
  // The logical extents, not the ink: their corner is the origin from which all shapes are placed.
  pango_layout_get_extents(layout, nullptr, &block);

  std::vector<Shape> shapes;
  const Owned<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout));
  do {
    const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs.get());
    // Pango ends each line with a null run. Continuing still evaluates the loop's condition, so
    // the iterator moves on.
    if (!run) continue;
    pango_layout_iter_get_run_extents(runs.get(), nullptr, &place);
    const double left = pango_units_to_double(place.x - block.x);
    const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(runs.get()) - block.y);
    cairo_move_to(pen.get(), left, baseline);
    pango_cairo_glyph_string_path(pen.get(), run->item->analysis.font, run->glyphs);
    TakePath(pen.get(), TaggedColor(*run), shapes);
    if (FindAttribute<PangoAttrInt>(*run, PANGO_ATTR_UNDERLINE)) {
      // As wide as the run's advance, so underlined spaces get their line too.
      cairo_rectangle(pen.get(), left, baseline + kUnderlineDrop, pango_units_to_double(place.width),
                      kUnderlineThickness);
      TakePath(pen.get(), TaggedColor(*run), shapes);
    }
  } while (pango_layout_iter_next_run(runs.get()));
  return shapes;
}

// An image that shows an area of the block, with its rows from the bottom up like a bitmap's.
class Sheet {
 public:
  Sheet(cairo_format_t format, glm::ivec2 size, const Rect& area)
      : _size(size), _surface(cairo_image_surface_create(format, size.x, size.y)), _pen(cairo_create(_surface.get())) {
    // Calls made later apply first to a point: it is moved in block units, then scaled and
    // flipped. The area's bottom edge, at max.y, lands on row 0 and its top edge on the last row.
    const glm::vec2 scale = glm::vec2(size) / area.Size();
    cairo_scale(_pen.get(), scale.x, -scale.y);
    cairo_translate(_pen.get(), -area.min.x, -area.max.y);
    cairo_set_line_join(_pen.get(), CAIRO_LINE_JOIN_ROUND);
  }

  // Adds, so that two shapes that share a pixel leave no seam in it.
  void Cover(const Shape& shape) {
    cairo_set_operator(_pen.get(), CAIRO_OPERATOR_ADD);
    Fill(shape, kWhite);
  }

  void Fill(const Shape& shape, Color color) {
    cairo_set_source_rgba(_pen.get(), color.r, color.g, color.b, color.a);
    cairo_append_path(_pen.get(), shape.path.get());
    cairo_fill(_pen.get());
  }

  void Outline(const std::vector<Shape>& shapes, float width, Color color) {
    cairo_set_source_rgba(_pen.get(), color.r, color.g, color.b, color.a);
    cairo_set_tolerance(_pen.get(), kOutlineTolerance);
    // A stroke is centred on its path, so half of it falls inside the glyph. Twice the width
    // leaves the full width outside.
    cairo_set_line_width(_pen.get(), 2 * width);
    // All paths go into a single stroke, so a translucent outline does not get denser where
    // neighbouring glyphs overlap.
    for (const Shape& shape : shapes) cairo_append_path(_pen.get(), shape.path.get());
    cairo_stroke(_pen.get());
  }

  Bitmap AlphaBitmap() const {
    Bitmap bitmap{_size, TextureFormat::Alpha8};
    bitmap.data.reserve(static_cast<std::size_t>(_size.x) * _size.y);
    // Row by row, because Cairo may pad its rows beyond the width.
    for (int y = 0; y < _size.y; ++y) bitmap.data.insert(bitmap.data.end(), Row(y), Row(y) + _size.x);
    return bitmap;
  }

  Bitmap ColorBitmap() const {
    Bitmap bitmap{_size, TextureFormat::RGBA32, Bytes(std::size_t{4} * _size.x * _size.y)};
    std::uint8_t* out = bitmap.data.data();
    for (int y = 0; y < _size.y; ++y) {
      const std::uint8_t* in = Row(y);
      for (int x = 0; x < _size.x; ++x, in += 4, out += 4) {
        std::uint32_t premultiplied = 0;
        // Cairo stores a pixel as a 32-bit number in the machine's byte order with alpha on top.
        // Reading it as a number makes the shifts below independent of that order.
        std::memcpy(&premultiplied, in, sizeof premultiplied);
        const std::uint32_t alpha = premultiplied >> 24;
        // Also keeps the division below from dividing by zero.
        if (alpha == 0) continue;
        // Undoes the multiplication by alpha: a red of 64 at alpha 128 becomes 64 * 255 / 128 =
        // 127. The shifts are 16, 8 and 0 for red, green and blue.
        for (int i = 0; i < 3; ++i) out[i] = (premultiplied >> (16 - 8 * i) & 0xFF) * 255 / alpha;
        out[3] = alpha;
      }
    }
    return bitmap;
  }

 private:
  const std::uint8_t* Row(std::ptrdiff_t y) const {
    return cairo_image_surface_get_data(_surface.get()) + y * cairo_image_surface_get_stride(_surface.get());
  }

  glm::ivec2 _size;
  Surface _surface;
  Pen _pen;
};

// The side limit leaves room for both borders and for rounding up. The pixel count grows with the
// square of the scale, hence the root: ink of 100 by 50 under a limit of 20,000 pixels could be
// scaled by 2.
float LargestScale(glm::vec2 inkSize) {
  const float bySide = (TextRaster::kMaxSide - 2 * kBorder - 2) / std::max(inkSize.x, inkSize.y);
  return std::min(bySide, std::sqrt(TextRaster::kMaxPixels / (inkSize.x * inkSize.y)));
}

}  // namespace

std::optional<TextRaster> TextRaster::Of(const TextBlock& block, const Request& request) {
  const std::vector<Shape> shapes = ShapesOf(block.GetPangoLayout());
  if (shapes.empty()) return std::nullopt;

  // From ems to the block's pixels, the unit of the paths.
  const float outlineWidth = request.outlineWidth * TextBlock::kEm;
  Rect ink = shapes.front().bounds;
  for (const Shape& shape : shapes) ink = ink.Union(shape.bounds.Grown(outlineWidth));
  const float wantedScale = request.pixelsPerEm / TextBlock::kEm;
  const float scale = std::min(wantedScale, LargestScale(ink.Size()));
  // Rounded up to whole pixels: ink of 101 by 40 at scale 0.5 gives 55 by 24, borders included.
  const glm::ivec2 size = glm::ceil(ink.Size() * scale + 2 * kBorder);
  // Derived from the rounded size, so that the scale is the same on both axes. What rounding adds
  // falls to the right and below the ink.
  const Rect area = Rect::FromSize(ink.min - kBorder / scale, glm::vec2(size) / scale);

  Sheet coverage(CAIRO_FORMAT_A8, size, area);
  for (const Shape& shape : shapes) {
    // A tagged shape is left out here and drawn on the colour sheet instead.
    if (!shape.color) coverage.Cover(shape);
  }
  // Measures from the block's bottom left with y up. For a block 64 high and an area reaching down
  // to 70, the bottom is at -6.
  const glm::vec2 bottomLeft{area.min.x, block.Size().y * TextBlock::kEm - area.max.y};
  TextRaster raster{.area = Rect::FromSize(bottomLeft / TextBlock::kEm, area.Size() / TextBlock::kEm),
                    .isReduced = scale < wantedScale,
                    .coverage = coverage.AlphaBitmap()};

  if (outlineWidth > 0 || std::ranges::any_of(shapes, [](const Shape& shape) { return shape.color.has_value(); })) {
    Sheet colors(CAIRO_FORMAT_ARGB32, size, area);
    // Before the fills, so that tagged glyphs lie on top of the inner half of the stroke.
    if (outlineWidth > 0) colors.Outline(shapes, outlineWidth, request.outlineColor);
    for (const Shape& shape : shapes) {
      if (shape.color) colors.Fill(shape, *shape.color);
    }
    raster.ownColors = colors.ColorBitmap();
  }
  return raster;
}

}  // namespace coloring
