/*
 * Matches the names in an order against a table of drawing functions and runs those that it
 * includes, each writing its own pictures below the resource folder.
 */
#include <array>

#include "common/generator.h"
#include "common/parallel.h"
#include "pictures/pictures.h"

namespace coloring::art {
namespace {

struct Subject {
  std::string_view name;
  void (*draw)(const std::filesystem::path& resourceDir);
};

constexpr auto kSubjects = std::to_array<Subject>({
    {"frames", DrawPictureFrames},
    {"emblems", DrawEmblems},
    {"hand", DrawTutorialHand},
    {"rainbow", DrawHueWheel},
    {"background", DrawIndexBackground},
    {"samples", DrawSamples},
});

void DrawPictures(const Order& order) {
  // Subjects may be drawn at the same time, so their functions must not depend on one another's
  // output.
  ParallelForEach(kSubjects, [&](const Subject& subject) {
    if (order.Includes(subject.name)) subject.draw(order.resourceDir);
  });
}

}  // namespace
}  // namespace coloring::art

int main(int argc, char** argv) { return coloring::art::RunGenerator(argc, argv, coloring::art::DrawPictures); }
