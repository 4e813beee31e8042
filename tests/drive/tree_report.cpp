/*
 * Lists the shown nodes as JSON with name, bounds, component types and any label text, and holds
 * the rounding of rectangles that the state report shares.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "drive/reports.h"
#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "harness/shown_nodes.h"

namespace coloring {

Json ToJson(const Rect& rect) {
  // 12.34 becomes 12.3.
  const auto rounded = [](double value) { return std::round(value * 10) / 10; };
  return {rounded(rect.min.x), rounded(rect.min.y), rounded(rect.Size().x), rounded(rect.Size().y)};
}

Json TreeReport() {
  Json nodes = Json::array();
  for (const Handle<Node>& node : ShownNodes()) {
    Json entry{{"name", node->Name()}, {"rect", ToJson(node->WorldBounds())}, {"components", Json::array()}};
    for (const auto& owned : node->Components()) {
      const Component& component = *owned;
      // Applied to a reference, typeid gives the component's actual class, not Component.
      entry["components"].push_back(TypeName(typeid(component)));
    }
    if (const Label* label = node->Get<Label>()) entry["text"] = label->Text();
    nodes.push_back(std::move(entry));
  }
  return {{"nodes", std::move(nodes)}};
}

}  // namespace coloring
