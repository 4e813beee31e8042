/*
 * Shared helpers for sprites, textures and scene nodes, and a converter from ten-character escapes
 * to UTF-8. The converter walks the text from the front: LeadingEscape decides whether an escape
 * starts there and AppendUtf8 writes its character. Otherwise one byte is copied and the walk
 * moves on by one.
 */
#include "foundation/helpers/velkor_tools_general.h"

#include <charconv>
#include <optional>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"

namespace coloring {
namespace {

constexpr std::size_t kEscapeLength = 10;

// The character named by the escape that the text starts with.
std::optional<std::uint32_t> LeadingEscape(std::string_view text) {
  if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
  const std::string_view digits = text.substr(2, kEscapeLength - 2);
  // from_chars would also accept lower-case digits and would stop quietly at a bad one, so the
  // digits are checked first. Eight of them always fit in 32 bits.
  if (digits.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) return std::nullopt;
  std::uint32_t code = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code > 0x10FFFF || isSurrogate) return std::nullopt;
  return code;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
  constexpr std::array<std::uint32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
  // The number of continuation bytes. For 0x20AC it is 2: the lead byte is 0xE0 | 0x2 = 0xE2, and
  // the loop adds 0x82 and 0xAC.
  int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(kLeadBits[following] | code >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

}  // namespace

void VelkorToolsGeneral::DeleteSpriteFromSceneObject(Sprite& sprite) { sprite.texture.reset(); }

std::string VelkorToolsGeneral::ConvertUTFCodesInString(std::string_view text) {
  std::string converted;
  while (!text.empty()) {
    if (const std::optional<std::uint32_t> code = LeadingEscape(text)) {
      AppendUtf8(converted, *code);
      text.remove_prefix(kEscapeLength);
    } else {
      converted += text.front();
      text.remove_prefix(1);
    }
  }
  return converted;
}

void VelkorToolsGeneral::ApplyMaterialToTexture(const TexturePtr& sourceTexture, Texture& destText,
                                                const MaterialPtr& mat) {
  // Aliasing an empty pointer gives one that does not own the texture, so dropping it deletes
  // nothing.
  const TexturePtr borrowed(TexturePtr(), &destText);  // The blit is over when it returns.
  Renderer::Blit(sourceTexture, borrowed, mat);
}

void VelkorToolsGeneral::SetActivationStateOfSceneObjects(std::span<const Handle<Node>> sceneObjects,
                                                          bool activationState) {
  for (const Handle<Node>& node : sceneObjects) {
    if (node) node->SetActive(activationState);
  }
}

void VelkorToolsGeneral::SetActivationStateOfCanvasses(std::span<const Handle<Node>> canvases, bool activationState) {
  for (const Handle<Node>& canvas : canvases) {
    if (!canvas) continue;
    // Opacity and touch are separate settings of the node, so each call sets both.
    canvas->SetOpacity(activationState ? 1 : 0);
    canvas->SetIgnoresTouches(!activationState);
  }
}

}  // namespace coloring
