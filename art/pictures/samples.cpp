#include <fmt/format.h>

#include <array>

#include "common/png.h"
#include "common/svg.h"
#include "common/tokens.h"
#include "pictures/pictures.h"

namespace coloring::art {
namespace {

struct SampleApp {
  // The package id also becomes the icon's file name.
  std::string_view packageId, emoji;
  Color color;
};

constexpr auto kApps = std::to_array<SampleApp>({
    {"org.example.puzzle", "game_die", kViolet},
    {"org.example.paint", "art", kTeal},
    {"org.example.animalpuzzle", "fox", Rgb(0x7BCB4B)},
    {"org.example.doodle", "crayon", kSun},
    {"org.example.music", "guitar", Rgb(0x479CEB)},
    {"org.example.space", "rocket", kInk},
});

struct SampleAd {
  // A C string, unlike the emoji's name, because Cairo's text functions need the terminating zero.
  const char* slogan;
  std::string_view emoji;
  Color color;
};

constexpr auto kAds = std::to_array<SampleAd>({
    {"Reach for the stars", "rocket", kViolet},
    {"Grow something today", "sunflower", kTeal},
    {"Make some music", "guitar", Rgb(0x3B82D0)},
});

constexpr const char* kAdLabel = "Sample ad";

// The spot's radius is half the side of the square that the emoji is drawn in.
void DrawEmoji(cairo_t* cr, std::string_view name, Spot spot) {
  Svg::FromFile(EmojiFile(name))
      .Draw(cr, {spot.x - spot.radius, spot.y - spot.radius, 2 * spot.radius, 2 * spot.radius});
}

void DrawMedallion(cairo_t* cr, std::string_view emoji, Spot spot) {
  FillToken(cr, DotToken, spot, kPaper);
  // At 0.7 of the radius the square's corners are 0.7 * 1.414 = 0.99 radii from the middle, so the
  // emoji stays within the disc.
  DrawEmoji(cr, emoji, {spot.x, spot.y, 0.7 * spot.radius});
}

struct Caption {
  const char* text;
  double centreX, baseline, size;
};

void Write(cairo_t* cr, const Caption& caption) {
  cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, caption.size);
  cairo_text_extents_t extents;
  // The font and size must be set before measuring, as the extents depend on both.
  cairo_text_extents(cr, caption.text, &extents);
  // Half the advance to the left of the centre puts the text in the middle; `baseline` is where
  // the letters stand, not their top.
  cairo_move_to(cr, caption.centreX - extents.x_advance / 2, caption.baseline);
  cairo_text_path(cr, caption.text);  // Outlines, so that the machine's hinting settings play no part.
  SetColor(cr, kWhite);
  cairo_fill(cr);
}

Image Filled(int width, int height, Color color) {
  Image image(width, height);
  SetColor(image.Context(), color);
  cairo_paint(image.Context());
  return image;
}

Image AppIcon(const SampleApp& app) {
  constexpr int kSize = 192;
  // The inset places the corner arcs' centres at 96 - 42 - 1 = 53, so the shape ends at 95 and
  // leaves a clear pixel for a smooth edge.
  constexpr double kCentre = kSize / 2.0, kCorner = 42, kInset = kCentre - kCorner - 1;
  Image image(kSize, kSize);
  cairo_t* cr = image.Context();
  cairo_translate(cr, kCentre, kCentre);
  // Cairo joins each arc to the one before with a straight line, which makes the sides. Points
  // already in the path stay put when the context turns, and four quarter turns bring it upright
  // again for the emoji.
  for (int corner = 0; corner < 4; ++corner) {
    cairo_arc(cr, kInset, kInset, kCorner, 0, kFullTurn / 4);
    cairo_rotate(cr, kFullTurn / 4);
  }
  SetColor(cr, app.color);
  cairo_fill(cr);
  DrawEmoji(cr, app.emoji, {0, 0, 68});
  return image;
}

Image Banner(const SampleAd& ad) {
  Image image = Filled(640, 100, ad.color);
  cairo_t* cr = image.Context();
  DrawMedallion(cr, ad.emoji, {70, 50, 42});
  Write(cr, {kAdLabel, 320, 48, 38});
  Write(cr, {ad.slogan, 320, 81, 24});
  FillToken(cr, SparkleToken, {560, 56, 24}, kSun);
  FillToken(cr, SparkleToken, {594, 30, 12}, kWhite);
  return image;
}

Image Interstitial(const SampleAd& ad) {
  Image image = Filled(720, 1080, ad.color);
  cairo_t* cr = image.Context();
  // The discs overlap, so the inner one looks brighter than the ring around it.
  for (const double radius : {330, 275}) FillToken(cr, DotToken, {360, 430, radius}, Rgb(0xFFFFFF, 0.1));
  DrawMedallion(cr, ad.emoji, {360, 430, 220});
  for (const Spot spot : {Spot{110, 170, 34}, {620, 250, 24}, {600, 690, 38}, {96, 640, 20}}) {
    FillToken(cr, SparkleToken, spot, kSun);
  }
  Write(cr, {kAdLabel, 360, 880, 88});
  Write(cr, {ad.slogan, 360, 960, 44});
  return image;
}

}  // namespace

void DrawSamples(const std::filesystem::path& resourceDir) {
  for (const SampleApp& app : kApps) {
    WritePng(AppIcon(app), resourceDir / fmt::format("OtherAppIcons/iconsheet/{}.png", app.packageId));
  }
  // A banner and an interstitial with the same number, counted from 1, show the same ad.
  for (int number = 1; const SampleAd& ad : kAds) {
    WritePng(Banner(ad), resourceDir / fmt::format("SampleAds/banner-{}.png", number));
    WritePng(Interstitial(ad), resourceDir / fmt::format("SampleAds/interstitial-{}.png", number));
    ++number;
  }
}

}  // namespace coloring::art
