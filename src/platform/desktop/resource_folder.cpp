/*
 * Goes by the running program, not the working directory: /opt/app/bin/game leads to
 * /opt/app/share/coloring-book.
 */
#include "platform/desktop/resource_folder.h"

#include <filesystem>

namespace coloring {

std::string ResourceFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "coloring-book";
}

}  // namespace coloring
