/*
 * Turns a store link into a web address, passes other links on unchanged, and lets SDL open the
 * result.
 */
#include "platform/desktop/desktop_url_opener.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"

namespace coloring {

// A store link ending in "a.b" gives the store URL directly followed by "a.b".
std::string DesktopUrlOpener::WebAddress(std::string_view url) const {
  constexpr std::string_view kStoreLink = "market://details?id=";
  return url.starts_with(kStoreLink) ? _storeUrl + std::string(url.substr(kStoreLink.size())) : std::string(url);
}

void DesktopUrlOpener::Open(std::string_view url) {
  if (SDL_OpenURL(WebAddress(url).c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace coloring
