// Deals items of any width to the rows of a list that scrolls sideways. Dividers cut the list into segments, and in
// each the gaps are widened until the rows end flush. It sits on the scroll view's node.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace coloring {

class VelkorsScrollRectGridFitter : public Component {
 public:
  struct Config {
    int NumberOfRows = 1;
    float OneRowLessWhenScreenDiagonalInchSmallerThan = 0;
    Handle<Node> ContentContainer;
    Insets BorderPadding;  // The left one moves the items, but does not count in the content's width.
    float ItemPaddingLeftRight = 0;
    float ItemPaddingTopBottom = 0;
    std::string SegmentDividerName;
    float SegmentDividerWidth = 0;
  };

  explicit VelkorsScrollRectGridFitter(Config config) : _config(std::move(config)) {}

  // Fixes the number of rows and their height; only the first call counts.
  void Init();

  // The item gets the row's height and keeps the aspect of `size`. The first goes to the bottom row.
  void AddItem(Node& item, glm::vec2 size);

  // False for any name but the divider's.
  bool AddSegmentDivider(std::string_view dividerName);

  // After the last item.
  void UpdateScrollRect();

  void SetActive(bool activated) { GetNode().SetActive(activated); }

 private:
  struct ContentSegment {
    std::vector<Handle<Node>> items;  // Dealt to the rows in turn.
    float SegmentWidth = 0;
    bool IsDirty = true;
  };

  void OnCreate() override { Init(); }
  void SegmentContentPositionUpdate(std::size_t index);
  float WidthOfFirst(std::size_t segments) const;

  Config _config;
  std::vector<ContentSegment> _contentSegments;  // Empty until Init.
  float _contentItemHeight = 0;
};

}  // namespace coloring
