#include "engine/text/label.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"
#include "engine/text/text_raster.h"

namespace coloring {
namespace {

constexpr float kLeastFontSize = 0.01f;

// A picture is kept while it is shown between these fractions of its own size, which spares a pinch or a bounce from
// drawing the text anew in every frame.
constexpr float kMostShrunk = 0.5f;
constexpr float kMostStretched = 1.06f;

// The next of a ladder of scales, half an octave apart. One rung is the UI's scale, where most labels come to rest.
float PictureScaleFor(float pixelsPerUnit) {
  constexpr float kLowestRung = -16;
  const float rung = std::ceil(2 * std::log2(pixelsPerUnit / kMostStretched / Screen::PixelsPerUiUnit()));
  return Screen::PixelsPerUiUnit() * std::exp2(std::max(kLowestRung, rung) / 2);
}

}  // namespace

// The lines as they fall in a rectangle of some size.
struct Label::Fit {
  glm::vec2 room{};
  float fontSize = 0;
  glm::vec2 size{};
  std::vector<int> lineStarts;
  std::optional<float> preferredHeight;
};

// The text, with what has been worked out about it so far.
struct Label::Content {
  TextBlock Shape(const Config& config) const { return {text, config.font, config.style, config.alignment.x}; }

  RichText text;
  std::optional<float> unwrappedEms;
  std::optional<TextBlock> block;  // Wrapped as `fit` says.
  std::optional<Fit> fit;
};

// It is measured in ems, so it outlives a change of the font size that leaves the lines as they were.
struct Label::Picture {
  float pixelsPerEm = 0;
  std::vector<int> lineStarts;
  bool isReduced = false;
  Rect area;
  TexturePtr coverage;  // Null for a text without ink.
  TexturePtr ownColors;
};

Label::Label(Config config) : _config(std::move(config)) {
  SetColor(_config.color);
  SetRaycastTarget(_config.raycastTarget);
  TextChanged();
}

Label::~Label() = default;

void Label::SetText(std::string text) {
  if (text == _config.text) return;
  _config.text = std::move(text);
  TextChanged();
}

const std::string& Label::ParsedText() const { return _content->text.text; }

void Label::SetFont(const Font& font) {
  if (font == _config.font) return;
  _config.font = font;
  TextChanged();
}

void Label::SetStyle(FontStyle style) {
  if (std::exchange(_config.style, style) != style) TextChanged();
}

void Label::SetOutline(Outline outline) {
  if (std::exchange(_config.outline, outline) != outline) LookChanged();
}

float Label::FontSize() const { return Fitted().fontSize; }

Rect Label::RenderedRect() const {
  const Rect rect = GetNode().LocalRect();
  const glm::vec2 size = Fitted().size;
  return Rect::FromSize(rect.min + (rect.Size() - size) * _config.alignment, size);
}

int Label::LineCount() const { return static_cast<int>(Fitted().lineStarts.size()); }

float Label::PreferredWidth() const {
  if (!_content->unwrappedEms) _content->unwrappedEms = _content->Shape(_config).Size().x;
  return *_content->unwrappedEms * FullSize();
}

float Label::PreferredHeight() const {
  const Fit& fit = Fitted();
  if (fit.fontSize == FullSize()) return fit.size.y;
  if (!fit.preferredHeight) {
    TextBlock block = _content->Shape(_config);
    if (_config.wrap) block.Wrap(fit.room.x / FullSize(), TextBlock::LongWords::Break);
    _content->fit->preferredHeight = block.Size().y * FullSize();
  }
  return *fit.preferredHeight;
}

Rect Label::Extent() const {
  // An em covers the swashes, slants and stacked accents that overhang the lines.
  return RenderedRect().Grown(FontSize() * (1 + _config.outline.width));
}

void Label::BuildMesh(Mesh& mesh) {
  if (!PictureServes(PixelsPerUnit())) TakePicture();
  if (!_picture->coverage) return;
  mesh.texture = _picture->coverage;
  mesh.secondTexture = _picture->ownColors;
  mesh.AddQuad(
      Rect::FromSize(RenderedRect().min + _picture->area.min * FontSize(), _picture->area.Size() * FontSize()));
}

bool Label::NeedsRebuildAt(float, float pixelsPerUnit) const { return !PictureServes(pixelsPerUnit); }

float Label::FullSize() const {
  return std::max(_config.autoSize ? _config.autoSize->max : _config.size, kLeastFontSize);
}

const Label::Fit& Label::Fitted() const {
  const glm::vec2 room = GetNode().Size();
  if (_content->fit && _content->fit->room == room) return *_content->fit;

  if (!_content->block) _content->block = _content->Shape(_config);
  TextBlock& block = *_content->block;
  float fontSize = FullSize();
  const float minSize = _config.autoSize ? std::clamp(_config.autoSize->min, kLeastFontSize, fontSize) : fontSize;
  if (!_config.wrap) {
    block.Unwrap();
    fontSize = std::clamp(block.FittingSize(room), minSize, fontSize);
  } else if (minSize < fontSize) {
    fontSize = block.WrapToFit(room, minSize, fontSize);
  } else {
    block.Wrap(room.x / fontSize, TextBlock::LongWords::Break);
  }
  return _content->fit.emplace(Fit{room, fontSize, block.Size() * fontSize, block.LineStarts()});
}

bool Label::PictureServes(float pixelsPerUnit) const {
  if (!_picture || _picture->lineStarts != Fitted().lineStarts) return false;
  const float stretch = pixelsPerUnit * FontSize() / _picture->pixelsPerEm;
  const bool isBestThereIs = _picture->pixelsPerEm == PictureScaleFor(pixelsPerUnit) * FontSize();
  return isBestThereIs || (stretch >= kMostShrunk && (stretch <= kMostStretched || _picture->isReduced));
}

void Label::TakePicture() {
  float pixelsPerEm = PictureScaleFor(PixelsPerUnit()) * FontSize();
  // A text that has outgrown its picture is likely to grow on, so it gets a whole rung more.
  if (_picture && pixelsPerEm > _picture->pixelsPerEm) {
    pixelsPerEm = std::max(pixelsPerEm, _picture->pixelsPerEm * std::numbers::sqrt2_v<float>);
  }
  _picture = std::make_unique<Picture>(Picture{pixelsPerEm, Fitted().lineStarts});
  auto raster = TextRaster::Of(*_content->block, {pixelsPerEm, _config.outline.width, _config.outline.color});
  if (!raster) return;
  _picture->isReduced = raster->isReduced;
  _picture->area = raster->area;
  _picture->coverage = Texture::Create(std::move(raster->coverage));
  if (raster->ownColors) _picture->ownColors = Texture::Create(std::move(*raster->ownColors));
}

void Label::TextChanged() {
  _content = std::make_unique<Content>();
  _content->text = _config.richText ? RichText::Parse(_config.text) : RichText::Plain(_config.text);
  LookChanged();
}

void Label::LookChanged() {
  _picture.reset();
  SetMeshDirty();
}

}  // namespace coloring
