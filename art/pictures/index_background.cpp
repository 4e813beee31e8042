#include <array>

#include "common/png.h"
#include "common/tokens.h"
#include "pictures/pictures.h"

namespace coloring::art {

// Paper with a faint print of small shapes. It is decoded at start-up, hence small; so soft a print enlarges well.
void DrawIndexBackground(const std::filesystem::path& resourceDir) {
  constexpr int kWidth = 960, kHeight = 720, kSpacing = 60;
  constexpr std::array kTokens{BlossomToken, SparkleToken, HeartToken, DotToken, StarToken};
  constexpr Color kPrint = Rgb(0xFCF0E3);

  const Image image(kWidth, kHeight);
  cairo_t* cr = image.Context();
  SetColor(cr, kPaper);
  cairo_paint(cr);
  for (int row = 0; row <= kHeight / kSpacing; ++row) {
    for (int column = 0; column <= kWidth / kSpacing; ++column) {
      const Token token = kTokens[(column + 2 * row + row / 2) % kTokens.size()];
      const SavedState saved(cr);
      cairo_translate(cr, (column + row % 2 * 0.5) * kSpacing, row * kSpacing);
      cairo_rotate(cr, ((column * 3 + row * 5) % 7 - 3) * 0.16);
      FillToken(cr, token, {0, 0, token == DotToken ? 4.0 : 10.0}, kPrint);
    }
  }
  WritePng(image, resourceDir / "Images/GUI/background-wide-clean-large.png");
}

}  // namespace coloring::art
