#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Vertical stacks children top to bottom, Horizontal left to right, Grid in rows
// of fixed-size cells.
enum class LayoutKind { Vertical = 0, Horizontal = 1, Grid = 2 };

// Space kept free inside a layout's edges.
struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  friend bool operator==(const LayoutPadding&, const LayoutPadding&) = default;
};

// A container that arranges its children automatically, in sibling order,
// skipping inactive children and those whose LayoutElement ignores layout. This
// is the layout's description only; the front end does the arranging. Spacing is
// the gap between neighbours (x across, y down); a grid uses its cell size and,
// when the column count is above 0, exactly that many columns.
class LayoutGroup : public Widget {
 public:
  LayoutKind Kind() const { return kind_; }
  void SetKind(LayoutKind kind) { Assign(kind_, kind); }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Assign(spacing_, spacing); }
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Assign(cellSize_, size); }
  // Grid columns; 0 fits as many as the width allows. Negative counts read as 0.
  int32_t ColumnCount() const { return columnCount_; }
  void SetColumnCount(int32_t count) { Assign(columnCount_, count < 0 ? 0 : count); }
  const LayoutPadding& Padding() const { return padding_; }
  void SetPadding(LayoutPadding padding) { Assign(padding_, padding); }
  Alignment ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(Alignment alignment) { Assign(childAlignment_, alignment); }

 private:
  LayoutKind kind_ = LayoutKind::Vertical;
  Vec2 spacing_{};
  Vec2 cellSize_{100.0f, 100.0f};
  int32_t columnCount_ = 0;
  LayoutPadding padding_;
  Alignment childAlignment_ = Alignment::TopLeft;
};

}  // namespace engine
