// What a close would lose while something is not written, and the question that says so before the close goes ahead.
#pragma once

#include <string_view>

#include "foundation/io/write_failure.h"

namespace coloring {

struct UnwrittenWork {
  int drawings = 0;
  bool creatorLines = false;
  // Of all that hold, the one that leaves staying the least to do: the question must not promise more than that.
  WriteFailure why = WriteFailure::NoRoom;

  bool IsEmpty() const { return drawings == 0 && !creatorLines; }
  void AddDrawing(WriteFailure failure);
  void AddCreatorLines(WriteFailure failure);

 private:
  void Merge(WriteFailure failure);
};

// Localisation terms: the title names what would be lost, the text why, and what staying can still do.
struct CloseQuestion {
  std::string_view titleTerm;
  std::string_view descriptionTerm;
};

CloseQuestion CloseQuestionFor(const UnwrittenWork& work);

}  // namespace coloring
