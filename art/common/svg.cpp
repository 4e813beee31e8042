/*
 * Reads SVG text from disk, has librsvg parse it into a handle that `Svg` owns, and renders that
 * on demand. Emoji names are first looked up in the package's index to find their file.
 */
#include "common/svg.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace coloring::art {
namespace {

// Takes ownership of `error`, which is freed during unwinding, after its message has been copied
// into the exception.
[[noreturn]] void Throw(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, &g_error_free);
  throw std::runtime_error(fmt::format("bad SVG: {}", error->message));
}

}  // namespace

std::filesystem::path EmojiFile(std::string_view name) {
  static const std::filesystem::path package = COLORING_EMOJI_DIR;
  // Parsed on the first call and kept for later ones; if parsing throws, the next call tries
  // again.
  static const nlohmann::json index = nlohmann::json::parse(ReadText(package / "config/index.json"));
  const auto entry = index.find(name);
  if (entry == index.end()) throw std::runtime_error(fmt::format("no emoji is named {}", name));
  return package / "assets/svg" / (entry->at("unicode").get<std::string>() + ".svg");
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return {std::istreambuf_iterator<char>(in), {}};
}

Svg Svg::FromText(std::string_view text) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) Throw(error);
  return Svg(handle);
}

void Svg::Draw(cairo_t* cr, const RsvgRectangle& box) const {
  GError* error = nullptr;
  if (!rsvg_handle_render_document(_handle.get(), cr, &box, &error)) Throw(error);
}

}  // namespace coloring::art
