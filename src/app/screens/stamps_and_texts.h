// The stamp tool and the text tool, with the looks of a stamp, a text box and their selection frames.
#pragma once

namespace coloring {

struct CanvasStage;

void BuildStampAndTextTools(const CanvasStage& stage);

}  // namespace coloring
