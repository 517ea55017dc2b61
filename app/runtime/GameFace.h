#pragma once

#include <QFont>
#include <QString>

namespace tabiji::app {

// The font the whole program draws with. The build cuts the regular Japanese
// face down to the characters the game shows (app/fonts/, written to fonts/
// beside the program): drawing then maps a small file rather than pages all over
// the system's 19 MB collection. Any character it lacks comes from the system's
// face, the same glyphs, and emoji from the emoji face, so text looks as before.
// Bold is the regular face made heavier: the bold face would cost 3-4 MB of
// memory and a face load before the first frame, and looks the same at the
// game's sizes.
class GameFace {
 public:
  static constexpr char FAMILY[] = "Tabiji Sans JP";
  // The system faces the game's face stands in front of.
  static constexpr char SYSTEM_FAMILY[] = "Noto Sans CJK JP";
  static constexpr char EMOJI_FAMILY[] = "Noto Color Emoji";

  // The game's face file beside a program in `programDir`.
  static QString FileIn(const QString& programDir);
  // Adds the face at `path` to the font database (on any thread, before the
  // database is first filled, so it is filled once); false when the file is not
  // that face.
  static bool Register(const QString& path);
  // The font to draw with, at the game's size: the game's face first when
  // `withFace` (it was or is being registered), the system faces behind. A face
  // that failed to register is passed over for the system's, the same glyphs.
  static QFont Font(bool withFace);
};

}  // namespace tabiji::app
