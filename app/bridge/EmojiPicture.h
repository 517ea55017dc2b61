#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>

namespace tabiji::app {

// An emoji drawn as a picture, centred in the item at `pixelSize`: the emoji
// face's colour bitmap for it, made once per emoji and size for the whole program.
// A Text would decode the face's picture five times over (twice to lay it out,
// three times to draw it); this decodes it once, when the item is first drawn.
class EmojiPicture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString emoji READ Emoji WRITE SetEmoji NOTIFY emojiChanged FINAL)
  Q_PROPERTY(qreal pixelSize READ PixelSize WRITE SetPixelSize NOTIFY pixelSizeChanged FINAL)

 public:
  explicit EmojiPicture(QQuickItem* parent = nullptr);
  // Waits for the decoding still under way: an item goes before the application
  // does, and the decoding thread must not use the faces after them.
  ~EmojiPicture() override;

  QString Emoji() const { return emoji_; }
  void SetEmoji(const QString& emoji);
  qreal PixelSize() const { return pixelSize_; }
  void SetPixelSize(qreal size);

  // The picture of `emoji` at `pixelSize` device pixels (null for an empty text or
  // one the face cannot draw as one picture), kept for the next asker (up to a few
  // hundred: a window resized through many sizes does not keep them all).
  // Waits for the picture if Prefetch() asked for it.
  static QImage Picture(const QString& emoji, int pixelSize);
  // Starts decoding the picture on another thread, for a Picture() soon after.
  static void Prefetch(const QString& emoji, int pixelSize);

 signals:
  void emojiChanged();
  void pixelSizeChanged();

 protected:
  // The picture is made here, on the thread the item lives on; the scene graph's
  // side only hands it on.
  void componentComplete() override;
  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  qreal DevicePixelRatio() const;
  // The picture's size in device pixels at `ratio`.
  int DevicePixels(qreal ratio) const;

  QString emoji_;
  qreal pixelSize_ = 0;
  QImage picture_;
  qreal pictureRatio_ = 1;
  bool pictureChanged_ = true;
};

}  // namespace tabiji::app
