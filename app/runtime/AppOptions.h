#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tabiji::app {

// The command line of the desktop program.
//   --save-dir DIR        the save folder (else TABIJI_SAVE_DIR, else the user's data folder)
//   --frames N            run N frames, then quit (tests, benchmarks)
//   --fast                frames back to back, each one target-frame-rate step long
//   --screenshot-dir DIR  write PNGs of the window there (after the first and last frame)
//   --fail-on-warnings    exit non-zero if Qt or QML printed any warning
//   --report-timing       print when the first frame was rendered
//   --mute                play no sound and leave the sound devices alone
//   --battle PLACE        development: a battle of the first party against waves
//                         drawn from the enemies of the place with that id, again
//                         and again until the window closes
//   --battle-x3           with --battle: the battle's speed toggle on
//   --start-adventure PLACE  development: an adventure of the party at that place,
//                         from the first frame, unless one is running
//   --debug-panel         development: the debug commands, from the settings screen
//                         (a debug build always has them)
//   --smoke               tests only: tour the screens (SmokeTour), screenshots of each
//   --export FILE         write the whole save to FILE as text, then quit
//   --play-tour FILE      tests only: play a new game through its screens (PlayTour),
//                         write what it holds to FILE, quit
//   --play-check FILE     tests only: find in the save what --play-tour left in FILE
//   --import FILE         replace the save with FILE's (refused when damaged or newer), then quit
struct AppOptions {
  QString saveDir;
  int frames = -1;  // -1: until the window closes
  bool fast = false;
  QString screenshotDir;
  bool failOnWarnings = false;
  bool reportTiming = false;
  bool mute = false;
  bool smoke = false;
  int battlePlace = 0;  // 0: none
  bool battleFast = false;
  int adventurePlace = 0;  // 0: none
  bool debugPanel = false;
  QString exportFile;
  QString importFile;
  QString playTour;
  QString playCheck;

  // Parses `arguments` (the program name first). On a bad command line, returns
  // nothing and sets `error`; --help and --version print and exit.
  static std::optional<AppOptions> Parse(const QStringList& arguments, QString* error);
};

}  // namespace tabiji::app
