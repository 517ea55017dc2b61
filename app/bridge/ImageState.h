#pragma once

#include <QColor>
#include <QString>

#include "bridge/WidgetState.h"
#include "engine/widgets/Image.h"

namespace tabiji {
struct SpriteEntry;
}

namespace tabiji::app {

// An Image for QML: its sprite reference resolved through the sprite map (the
// emoji, as the emoji face draws it, and colours of its tile), its tint colour and fill.
// `hasSprite` is false for an image without a sprite or one the map does not know; the view then
// draws a plain rectangle in the tint colour.
class ImageState : public tabiji::app::WidgetState {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Widget states come from SceneObject")
  Q_PROPERTY(QString spriteId READ SpriteId NOTIFY spriteIdChanged FINAL)
  Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY hasSpriteChanged FINAL)
  Q_PROPERTY(QString emoji READ Emoji NOTIFY emojiChanged FINAL)
  Q_PROPERTY(QColor spriteColor READ SpriteColor NOTIFY spriteColorChanged FINAL)
  Q_PROPERTY(bool hasSpriteColor READ HasSpriteColor NOTIFY hasSpriteColorChanged FINAL)
  Q_PROPERTY(QColor spriteBackground READ SpriteBackground NOTIFY spriteBackgroundChanged FINAL)
  Q_PROPERTY(
      bool hasSpriteBackground READ HasSpriteBackground NOTIFY hasSpriteBackgroundChanged FINAL)
  Q_PROPERTY(QString spriteLabel READ SpriteLabel NOTIFY spriteLabelChanged FINAL)
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged FINAL)
  Q_PROPERTY(qreal fillAmount READ FillAmount NOTIFY fillAmountChanged FINAL)
  Q_PROPERTY(FillMethod fillMethod READ GetFillMethod NOTIFY fillMethodChanged FINAL)
  Q_PROPERTY(bool raycastTarget READ RaycastTarget NOTIFY raycastTargetChanged FINAL)

 public:
  // Same values as engine::FillMethod.
  enum FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };
  Q_ENUM(FillMethod)

  ImageState(SceneBridge& bridge, engine::Image& image, QObject* parent)
      : WidgetState(bridge, image, parent) {}

  QString SpriteId() const;
  bool HasSprite() const { return Entry() != nullptr; }
  QString Emoji() const;
  QColor SpriteColor() const;
  bool HasSpriteColor() const;
  QColor SpriteBackground() const;
  bool HasSpriteBackground() const;
  QString SpriteLabel() const;
  QColor Color() const;
  qreal FillAmount() const;
  FillMethod GetFillMethod() const;
  bool RaycastTarget() const;

 private:
  const tabiji::SpriteEntry* Entry() const;

 signals:
  void spriteIdChanged();
  void hasSpriteChanged();
  void emojiChanged();
  void spriteColorChanged();
  void hasSpriteColorChanged();
  void spriteBackgroundChanged();
  void hasSpriteBackgroundChanged();
  void spriteLabelChanged();
  void colorChanged();
  void fillAmountChanged();
  void fillMethodChanged();
  void raycastTargetChanged();
};

}  // namespace tabiji::app
