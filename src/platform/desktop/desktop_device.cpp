/*
 * Describes the computer through figures from the system, and through fixed ones where a phone's
 * are wanted. Density depends on the screen's height alone. Memory, network and language are asked
 * for anew on each call, so nothing here has to be refreshed.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL_locale.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <memory>

#include "engine/core/application.h"
#include "platform/desktop/desktop_entry.h"

namespace coloring {
namespace {

constexpr float kScreenHeightInches = 4.8f;

// Recent enough for the app to hold nothing back.
constexpr int kSdkLevel = 30;

bool LeadsOutside(const ifaddrs& interface) {
  // An interface may come without an address, so the pointer is tested before its family is read.
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
         !(interface.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

std::string_view BuildVersion() { return COLORING_VERSION; }

// A height of 1920 gives 1920 / 4.8 = 400 pixels per inch.
float DensityOfScreen(glm::ivec2 screenSize) { return static_cast<float>(screenSize.y) / kScreenHeightInches; }

float DesktopDevice::Density() const { return DensityOfScreen(Screen::Size()); }

int DesktopDevice::SdkLevel() const { return kSdkLevel; }

int DesktopDevice::MemoryMegabytes() const {
  // The product is formed in 64 bits, as it can exceed an int: 2097152 pages of 4096 bytes become
  // 8192 megabytes.
  return static_cast<int>((std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE)) >> 20);
}

bool DesktopDevice::IsNetworkReachable() const {
  ifaddrs* interface = nullptr;
  if (getifaddrs(&interface) != 0) return false;
  // Keeps the head of the list for freeing, since the loop moves the other pointer along.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(interface, freeifaddrs);
  while (interface && !LeadsOutside(*interface)) interface = interface->ifa_next;
  return interface != nullptr;
}

std::string DesktopDevice::Language() const {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return "en";
  const std::string_view language = locale->language;
  if (language == "C" || language == "POSIX") return "en";
  // "de" with the country "AT" becomes "de-AT".
  return locale->country ? fmt::format("{}-{}", language, locale->country) : std::string(language);
}

bool DesktopDevice::IsAppInstalled(std::string_view packageId) const { return FindPictureApp(packageId).has_value(); }

}  // namespace coloring
