#pragma once

namespace tabiji::app {

// The font configuration the game draws with: the folders Debian keeps faces in
// (the system's, the local ones and the player's own), antialiased with slight
// hinting and the default LCD filter, as Debian sets them. The system's own rules
// (some thirty files of aliases and fixes for faces the game never asks for) are
// left out: every face the first frame loads was matched against all of them,
// about a millisecond before the start screen showed. Text is drawn the same.
class FontConfiguration {
 public:
  // Makes it the process's configuration; call it before anything uses a font.
  // False, and the system's configuration is used, when fontconfig refuses it.
  static bool Install();
};

}  // namespace tabiji::app
