// What would leave the app, recorded instead: one double for each service that reaches outside.
#pragma once

#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace coloring {

class RecordedLinks : public UrlOpener {
 public:
  std::vector<std::string> opened;

  void Open(std::string_view url) override { opened.emplace_back(url); }
};

struct Outbox {
  RecordedLinks links;

  // In place of whatever was connected.
  void Connect() { UrlOpener::Connect(links); }
};

}  // namespace coloring
