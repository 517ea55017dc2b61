#pragma once

#include <QString>
#include <QStringList>

#include "bridge/SelectableState.h"
#include "engine/widgets/Dropdown.h"

namespace tabiji::app {

// A Dropdown for QML: the option texts, the chosen index (-1 while there are
// none) and pick(index) for the player's choice.
class DropdownState : public tabiji::app::SelectableState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged FINAL)
  Q_PROPERTY(int value READ Value NOTIFY valueChanged FINAL)
  Q_PROPERTY(QString captionText READ CaptionText NOTIFY captionTextChanged FINAL)

 public:
  DropdownState(SceneBridge& bridge, engine::Dropdown& dropdown, QObject* parent)
      : SelectableState(bridge, dropdown, parent) {}

  QStringList Options() const;
  int Value() const;
  QString CaptionText() const;

  Q_INVOKABLE void pick(int index);

 signals:
  void optionsChanged();
  void valueChanged();
  void captionTextChanged();
};

}  // namespace tabiji::app
