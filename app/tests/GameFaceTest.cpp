#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <set>

#include "engine/Log.h"
#include "runtime/GameFace.h"

namespace tabiji::app {
namespace {

#ifdef TABIJI_FACE_FILE
const QString FACE_FILE = TABIJI_FACE_FILE;
#else
const QString FACE_FILE;
#endif

QFont FaceFont() {
  static const QFont font = GameFace::Load(FACE_FILE);
  return font;
}

// `text` drawn in `family` alone (no fallback to another face), white on black.
QImage Drawn(const QString& family, const QString& text, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({family});
  font.setStyleName("Regular");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoFontMerging);
  QImage image(720, pixelSize * 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

TEST(GameFaceTest, TheFontPutsTheGameFaceBeforeTheSystemFaces) {
  if (FACE_FILE.isEmpty()) GTEST_SKIP() << "the build made no face (no fontTools)";
  const QFont font = FaceFont();
  EXPECT_EQ(font.families(),
            QStringList({"Tabiji Sans JP", GameFace::SYSTEM_FAMILY, GameFace::EMOJI_FAMILY}));
  EXPECT_EQ(font.pixelSize(), 14);
  EXPECT_EQ(QFontInfo(font).family(), "Tabiji Sans JP");
  EXPECT_EQ(QFontInfo(font).styleName(), "Regular");
}

TEST(GameFaceTest, WithoutAReadableFaceTheSystemFacesDraw) {
  QTemporaryDir dir;
  QFile broken(dir.filePath("broken.otf"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a font");
  broken.close();
  const QStringList system = {GameFace::SYSTEM_FAMILY, GameFace::EMOJI_FAMILY};
  struct Case {
    QString path;
    int logLines;
  };
  for (const Case& c : {Case{dir.filePath("missing.otf"), 0}, Case{broken.fileName(), 1}}) {
    engine::LogCapture log;
    const QFont font = GameFace::Load(c.path);
    EXPECT_EQ(font.families(), system) << c.path.toStdString();
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_EQ(log.Count("cannot read"), c.logLines) << c.path.toStdString();
  }
}

TEST(GameFaceTest, EveryCharacterTheShippedTextsUseIsInTheFace) {
  if (FACE_FILE.isEmpty()) GTEST_SKIP() << "the build made no face (no fontTools)";
  const QRawFont face(FACE_FILE, 14);
  const QRawFont system = QRawFont::fromFont(QFont(GameFace::SYSTEM_FAMILY));
  ASSERT_TRUE(face.isValid());
  ASSERT_TRUE(system.isValid());
  std::set<char32_t> missing;
  // The tables, the skin and the texts the scene's code writes.
  for (const QString& folder :
       {QString(TABIJI_CONTENT_DIR), QString(TABIJI_APP_QML_DIR), QString(TABIJI_CODE_DIR)}) {
    QDirIterator files(folder, {"*.tsv", "*.qml", "*.cpp"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
      QFile file(files.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      ++read;
      for (char32_t c : QString::fromUtf8(file.readAll()).toUcs4()) {
        if (system.supportsCharacter(c) && !face.supportsCharacter(c)) missing.insert(c);
      }
    }
    EXPECT_GT(read, 0) << folder.toStdString();
  }
  QString shown;
  for (char32_t c : missing) shown += QString::fromUcs4(&c, 1);
  EXPECT_TRUE(missing.empty()) << "not in the face: " << shown.toStdString();
}

TEST(GameFaceTest, TextLooksTheSameInTheFaceAsInTheSystemFace) {
  if (FACE_FILE.isEmpty()) GTEST_SKIP() << "the build made no face (no fontTools)";
  const QString face = FaceFont().families().first();
  QFont alone(face);
  alone.setStyleStrategy(QFont::NoFontMerging);
  ASSERT_EQ(QFontInfo(alone).family(), face) << "drawn in another face";
  const QStringList lines = {
      "旅路　冒険・仲間・持ち物・製造・設定", "銅の鎧 Price:40「購入する」……",
      "ＨＰ１２３／４５６ 0123456789 ABCxyz ★☆♪→", "ぁゃっゎ ァヵヶー 々〆〇"};
  for (const QString& line : lines) {
    for (int size : {12, 14, 28}) {
      for (bool bold : {false, true}) {
        EXPECT_EQ(Drawn(face, line, size, bold), Drawn(GameFace::SYSTEM_FAMILY, line, size, bold))
            << line.toStdString() << " at " << size << (bold ? " bold" : "");
      }
    }
  }
}

}  // namespace
}  // namespace tabiji::app
