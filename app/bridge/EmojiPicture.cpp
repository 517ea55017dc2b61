#include "bridge/EmojiPicture.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGImageNode>
#include <QTextLayout>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace tabiji::app {
namespace {

// The face's glyph for `emoji` and the face at that size: straight from the
// character map for one character, through the shaper for a sequence (people
// joined by U+200D, say); glyph 0 when it takes more than one picture.
std::pair<QRawFont, quint32> GlyphOf(const QString& emoji, int pixelSize) {
  QFont font("Noto Color Emoji");
  font.setPixelSize(pixelSize);
  QRawFont raw = QRawFont::fromFont(font);
  const QList<quint32> direct = raw.glyphIndexesForString(emoji);
  if (direct.size() == 1 && direct[0] != 0) return {raw, direct[0]};
  QTextLayout layout(emoji, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return {raw, 0};
  return {runs[0].rawFont(), runs[0].glyphIndexes()[0]};
}

}  // namespace

EmojiPicture::EmojiPicture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

void EmojiPicture::SetEmoji(const QString& emoji) {
  if (emoji == emoji_) return;
  emoji_ = emoji;
  emit emojiChanged();
  polish();
}

void EmojiPicture::SetPixelSize(qreal size) {
  if (size == pixelSize_) return;
  pixelSize_ = size;
  emit pixelSizeChanged();
  polish();
}

QImage EmojiPicture::Picture(const QString& emoji, int pixelSize) {
  static QHash<QPair<QString, int>, QImage> made;
  const QPair<QString, int> key(emoji, pixelSize);
  auto found = made.constFind(key);
  if (found != made.constEnd()) return *found;
  constexpr qsizetype KEPT = 512;
  if (made.size() >= KEPT) made.clear();
  QImage picture;
  if (!emoji.isEmpty() && pixelSize > 0) {
    auto [face, glyph] = GlyphOf(emoji, pixelSize);
    if (glyph != 0) picture = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    // Only the emoji face's colour pictures: a text it lacks would come back as
    // another face's grey mask.
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
      engine::Log::Warning("app", "the emoji face has no picture for \"" + emoji.toStdString() +
                                      "\"; its sprite is drawn without it");
      picture = QImage();
    }
  }
  made.insert(key, picture);
  return picture;
}

void EmojiPicture::updatePolish() {
  pictureRatio_ = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  picture_ = Picture(emoji_, static_cast<int>(std::lround(pixelSize_ * pictureRatio_)));
  pictureChanged_ = true;
  update();
}

void EmojiPicture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  update();
}

QSGNode* EmojiPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (picture_.isNull()) {
    delete old;
    return nullptr;
  }
  auto* node = static_cast<QSGImageNode*>(old);
  if (node == nullptr) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    pictureChanged_ = true;
  }
  if (pictureChanged_) {
    node->setTexture(window()->createTextureFromImage(picture_));
    pictureChanged_ = false;
  }
  const QSizeF size(picture_.width() / pictureRatio_, picture_.height() / pictureRatio_);
  node->setRect(
      QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size));
  return node;
}

}  // namespace tabiji::app
