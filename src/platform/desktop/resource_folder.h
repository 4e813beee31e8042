// Where the files that come with the app are: beside the program's own folder, in a build tree as when installed.
#pragma once

#include <string>

namespace coloring {

std::string ResourceFolder();

}  // namespace coloring
