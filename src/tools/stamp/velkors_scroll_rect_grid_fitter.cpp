/*
 * Sizes items to a common row height, collects them in segments and sets their positions one
 * segment at a time. Init works out the row height that AddItem needs. A divider lays out the
 * segment before it and opens the next, and UpdateScrollRect lays out the last one and sets the
 * content's width. Segments have to be laid out from left to right, since each starts after the
 * widths of those before it.
 */
#include "tools/stamp/velkors_scroll_rect_grid_fitter.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/settings/app_settings.h"

namespace coloring {
namespace {

struct Row {
  std::vector<Node*> items;
  // The sum of the item widths, without gaps.
  float ContentWidth = 0;

  // This is -1 for an empty row, so callers have to test for more than 0 before dividing.
  float Gaps() const { return static_cast<float>(items.size()) - 1; }
};

}  // namespace

void VelkorsScrollRectGridFitter::Init() {
  // A first segment also marks that Init has run, so the row count is not lowered a second time.
  if (!_contentSegments.empty()) return;
  _contentSegments.emplace_back();

  const bool isSmall = VelkorsDeviceInfo::Diagonal() < _config.OneRowLessWhenScreenDiagonalInchSmallerThan;
  // At least one row stays, because the height below is divided by the count.
  _config.NumberOfRows = std::max(1, _config.NumberOfRows - (isSmall ? 1 : 0));
  if (!GetNode().Get<ScrollView>()) {
    Log::Error("{} does not contains a scrollrect component! Add a scrollrect component.", GetNode().Name());
  }

  const glm::vec2 size = GetNode().Size();
  const auto rows = static_cast<float>(_config.NumberOfRows);
  const float room = size.y - _config.BorderPadding.bottom - _config.BorderPadding.top;
  // For example, a height of 340 with borders of 10 and 10 and three rows 10 apart leaves (320 -
  // 20) / 3 = 100 for each row.
  _contentItemHeight = (room - _config.ItemPaddingTopBottom * (rows - 1)) / rows;
  if (!AppSettings::IsRunningAsBeta()) return;
  Log::Info("VelkorsGrid stamp Rows: {}", _config.NumberOfRows);
  Log::Info("VelkorsGrid stamp ScrollRect size: ({}, {})", size.x, size.y);
  Log::Info("VelkorsGrid stamp ContentItem Height: {}", _contentItemHeight);
}

void VelkorsScrollRectGridFitter::AddItem(Node& item, glm::vec2 size) {
  Init();
  if (item.Parent() != _config.ContentContainer.Get()) item.SetParent(*_config.ContentContainer);
  // The width follows from the aspect: an item of 300 by 200 in rows 100 high becomes 150 wide.
  item.SetPlacement({.anchorMin = anchor::kBottomLeft,
                     .anchorMax = anchor::kBottomLeft,
                     .pivot = anchor::kBottomLeft,
                     .sizeDelta = {size.x / size.y * _contentItemHeight, _contentItemHeight}});
  _contentSegments.back().items.emplace_back(item);
  _contentSegments.back().IsDirty = true;
}

bool VelkorsScrollRectGridFitter::AddSegmentDivider(std::string_view dividerName) {
  if (dividerName != _config.SegmentDividerName) return false;
  Init();
  // Has to happen before the next segment opens, whose left edge depends on this one's width.
  SegmentContentPositionUpdate(_contentSegments.size() - 1);
  _contentSegments.emplace_back();
  return true;
}

void VelkorsScrollRectGridFitter::UpdateScrollRect() {
  // A divider lays out the segment before it, so only the last can be dirty.
  if (_contentSegments.empty() || !_contentSegments.back().IsDirty) return;
  SegmentContentPositionUpdate(_contentSegments.size() - 1);
  // WidthOfFirst counts a divider after every segment, so the last one is taken off. Segments of
  // 500 and 300 with a divider of 40 and a right border of 10 give 540 + 340 - 40 + 10 = 850.
  const float width = WidthOfFirst(_contentSegments.size()) - _config.SegmentDividerWidth + _config.BorderPadding.right;
  _config.ContentContainer->SetSize({width, _config.ContentContainer->Size().y});
}

float VelkorsScrollRectGridFitter::WidthOfFirst(std::size_t segments) const {
  float width = 0;
  for (const ContentSegment& segment : std::span(_contentSegments).first(segments)) {
    width += segment.SegmentWidth + _config.SegmentDividerWidth;
  }
  return width;
}

void VelkorsScrollRectGridFitter::SegmentContentPositionUpdate(std::size_t index) {
  ContentSegment& segment = _contentSegments[index];
  std::vector<Row> rows(_config.NumberOfRows);
  float widest = 0;
  for (std::size_t i = 0; i < segment.items.size(); ++i) {
    Row& row = rows[i % rows.size()];
    row.items.push_back(segment.items[i].Get());
    row.ContentWidth += segment.items[i]->Size().x;
    // The widest row at the least gap sets the target for all rows.
    widest = std::max(widest, row.ContentWidth + _config.ItemPaddingLeftRight * row.Gaps());
  }

  glm::vec2 corner{_config.BorderPadding.left + WidthOfFirst(index), _config.BorderPadding.bottom};
  for (const Row& row : rows) {
    // Rows with item widths of 200 and 250, two items each and a least gap of 10, have a target of
    // 260, so their gaps become 60 and 10. A row with a single item has no gap to widen.
    const float gap = row.Gaps() > 0 ? (widest - row.ContentWidth) / row.Gaps() : 0;
    float x = 0;
    for (Node* item : row.items) {
      item->SetAnchoredPosition(corner + glm::vec2(x, 0));
      x += item->Size().x + gap;
    }
    if (&row == &rows.front()) segment.SegmentWidth = x;
    // Items are anchored at the bottom left, so later rows lie higher.
    corner.y += _contentItemHeight + _config.ItemPaddingTopBottom;
  }
  segment.IsDirty = false;
}

}  // namespace coloring
