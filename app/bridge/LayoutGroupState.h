/*
 * Declares the read-only properties through which QML sees a layout group. Each property pairs a
 * getter, which looks the value up in the engine, with a change signal that makes bindings read it
 * again. The object holds no copy of the settings, so a change in the engine reaches a binding
 * only when the matching signal fires.
 */
#pragma once

#include <QPointF>
#include <QSizeF>

#include "bridge/WidgetState.h"
#include "engine/widgets/LayoutGroup.h"

namespace tabiji::app {

// A LayoutGroup for QML: the kind of arrangement (column, row, grid), spacing,
// padding, grid cells and columns, and the children's alignment as Qt's flags.
// The view arranges; this only describes.
class LayoutGroupState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(Kind kind READ GetKind NOTIFY kindChanged FINAL)
  Q_PROPERTY(QPointF spacing READ Spacing NOTIFY spacingChanged FINAL)
  Q_PROPERTY(QSizeF cellSize READ CellSize NOTIFY cellSizeChanged FINAL)
  Q_PROPERTY(int columnCount READ ColumnCount NOTIFY columnCountChanged FINAL)
  Q_PROPERTY(qreal paddingLeft READ PaddingLeft NOTIFY paddingLeftChanged FINAL)
  Q_PROPERTY(qreal paddingRight READ PaddingRight NOTIFY paddingRightChanged FINAL)
  Q_PROPERTY(qreal paddingTop READ PaddingTop NOTIFY paddingTopChanged FINAL)
  Q_PROPERTY(qreal paddingBottom READ PaddingBottom NOTIFY paddingBottomChanged FINAL)
  Q_PROPERTY(
      int horizontalAlignment READ HorizontalAlignment NOTIFY horizontalAlignmentChanged FINAL)
  Q_PROPERTY(int verticalAlignment READ VerticalAlignment NOTIFY verticalAlignmentChanged FINAL)

 public:
  // Same values as engine::LayoutKind.
  enum Kind { Vertical = 0, Horizontal = 1, Grid = 2 };
  // Registers the enum with Qt's meta-object system, so QML can use its values by name.
  Q_ENUM(Kind)

  LayoutGroupState(SceneBridge& bridge, engine::LayoutGroup& layout, QObject* parent)
      : WidgetState(bridge, layout, parent) {}

  // Named GetKind because a method called Kind would clash with the enum.
  Kind GetKind() const;
  QPointF Spacing() const;
  QSizeF CellSize() const;
  int ColumnCount() const;
  qreal PaddingLeft() const;
  qreal PaddingRight() const;
  qreal PaddingTop() const;
  qreal PaddingBottom() const;
  int HorizontalAlignment() const;
  int VerticalAlignment() const;

 private:
  // Not a property itself: QML gets the four sides as separate numbers, each with its own signal.
  engine::LayoutPadding Padding() const;

 signals:
  // Each signal is the NOTIFY of one property above, so a new property needs its own signal here
  // as well as a getter.
  void kindChanged();
  void spacingChanged();
  void cellSizeChanged();
  void columnCountChanged();
  void paddingLeftChanged();
  void paddingRightChanged();
  void paddingTopChanged();
  void paddingBottomChanged();
  void horizontalAlignmentChanged();
  void verticalAlignmentChanged();
};

}  // namespace tabiji::app
