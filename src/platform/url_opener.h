// Hands a link to the system, which shows it outside the app.
#pragma once

#include <string_view>

#include "engine/core/service.h"

namespace coloring {

class UrlOpener : public Service<UrlOpener> {
 public:
  virtual void Open(std::string_view url) = 0;
};

}  // namespace coloring
