/*
 * Checks the pixel arithmetic of Bitmap and the PNG and JPEG codecs, without a screen. Bitmaps are
 * converted, resized, cropped, compressed or encoded, and the result is compared with values
 * worked out by hand or with the original. Lossless paths must match exactly, while lossy ones are
 * given a tolerance. Row 0 of a bitmap is its bottom row, which the codecs have to respect.
 */
#include "engine/gfx/bitmap.h"

#include "engine/gfx/image_codec.h"
#include "gfx_test.h"

namespace coloring {
namespace {

using enum TextureFormat;

TEST(Bitmap, IsValidOnlyWithExactlyTheBytesOfItsSizeAndFormat) {
  EXPECT_TRUE((Bitmap{{5, 3}, RGB24, Bytes(45)}).IsValid());
  // DXT1 stores 8 bytes for each block of 4 by 4 pixels, so 5 by 3 pixels round up to two blocks,
  // or 16 bytes.
  EXPECT_TRUE((Bitmap{{5, 3}, DXT1, Bytes(16)}).IsValid());
  // Besides a surplus byte and an empty bitmap, these try sizes that fool plain multiplication: -1
  // times -1 gives the 1 byte present, and 65536 times 65536 wraps to 0 in 32 bits, which would
  // match the empty data.
  for (const Bitmap& bad : {Bitmap{{5, 3}, RGB24, Bytes(46)}, Bitmap{}, Bitmap{{-1, -1}, Alpha8, Bytes(1)},
                            Bitmap{{65536, 65536}, RGBA32, {}}, Bitmap{{1, 1}, TextureFormat{7}, Bytes(4)}}) {
    EXPECT_FALSE(bad.IsValid());
    EXPECT_THROW(bad.Converted(ARGB32), std::invalid_argument);
  }
}

TEST(Bitmap, ConvertsBetweenLayouts) {
  const Bitmap rgba{{1, 1}, RGBA32, {10, 20, 30, 51}};
  EXPECT_EQ(rgba.Converted(ARGB32).data, (Bytes{51, 10, 20, 30}));
  EXPECT_EQ(rgba.Converted(ARGB32).Converted(RGBA32), rgba);
  EXPECT_EQ(rgba.Converted(RGB24).Converted(RGBA32).data, (Bytes{10, 20, 30, 255}));
  EXPECT_EQ(rgba.Converted(Alpha8).Converted(RGBA32).data, (Bytes{255, 255, 255, 51}));
  // An alpha of 51 is one fifth, so the first channel is 10 / 5 + 255 * 4 / 5 = 206.
  EXPECT_EQ(rgba.Flattened(kWhite32).data, (Bytes{206, 208, 210}));
}

TEST(Bitmap, ShrinkingAveragesEveryPixelButTakesNoColourFromTransparentOnes) {
  // Each result pixel covers four source pixels. Three reds and a blue give 191 and 64; one green
  // among transparent pixels stays pure green and only its alpha drops, to 64.
  const Bitmap small = Row({kRed, kRed, kRed, kBlue, kGreen, kTransparent, kTransparent, kTransparent}).Resized({2, 1});
  EXPECT_EQ(small.Pixel({0, 0}), (Color32{191, 0, 64}));
  EXPECT_EQ(small.Pixel({1, 0}), (Color32{0, 255, 0, 64}));
  // Enlarging interpolates: the centre of pixel 1 falls a quarter of the way from black to red,
  // and 255 / 4 rounds to 64.
  EXPECT_EQ(Row({kBlack, kRed}).Resized({4, 2}).Pixel({1, 1}), (Color32{64, 0, 0}));
}

TEST(Bitmap, CropsPastItsEdge) {
  // The second pair is a size, not a corner: columns 1 to 3 are taken, and column 3 lies outside
  // the source.
  EXPECT_EQ(Row({kRed, kGreen, kBlue}).Cropped({{1, 0}, {3, 1}}), Row({kGreen, kBlue, kTransparent}));
}

TEST(Bitmap, CompressionKeepsASmoothPictureOfAnySize) {
  // Neither 13 nor 6 is a multiple of 4, so blocks at the edges are only partly filled.
  Bitmap smooth = Bitmap::Filled({13, 6}, {});
  for (int i = 0; i < 13 * 6; ++i) {
    smooth.SetPixel({i % 13, i / 13}, Color{i % 13 / 13.f, 0.5f, 0.2f, i / 13 / 5.f}.ToBytes());
  }
  for (const Bitmap& original : {smooth, smooth.Converted(RGB24)}) {
    const Bitmap compressed = original.Compressed(), back = compressed.Converted(RGBA32);
    EXPECT_EQ(compressed.format, original.format == RGB24 ? DXT1 : DXT5);
    for (int i = 0; i < 13 * 6; ++i) {
      const glm::ivec2 at{i % 13, i / 13};
      ASSERT_THAT(back.Pixel(at), IsNear(original.Pixel(at), 9));
      // Reading a single pixel from compressed data must agree with decoding the whole bitmap.
      ASSERT_EQ(compressed.Pixel(at), back.Pixel(at));
    }
  }
}

TEST(ImageCodec, PngKeepsEveryPixel) {
  Bitmap translucent = Noise({7, 5});
  // Without this one translucent pixel the noise is opaque, and losing alpha would go unnoticed.
  translucent.SetPixel({1, 0}, {9, 8, 7, 6});
  for (TextureFormat format : {RGBA32, RGB24, ARGB32, Alpha8}) {
    const Bitmap bitmap = translucent.Converted(format);
    EXPECT_EQ(DecodeImage(EncodePng(bitmap), format), bitmap);
  }
  EXPECT_EQ(DecodeImage(EncodePng(Noise({7, 5}, RGB24)))->format, RGB24);
}

TEST(ImageCodec, TheTopRowOfAFileIsTheLastOfTheBitmap) {
  // One pixel wide, interlaced, with a palette: opaque red above transparent blue.
  const Bytes png{137, 80,  78,  71,  13,  10, 26,  10,  0,   0,   0,   13,  73,  72,  68, 82,  0,   0,  0,  1,
                  0,   0,   0,   2,   8,   3,  0,   0,   1,   217, 88,  118, 131, 0,   0,  0,   6,   80, 76, 84,
                  69,  0,   0,   255, 255, 0,  0,   197, 250, 139, 211, 0,   0,   0,   1,  116, 82,  78, 83, 0,
                  64,  230, 216, 102, 0,   0,  0,   12,  73,  68,  65,  84,  120, 156, 99, 96,  100, 96, 0,  0,
                  0,   7,   0,   2,   233, 18, 217, 76,  0,   0,   0,   0,   73,  69,  78, 68,  174, 66, 96, 130};
  const Bitmap decoded = DecodeImage(png).value();
  // The blue pixel comes first because the file's lower row is row 0, and it keeps its colour
  // although its alpha is 0.
  EXPECT_EQ(decoded.data, (Bytes{0, 0, 255, 0, 255, 0, 0, 255}));
}

TEST(ImageCodec, JpegKeepsThePictureAndHonoursTheQuality) {
  Bitmap picture = Bitmap::Filled({16, 16}, {200, 40, 90});
  // Blackens only the lower half, so a picture flipped on its way through the codec would fail.
  for (int i = 0; i < 16 * 8; ++i) picture.SetPixel({i % 16, i / 16}, {0, 0, 0});
  const Bitmap back = DecodeImage(EncodeJpeg(picture, 95)).value();
  EXPECT_THAT(back.Pixel({3, 2}), IsNear(kBlack));
  EXPECT_THAT(back.Pixel({3, 13}), IsNear(Color32{200, 40, 90}));
  EXPECT_LT(EncodeJpeg(Noise({64, 64}), 30).size() * 2, EncodeJpeg(Noise({64, 64}), 95).size());
}

TEST(ImageCodec, RefusesCutAndOversizedFiles) {
  for (const Bytes& file : {EncodePng(Noise({32, 32})), EncodeJpeg(Noise({32, 32}), 80)}) {
    // Stops 30 bytes short of the end, so a file that lacks only its last few bytes is not tested.
    for (std::size_t length = 0; length < file.size() - 30; length += 37) {
      EXPECT_FALSE(DecodeImage(ByteView(file).first(length))) << length;
    }
  }
  Bytes huge = EncodeJpeg(Noise({8, 8}), 80);
  const std::size_t frameHeader = AsText(huge).find("\xFF\xC0");
  // The height and width follow the marker at offsets 5 and 7, high byte first. Changing the high
  // bytes turns 8 into 0x3F08, or 16136, on both sides: the size can still be read, but decoding
  // must refuse.
  huge[frameHeader + 5] = huge[frameHeader + 7] = 0x3F;
  EXPECT_EQ(ImageSize(huge), glm::ivec2(0x3F08));
  EXPECT_FALSE(DecodeImage(huge));
}

}  // namespace
}  // namespace coloring
