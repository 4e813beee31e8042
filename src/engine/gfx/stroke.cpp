// Each segment is drawn as a cell: a box around it, in which the shader works out the distance to the segment. That
// alone gives round joins. The boxes are then cut so that neighbours meet instead of overlapping.
#include "engine/gfx/stroke.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/polyline.h"

namespace coloring {
namespace {

// Room beside the line, for the half-covered pixels.
constexpr float kFringe = 1;
constexpr float kTolerance = 0.05f;

constexpr float kWeldStepsPerWidth = 6;
constexpr float kShortestWeldStep = 3;
constexpr float kLeastWeldWidths = 5;
constexpr float kMostWeldWidths = 10;

struct Segment {
  glm::vec2 center;
  glm::vec2 direction;
  float halfLength = 0;
  float start = 0;  // The length of the line before it.

  glm::vec2 Normal() const { return {-direction.y, direction.x}; }
  glm::vec2 At(float along, float across = 0) const { return center + direction * along + Normal() * across; }
  glm::vec2 From() const { return At(-halfLength); }
  glm::vec2 To() const { return At(halfLength); }
  glm::vec2 ToLocal(glm::vec2 p) const { return {glm::dot(p - center, direction), glm::dot(p - center, Normal())}; }
};

// The half of the plane that `inward` points into.
struct Side {
  glm::vec2 point;
  glm::vec2 inward;

  float Depth(glm::vec2 p) const { return glm::dot(p - point, inward); }
};

Side NearerTo(glm::vec2 own, glm::vec2 other) { return {(own + other) * 0.5f, own - other}; }

// A convex polygon.
class Cell {
 public:
  void Reset(const Segment& segment, float back, float ahead, float reach) {
    _corners = {segment.At(back, -reach), segment.At(ahead, -reach), segment.At(ahead, reach), segment.At(back, reach)};
  }

  void Keep(const Side& side) {
    if (std::ranges::all_of(_corners, [&](glm::vec2 corner) { return side.Depth(corner) >= 0; })) return;
    _next.clear();
    for (std::size_t i = 0; i < _corners.size(); ++i) {
      const glm::vec2 a = _corners[i], b = _corners[(i + 1) % _corners.size()];
      const float depthA = side.Depth(a), depthB = side.Depth(b);
      if (depthA >= 0) _next.push_back(a);
      if (depthA * depthB < 0) _next.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
    }
    _corners.swap(_next);
  }

  std::span<const glm::vec2> Corners() const { return _corners; }

 private:
  std::vector<glm::vec2> _corners, _next;
};

float Aspect(const TexturePtr& texture) {
  return texture ? static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()) : 1;
}

class Tessellator {
 public:
  Tessellator(std::span<const glm::vec2> points, const StrokeStyle& style)
      : _style(style),
        _halfWidth(style.width / 2),
        _reach(_halfWidth + kFringe),
        _repeatLength(style.width * Aspect(style.texture)) {
    std::vector<glm::vec2> path = Simplified(points, kTolerance);
    if (style.joins == Joins::Weld) {
      const float step = std::max(style.width / kWeldStepsPerWidth, kShortestWeldStep);
      const float distance =
          std::clamp(style.maxWeldDistance, kLeastWeldWidths * style.width, kMostWeldWidths * style.width);
      path = EvenlySpaced(path, step);
      _weldedNeighbours = static_cast<std::size_t>(std::ceil(distance / step));
    }
    if (!path.empty()) MakeSegments(path);
  }

  Mesh Run() && {
    _mesh.shading = Shading::Line;
    _mesh.texture = _style.texture;
    _mesh.secondTexture = _style.hasCaps ? _style.capTexture : nullptr;
    for (std::size_t i = 0; i < _segments.size(); ++i) {
      if (!IsCap(i)) {
        AddBody(i);
      } else if (_style.hasCaps && !(i == 0 ? _style.startSeam : _style.endSeam)) {
        AddCap(i);
      }
    }
    return std::move(_mesh);
  }

  float Length() const { return _segments.empty() ? 0 : _segments.back().start; }

 private:
  // Straight on; or at a seam the segment's mirror image, which makes the seam their joint.
  static glm::vec2 Beyond(const Segment& end, std::optional<glm::vec2> seam) {
    return seam ? -glm::reflect(end.direction, *seam) : end.direction;
  }

  // With one more segment at either end, which continues the line and stands for the cap.
  void MakeSegments(std::span<const glm::vec2> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
      const float step = glm::distance(path[i - 1], path[i]);
      if (step == 0) continue;
      _segments.push_back({(path[i - 1] + path[i]) * 0.5f, (path[i] - path[i - 1]) / step, step / 2, length});
      length += step;
    }
    const Segment dot{path[0], {1, 0}, 1};
    const Segment first = _segments.empty() ? dot : _segments.front(),
                  last = _segments.empty() ? dot : _segments.back();
    const glm::vec2 before = Beyond(first, _style.startSeam), after = Beyond(last, _style.endSeam);
    _segments.insert(_segments.begin(), {path.front() - before * first.halfLength, before, first.halfLength});
    _segments.push_back({path.back() + after * last.halfLength, after, last.halfLength, length});
  }

  bool IsCap(std::size_t i) const { return i == 0 || i + 1 == _segments.size(); }

  // The line that halves the turn from segment i to the next; the next one's side of it.
  Side Joint(std::size_t i) const {
    const glm::vec2 between = _segments[i].direction + _segments[i + 1].direction;
    return {_segments[i].To(), glm::length(between) > 1e-3f ? glm::normalize(between) : _segments[i].Normal()};
  }

  // Whether both segments are long enough to take over what the other gives up on the inside of the turn.
  bool CanMeetAtJoint(std::size_t i) const {
    const glm::vec2 halving = _segments[i].ToLocal(_segments[i].center + Joint(i).inward);
    return _reach * std::abs(halving.y) <= halving.x * std::min(_segments[i].halfLength, _segments[i + 1].halfLength);
  }

  void CutToNeighbours(std::size_t i) {
    if (_style.joins == Joins::Fill) {
      if (i > 0 && CanMeetAtJoint(i - 1)) _cell.Keep(Joint(i - 1));
      if (i + 1 < _segments.size() && CanMeetAtJoint(i)) _cell.Keep({Joint(i).point, -Joint(i).inward});
      return;
    }
    // Every point goes to the segment whose centre is nearest. Because the segments are equally long, that divides
    // each turn at its joint, however many of them crowd into it.
    const auto yieldTo = [&](std::size_t other) { _cell.Keep(NearerTo(_segments[i].center, _segments[other].center)); };
    for (std::size_t apart = 1; apart <= _weldedNeighbours; ++apart) {
      if (apart <= i) yieldTo(i - apart);
      if (i + apart < _segments.size()) yieldTo(i + apart);
    }
  }

  void AddBody(std::size_t i) {
    const Segment& segment = _segments[i];
    _cell.Reset(segment, -segment.halfLength - _reach, segment.halfLength + _reach, _reach);
    CutToNeighbours(i);
    const Side start = Joint(i - 1), end = Joint(i);
    AddCell([&](glm::vec2 corner) {
      // The texture is spread from joint to joint, so that it bends with the line.
      const float behind = std::max(start.Depth(corner), 0.f), ahead = std::max(-end.Depth(corner), 0.f);
      const float share = behind + ahead > 0 ? behind / (behind + ahead) : 0.5f;
      const glm::vec2 local = segment.ToLocal(corner) / _halfWidth;
      const float u = (_style.textureOffset + segment.start + 2 * segment.halfLength * share) / _repeatLength;
      return Vertex{corner, {u, local.y}, kWhite32, {local.x, segment.halfLength / _halfWidth, 0}};
    });
  }

  void AddCap(std::size_t i) {
    const bool isStart = i == 0;
    const Segment tip{isStart ? _segments[i].To() : _segments[i].From(), _segments[i].direction};
    const float length = _style.capTexture ? _style.width * Aspect(_style.capTexture) : _reach;
    _cell.Reset(tip, isStart ? -length : 0, isStart ? 0 : length, _reach);
    CutToNeighbours(i);
    AddCell([&](glm::vec2 corner) {
      const glm::vec2 local = tip.ToLocal(corner);
      if (_style.capTexture)
        return Vertex{corner, {1 - std::abs(local.x) / length, local.y / _halfWidth}, kWhite32, {0, 0, 1}};
      return Vertex{
          corner, {_segments[i].start / _repeatLength, local.y / _halfWidth}, kWhite32, {local.x / _halfWidth}};
    });
  }

  template <class MakeVertex>
  void AddCell(MakeVertex makeVertex) {
    if (_cell.Corners().size() < 3) return;
    _vertices.clear();
    for (glm::vec2 corner : _cell.Corners()) _vertices.push_back(makeVertex(corner));
    _mesh.AddPolygon(_vertices);
  }

  const StrokeStyle& _style;
  float _halfWidth, _reach, _repeatLength;
  std::size_t _weldedNeighbours = 0;
  std::vector<Segment> _segments;
  Cell _cell;
  std::vector<Vertex> _vertices;
  Mesh _mesh;
};

}  // namespace

Mesh TessellateStroke(std::span<const glm::vec2> points, const StrokeStyle& style) {
  if (!(style.width > 0)) return {};
  return Tessellator(points, style).Run();
}

float StrokeLength(std::span<const glm::vec2> points, const StrokeStyle& style) {
  return style.width > 0 ? Tessellator(points, style).Length() : 0;
}

}  // namespace coloring
