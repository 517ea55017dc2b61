/*
 * Locates and registers the game's own face and builds the font list that puts it before the
 * system's faces.
 */
#include "runtime/GameFace.h"

#include <QFontDatabase>
#include <QStringList>

namespace tabiji::app {

QString GameFace::FileIn(const QString& programDir) {
  return programDir + "/fonts/TabijiSans-Regular.otf";
}

bool GameFace::Register(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (QFontDatabase::applicationFontFamilies(id).contains(FAMILY)) return true;
  // A font that loads but holds another family is taken out again; an id of -1 means nothing was
  // added.
  if (id >= 0) QFontDatabase::removeApplicationFont(id);
  return false;
}

QFont GameFace::Font(bool withFace) {
  QStringList families = {SYSTEM_FAMILY, EMOJI_FAMILY};
  if (withFace) families.prepend(FAMILY);
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(14);
  font.setStyleName("Regular");
  return font;
}

}  // namespace tabiji::app
