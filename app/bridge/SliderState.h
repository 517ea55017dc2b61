#pragma once

#include "bridge/SelectableState.h"
#include "engine/widgets/Slider.h"

namespace tabiji::app {

// A Slider for QML: value and range; drag(value) while the handle moves and
// release() when it is let go. The slider clamps and rounds, so the view shows
// the value it reports back rather than the raw pointer position.
class SliderState : public tabiji::app::SelectableState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(qreal value READ Value NOTIFY valueChanged FINAL)
  Q_PROPERTY(qreal minValue READ MinValue NOTIFY minValueChanged FINAL)
  Q_PROPERTY(qreal maxValue READ MaxValue NOTIFY maxValueChanged FINAL)
  Q_PROPERTY(bool wholeNumbers READ WholeNumbers NOTIFY wholeNumbersChanged FINAL)

 public:
  SliderState(SceneBridge& bridge, engine::Slider& slider, QObject* parent)
      : SelectableState(bridge, slider, parent) {}

  qreal Value() const;
  qreal MinValue() const;
  qreal MaxValue() const;
  bool WholeNumbers() const;

  Q_INVOKABLE void drag(qreal value);
  Q_INVOKABLE void release();

 signals:
  void valueChanged();
  void minValueChanged();
  void maxValueChanged();
  void wholeNumbersChanged();
};

}  // namespace tabiji::app
