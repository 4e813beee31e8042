#include <malloc.h>

#include "common/generator.h"
#include "common/parallel.h"
#include "common/png.h"
#include "foundation/content/page_table.h"
#include "pages/drawing/print.h"
#include "pages/emblems.h"
#include "pages/recipes.h"

namespace coloring::art {
namespace {

// Each page needs a few buffers of megabytes. Reusing them instead of handing them back halves the time.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
}

void Generate(const Order& order) {
  KeepFreedMemory();
  const std::filesystem::path pages = order.resourceDir / "ColoringPages/1024";
  if (order.names.empty()) std::filesystem::remove_all(pages);  // A renamed page must not linger.
  ParallelForEach(content::kPages, [&](const content::PageRow& page) {
    if (order.Includes(page.name))
      WriteInkPng(PrintPage(ComposePage(page.name)), kPageSize, (pages / page.name).concat(".png"));
  });
  if (order.Includes("index_mandala")) WritePng(DrawIndexMandala(), order.resourceDir / "Pictures/index_mandala.png");
  if (order.Includes("app_icon")) WritePng(DrawAppIcon(), order.resourceDir / "Pictures/app_icon.png");
}

}  // namespace

}  // namespace coloring::art

int main(int argc, char** argv) { return coloring::art::RunGenerator(argc, argv, coloring::art::Generate); }
