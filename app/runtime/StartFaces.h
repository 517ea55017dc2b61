#pragma once

#include <QFont>
#include <span>

namespace tabiji::app {

// The faces the start screen's text is drawn with, one per size and weight. Qt
// keeps loaded faces per thread, so the main thread loads these itself while it
// waits for the window's types (the QML loader's thread is still busy then),
// and the first frame's text finds them ready. A face left out of the list is
// only loaded later, when its text is made; a test keeps the list whole. The
// start screen's emoji are pictures (EmojiPicture), decoded on a thread of their
// own, so no text of it needs the emoji face.
class StartFaces {
 public:
  struct Face {
    int pixelSize;
    bool bold;
  };

  static std::span<const Face> List();
  // Loads each face of the list on the calling thread, from the application's font.
  static void Load();
};

}  // namespace tabiji::app
