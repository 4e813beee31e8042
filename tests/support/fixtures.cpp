/*
 * Reads a sample file whole and in binary mode, so that its bytes arrive unchanged.
 */
#include "support/fixtures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace coloring {

Bytes ReadFixture(std::string_view name) {
  const std::string path = COLORING_FIXTURE_DIR "/" + std::string(name);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path);
  // An empty file gives empty Bytes, not an exception.
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace coloring
