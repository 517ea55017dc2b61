#pragma once

// Conversions between the engine's value types and Qt's, for the widget states.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <string>

#include "engine/Math.h"
#include "engine/widgets/Alignment.h"

namespace tabiji::app {

inline QColor ToQColor(const engine::Color& c) {
  return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}
inline QPointF ToQPoint(const engine::Vec2& v) {
  return {v.x, v.y};
}
inline QPointF ToQPoint(const engine::Vec3& v) {
  return {v.x, v.y};
}
inline QSizeF ToQSize(const engine::Vec2& v) {
  return {v.x, v.y};
}
inline QString ToQString(const std::string& s) {
  return QString::fromStdString(s);
}

// Qt's alignment flags for the horizontal and vertical halves of an alignment.
inline int HorizontalFlags(engine::Alignment a) {
  switch (static_cast<int>(a) % 3) {
    case 0:
      return Qt::AlignLeft;
    case 1:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignRight;
  }
}
inline int VerticalFlags(engine::Alignment a) {
  switch (static_cast<int>(a) / 3) {
    case 0:
      return Qt::AlignTop;
    case 1:
      return Qt::AlignVCenter;
    default:
      return Qt::AlignBottom;
  }
}

}  // namespace tabiji::app
