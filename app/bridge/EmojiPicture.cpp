#include "bridge/EmojiPicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFuture>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGImageNode>
#include <QTextLayout>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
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

// The picture as the face gives it; any thread may make it.
QImage Decode(const QString& emoji, int pixelSize) {
  auto [face, glyph] = GlyphOf(emoji, pixelSize);
  return glyph != 0 ? face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing) : QImage();
}

using Key = QPair<QString, int>;

// Pictures asked for early, being decoded on a thread of their own: one thread,
// so the emoji face is loaded once more, not once per picture. The pool finishes
// its work before the application goes, since the fonts go with it.
struct Decoding {
  QThreadPool pool;
  QHash<Key, QFuture<QImage>> pending;

  Decoding() {
    pool.setMaxThreadCount(1);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { pool.waitForDone(); });
  }
  ~Decoding() { pool.waitForDone(); }
};

Decoding& TheDecoding() {
  static Decoding decoding;
  return decoding;
}

QHash<Key, QImage>& Made() {
  static QHash<Key, QImage> made;
  return made;
}

}  // namespace

EmojiPicture::EmojiPicture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

EmojiPicture::~EmojiPicture() {
  for (QFuture<QImage>& early : TheDecoding().pending) early.waitForFinished();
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

void EmojiPicture::Prefetch(const QString& emoji, int pixelSize) {
  if (emoji.isEmpty() || pixelSize <= 0) return;
  const Key key(emoji, pixelSize);
  Decoding& decoding = TheDecoding();
  if (Made().contains(key) || decoding.pending.contains(key)) return;
  decoding.pending.insert(key, QtConcurrent::run(&decoding.pool, Decode, emoji, pixelSize));
}

QImage EmojiPicture::Picture(const QString& emoji, int pixelSize) {
  QHash<Key, QImage>& made = Made();
  const Key key(emoji, pixelSize);
  auto found = made.constFind(key);
  if (found != made.constEnd()) return *found;
  constexpr qsizetype KEPT = 512;
  if (made.size() >= KEPT) made.clear();
  QImage picture;
  if (!emoji.isEmpty() && pixelSize > 0) {
    QFuture<QImage> early = TheDecoding().pending.take(key);
    picture = early.isValid() ? early.result() : Decode(emoji, pixelSize);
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

void EmojiPicture::componentComplete() {
  QQuickItem::componentComplete();
  // Decoded while the rest of the screen is made, ready when it is first drawn.
  if (isVisible()) Prefetch(emoji_, DevicePixels(DevicePixelRatio()));
}

int EmojiPicture::DevicePixels(qreal ratio) const {
  return static_cast<int>(std::lround(pixelSize_ * ratio));
}

qreal EmojiPicture::DevicePixelRatio() const {
  return window() ? window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
}

void EmojiPicture::updatePolish() {
  pictureRatio_ = DevicePixelRatio();
  picture_ = Picture(emoji_, DevicePixels(pictureRatio_));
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
