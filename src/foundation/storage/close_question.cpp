/*
 * Gathers what is not written and picks the terms of the question from it. Merge keeps the gravest
 * reason while drawings and creator lines are added, in any order; the title then follows from
 * what was added, the description from that reason.
 */
#include "foundation/storage/close_question.h"

namespace coloring {
namespace {

// From what staying can mend to what it cannot.
int Severity(WriteFailure failure) {
  switch (failure) {
    case WriteFailure::NoRoom:
      return 0;
    case WriteFailure::NotAllowed:
      return 1;
    case WriteFailure::DiskError:
      return 2;
    case WriteFailure::Unmade:
      return 3;
  }
  // A value that no case names ranks with Unmade, and DescriptionTerm words it the same way.
  return 3;
}

std::string_view TitleTerm(const UnwrittenWork& work) {
  // No drawings is taken to mean creator lines alone, so the work must not be empty.
  if (work.drawings == 0) return "Popup_title_close_unwritten_mandala";
  if (!work.creatorLines)
    return work.drawings == 1 ? "Popup_title_close_unwritten" : "Popup_title_close_unwritten_drawings";
  return work.drawings == 1 ? "Popup_title_close_unwritten_drawing_and_mandala"
                            : "Popup_title_close_unwritten_drawings_and_mandala";
}

std::string_view DescriptionTerm(WriteFailure why) {
  switch (why) {
    case WriteFailure::NoRoom:
      return "Popup_description_close_no_room";
    case WriteFailure::NotAllowed:
      return "Popup_description_close_not_allowed";
    case WriteFailure::DiskError:
      return "Popup_description_close_disk_error";
    case WriteFailure::Unmade:
      break;
  }
  return "Popup_description_close_unmade";
}

}  // namespace

void UnwrittenWork::AddDrawing(WriteFailure failure) {
  // Comes before the count, because Merge takes the first failure as it is while the work is still
  // empty.
  Merge(failure);
  ++drawings;
}

void UnwrittenWork::AddCreatorLines(WriteFailure failure) {
  Merge(failure);
  creatorLines = true;
}

void UnwrittenWork::Merge(WriteFailure failure) {
  // DiskError followed by NoRoom stays DiskError; NotAllowed followed by Unmade becomes Unmade.
  if (IsEmpty() || Severity(failure) > Severity(why)) why = failure;
}

CloseQuestion CloseQuestionFor(const UnwrittenWork& work) { return {TitleTerm(work), DescriptionTerm(work.why)}; }

}  // namespace coloring
