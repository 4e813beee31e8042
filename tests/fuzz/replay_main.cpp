// Runs a fuzz target without libFuzzer: on each seed of a folder as it is, cut short, and with one byte changed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "fuzz.h"

namespace {

using coloring::Bytes;

void Replay(const Bytes& seed) {
  constexpr std::size_t kMostPlaces = 1000;
  LLVMFuzzerTestOneInput(seed.data(), seed.size());
  for (std::size_t at = 0; at < seed.size(); at += seed.size() / kMostPlaces + 1) {
    const Bytes cut(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(at));
    LLVMFuzzerTestOneInput(cut.data(), cut.size());
    for (const std::uint8_t flipped : {0x01, 0x7F, 0xFF}) {
      Bytes changed = seed;
      changed[at] ^= flipped;
      LLVMFuzzerTestOneInput(changed.data(), changed.size());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::filesystem::is_empty(argv[1])) {
    std::cerr << "Usage: " << argv[0] << " FOLDER_OF_SEEDS\n";
    return EXIT_FAILURE;
  }
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::cerr << entry.path().filename().string() << '\n';
    std::ifstream file(entry.path(), std::ios::binary);
    Replay({std::istreambuf_iterator<char>(file), {}});
  }
}
