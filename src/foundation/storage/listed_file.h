// One line of a listing of the user's files.
#pragma once

#include <string>

#include "foundation/helpers/date_time.h"

namespace coloring {

struct ListedFile {
  std::string path;  // From the data folder, with its extension.
  DateTime lastWriteTime;
};

}  // namespace coloring
