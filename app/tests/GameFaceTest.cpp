/*
 * Checks the game's own font face: that it registers through FontWarmUp and comes first in
 * GameFace::Font, that bad files are refused, that it covers the characters of the shipped texts,
 * and that it draws like the system face. Tests that need the built file skip when the build made
 * none. Registration is shared through FaceRegistered, so the tests can run alone or in any order.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <set>

#include "engine/Log.h"
#include "runtime/FontWarmUp.h"
#include "runtime/GameFace.h"

namespace tabiji::app {
namespace {

#ifdef TABIJI_FACE_FILE
const QString FACE_FILE = TABIJI_FACE_FILE;
#else
// An empty path means the build made no face, and it is what the skips below test for.
const QString FACE_FILE;
#endif

// The built face, registered once for every test here, as the program does.
bool FaceRegistered() {
  // A local static is set up once, on the first call, and later calls return the stored answer. A
  // failed registration is therefore not tried again.
  static const bool registered = [] {
    { FontWarmUp warmUp(FACE_FILE); }
    // The families are read after the inner block has destroyed the FontWarmUp, so its
    // registration has to be finished by the end of that block.
    return QFontDatabase::families().contains(GameFace::FAMILY);
  }();
  return registered;
}

// `text` drawn in `family` alone (no fallback to another face), white on black.
QImage Drawn(const QString& family, const QString& text, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({family});
  font.setStyleName("Regular");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoFontMerging);
  // The size depends on pixelSize alone (28 gives 720 x 56), so drawings in two families can be
  // compared pixel by pixel.
  QImage image(720, pixelSize * 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

TEST(GameFaceTest, TheFaceRegisteredOnTheWarmUpThreadDrawsFirst) {
  if (FACE_FILE.isEmpty()) GTEST_SKIP() << "the build made no face (no fontTools)";
  ASSERT_TRUE(FaceRegistered());
  const QFont font = GameFace::Font(true);
  EXPECT_EQ(font.families(),
            QStringList({GameFace::FAMILY, GameFace::SYSTEM_FAMILY, GameFace::EMOJI_FAMILY}));
  EXPECT_EQ(font.pixelSize(), 14);
  EXPECT_EQ(QFontInfo(font).family(), GameFace::FAMILY);
  EXPECT_EQ(QFontInfo(font).styleName(), "Regular");
}

TEST(GameFaceTest, AFileThatIsNotTheFaceIsRefusedWithALogLine) {
  QTemporaryDir dir;
  QFile broken(dir.filePath("broken.otf"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a font");
  broken.close();
  // Two ways to fail: a path where no file exists, and a file whose content is no font.
  for (const QString& path : {dir.filePath("missing.otf"), broken.fileName()}) {
    EXPECT_FALSE(GameFace::Register(path)) << path.toStdString();
    // The capture starts after the direct Register call, so the one line counted comes from the
    // warm-up.
    engine::LogCapture log;
    { FontWarmUp warmUp(path); }
    EXPECT_EQ(log.Count("cannot read the game's face"), 1) << path.toStdString();
  }
  EXPECT_EQ(GameFace::Font(false).families(),
            QStringList({GameFace::SYSTEM_FAMILY, GameFace::EMOJI_FAMILY}));
  EXPECT_EQ(GameFace::Font(false).pixelSize(), 14);
}

TEST(GameFaceTest, EveryCharacterTheShippedTextsUseIsInTheFace) {
  if (FACE_FILE.isEmpty()) GTEST_SKIP() << "the build made no face (no fontTools)";
  const QRawFont face(FACE_FILE, 14);
  const QRawFont system = QRawFont::fromFont(QFont(GameFace::SYSTEM_FAMILY));
  ASSERT_TRUE(face.isValid());
  ASSERT_TRUE(system.isValid());
  std::set<char32_t> missing;
  // The tables, the sprite map, the skin and the texts the scene's code writes.
  for (const QString& folder : {QString(TABIJI_CONTENT_DIR), QString(TABIJI_ASSETS_DIR),
                                QString(TABIJI_APP_QML_DIR), QString(TABIJI_CODE_DIR)}) {
    QDirIterator files(folder, {"*.tsv", "*.json", "*.qml", "*.cpp"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
      QFile file(files.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      ++read;
      // toUcs4 gives whole characters. QString stores UTF-16, where a character beyond U+FFFF
      // takes two units that no face could be asked about singly.
      for (char32_t c : QString::fromUtf8(file.readAll()).toUcs4()) {
        // The system face is the measure: a character it lacks as well is not held against the
        // game's face. The set lists each missing character once, however often the texts use it.
        if (system.supportsCharacter(c) && !face.supportsCharacter(c)) missing.insert(c);
      }
    }
    // A wrong or empty folder would otherwise pass without a single character being checked.
    EXPECT_GT(read, 0) << folder.toStdString();
  }
  QString shown;
  for (char32_t c : missing) shown += QString::fromUcs4(&c, 1);
  EXPECT_TRUE(missing.empty()) << "not in the face: " << shown.toStdString();
}

TEST(GameFaceTest, TextLooksTheSameInTheFaceAsInTheSystemFace) {
  if (FACE_FILE.isEmpty()) GTEST_SKIP() << "the build made no face (no fontTools)";
  ASSERT_TRUE(FaceRegistered());
  const QString face = GameFace::FAMILY;
  QFont alone(face);
  alone.setStyleStrategy(QFont::NoFontMerging);
  // If Qt had put another face in its place, the comparison below could succeed without the game's
  // face being drawn at all.
  ASSERT_EQ(QFontInfo(alone).family(), face) << "drawn in another face";
  const QStringList lines = {
      "旅路　冒険・仲間・持ち物・製造・設定", "銅の鎧 Price:40「購入する」……",
      "ＨＰ１２３／４５６ 0123456789 ABCxyz ★☆♪→", "ぁゃっゎ ァヵヶー 々〆〇"};
  for (const QString& line : lines) {
    for (int size : {12, 14, 28}) {
      for (bool bold : {false, true}) {
        // QImage's == compares the pixels exactly, so one differing shade fails. Four lines, three
        // sizes and two weights make 24 pairs.
        EXPECT_EQ(Drawn(face, line, size, bold), Drawn(GameFace::SYSTEM_FAMILY, line, size, bold))
            << line.toStdString() << " at " << size << (bold ? " bold" : "");
      }
    }
  }
}

}  // namespace
}  // namespace tabiji::app
