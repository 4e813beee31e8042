// Text in a node's rectangle: any script, either direction, sharp at the scale it is drawn at. What does not fit runs
// over the edges. Measuring needs no GL and is up to date at once.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/graphic.h"
#include "engine/scene/placement.h"
#include "engine/text/font.h"

namespace coloring {

class Label : public Graphic {
 public:
  // The text takes the largest of these font sizes at which it fits the rectangle, or else the least.
  struct AutoSize {
    float min = 1;
    float max = 100;
  };

  struct Outline {
    float width = 0;  // Outside the glyphs, as a fraction of the font size.
    Color color = kBlack;

    bool operator==(const Outline&) const = default;
  };

  struct Config {
    std::string text;
    Font font;
    float size = 20;  // The font size, in the node's units.
    Color color = kBlack;
    glm::vec2 alignment = anchor::kCenter;
    bool wrap = false;
    std::optional<AutoSize> autoSize;  // In place of `size`.
    FontStyle style = FontStyle::Normal;
    Outline outline;
    bool richText = false;  // Reads the tags of rich_text.h.
    bool raycastTarget = false;
  };

  explicit Label(Config config);
  ~Label() override;

  const std::string& Text() const { return _config.text; }
  void SetText(std::string text);

  // As it is shown: valid UTF-8, without the tags.
  const std::string& ParsedText() const;

  const Font& GetFont() const { return _config.font; }
  void SetFont(const Font& font);
  FontStyle Style() const { return _config.style; }
  void SetStyle(FontStyle style);
  const Outline& GetOutline() const { return _config.outline; }
  void SetOutline(Outline outline);

  // The size it is shown at, which auto-sizing may have chosen.
  float FontSize() const;

  // The lines as they are shown, in the node's own space.
  Rect RenderedRect() const;
  glm::vec2 RenderedSize() const { return RenderedRect().Size(); }
  int LineCount() const;

  // What the text needs at its full font size: its width without wrapping, and its height at the node's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  Rect Extent() const override;

 private:
  struct Content;
  struct Fit;
  struct Picture;

  void BuildMesh(Mesh& mesh) override;
  bool NeedsRebuildAt(float builtPixelsPerUnit, float pixelsPerUnit) const override;

  float FullSize() const;
  const Fit& Fitted() const;
  bool PictureServes(float pixelsPerUnit) const;
  void TakePicture();

  // Each discards the work that depends on what changed.
  void TextChanged();
  void LookChanged();

  Config _config;
  std::unique_ptr<Content> _content;
  std::unique_ptr<Picture> _picture;
};

}  // namespace coloring
