// The line art that the user draws in the mandala creator, kept as PNG files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/io/write_failure.h"
#include "foundation/model/page_types.h"
#include "foundation/storage/listed_file.h"

namespace coloring {

class ThumbnailCache;

// "mandala_" and a random number that no other mandala has.
std::string getNameForCreatedMandala();

// Takes a path without extension. Null if the file was not written, of which the user is told.
PagePtr WriteCreatedMandala(const std::string& path, ThumbnailCache& thumbnails);

// The file alone: the catalogue lists it from the next start on, and makes its thumbnail then. Nothing once it is
// written, else why not, of which the user is told.
std::optional<WriteFailure> WriteCreatedMandalaFile(const std::string& path);

std::vector<ListedFile> ListCreatedMandalas();

// What writes cut short by a kill left beside the designs, which no listing shows. A design that was written whole is
// one the user chose to keep, so it takes its place, unless it is there already; only what is not whole goes.
void FinishCutShortCreatedMandalas();

}  // namespace coloring
