/*
 * Collects everything in _figure, where each addition covers those before it, so the order of the
 * calls sets the depth.
 */
#include "pages/settings/scene.h"

#include "pages/drawing/fit.h"
#include "pages/drawing/panel.h"
#include "pages/drawing/room.h"

namespace coloring::art {

Scene& Scene::Add(const Figure& figure, const Pose& pose) {
  _figure.Add(figure, pose);
  return *this;
}

Scene& Scene::Ground(const Path& outline) { return Add(Figure().Shape(outline)); }

Scene& Scene::Stand(const Figure& subject, double y) {
  return Add(StoodIn(subject, {{-335, y - 730}, {335, y}}).Emboldened());
}

Scene& Scene::Float(const Figure& subject, const Disc& place) { return Add(CenteredIn(subject, place).Emboldened()); }

Scene& Scene::Corner(const Figure& figure) { return Add(figure, {{_dice.Below(2) == 0 ? -352 : 352, -352}}); }

Scene& Scene::Flank(const Figure& left, const Figure& right, double y) {
  // Two statements, so that the left side draws from the dice before the right.
  Add(left, {{-385, y + _dice.Between(-15, 15)}});
  return Add(right, {{385, y + _dice.Between(-15, 15)}});
}

Scene& Scene::Foreground(const Trinket& trinket, double radius) {
  for (const Pose& place : PosesAlong({{-460, 0}, {460, 0}}, 3.2 * radius)) {
    const double size = radius * _dice.Between(0.88, 1.05);
    // The height uses the nominal radius, not the size thrown, so the feet only come near 452.
    Add(trinket(size, _dice), {{place.at.x, 452 - radius}});
  }
  return *this;
}

Figure Scene::Finish(const std::vector<Strewing>& sky) {
  // The picture is first avoided, then added over what was strewn. The result is a separate
  // figure, so later additions to the scene do not reach it.
  return Panel(Room(PanelOpening()).Avoid(_figure).Strew(sky, _dice).Add(_figure));
}

}  // namespace coloring::art
