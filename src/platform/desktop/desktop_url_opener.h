// Opens links in the user's browser.
#pragma once

#include <string>

#include "platform/url_opener.h"

namespace coloring {

class DesktopUrlOpener : public UrlOpener {
 public:
  // A desktop has no store app, so a store link leads to the store's web address, with the package id appended.
  explicit DesktopUrlOpener(std::string storeUrl) : _storeUrl(std::move(storeUrl)) {}

  std::string WebAddress(std::string_view url) const;
  void Open(std::string_view url) override;

 private:
  std::string _storeUrl;
};

}  // namespace coloring
