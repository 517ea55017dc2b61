/*
 * Describes an engine image to QML from two sources: its tint, fill and raycast flag come from the
 * widget itself, while the emoji, label and sprite colours come from the sprite map's entry, which
 * Entry() looks up anew on each call. Without an image or an entry the getters fall back to
 * neutral values.
 */
#include "bridge/ImageState.h"

#include "bridge/Convert.h"
#include "bridge/SceneBridge.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {

// Null for no image or an empty sprite; Find()'s result is passed on as it is, so callers test it
// before use.
const tabiji::SpriteEntry* ImageState::Entry() const {
  auto* image = As<engine::Image>();
  if (image == nullptr || image->GetSprite().Empty()) return nullptr;
  return Bridge().Sprites().Find(image->GetSprite());
}

QString ImageState::SpriteId() const {
  auto* image = As<engine::Image>();
  return image ? ToQString(tabiji::SpriteMap::SpriteId(image->GetSprite())) : QString();
}

QString ImageState::Emoji() const {
  auto* e = Entry();
  if (e == nullptr) return QString();
  // Drawn in the emoji face, which has only colour pictures: without the emoji
  // presentation selector, which that face lacks, no other face is loaded to
  // look for it.
  QString emoji = ToQString(e->emoji);
  // For example, U+2764 U+FE0F becomes U+2764 alone.
  emoji.remove(QChar(0xFE0F));
  return emoji;
}

// White may be the entry's own colour or the fallback; HasSpriteColor() tells the two apart.
QColor ImageState::SpriteColor() const {
  auto* e = Entry();
  return e && e->color ? ToQColor(*e->color) : QColor(Qt::white);
}

bool ImageState::HasSpriteColor() const {
  auto* e = Entry();
  return e && e->color;
}

QColor ImageState::SpriteBackground() const {
  auto* e = Entry();
  return e && e->background ? ToQColor(*e->background) : QColor(Qt::transparent);
}

bool ImageState::HasSpriteBackground() const {
  auto* e = Entry();
  return e && e->background;
}

QString ImageState::SpriteLabel() const {
  auto* e = Entry();
  return e ? ToQString(e->label) : QString();
}

QColor ImageState::Color() const {
  auto* image = As<engine::Image>();
  return image ? ToQColor(image->GetColor()) : QColor(Qt::white);
}

qreal ImageState::FillAmount() const {
  auto* image = As<engine::Image>();
  return image ? image->FillAmount() : 1.0;
}

// The cast carries the number over unchanged, so the values of this enum must stay equal to the
// engine's.
ImageState::FillMethod ImageState::GetFillMethod() const {
  auto* image = As<engine::Image>();
  return image ? static_cast<FillMethod>(image->GetFillMethod()) : Horizontal;
}

bool ImageState::RaycastTarget() const {
  auto* image = As<engine::Image>();
  return image == nullptr || image->RaycastTarget();
}

}  // namespace tabiji::app
