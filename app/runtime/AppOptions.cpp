/*
 * Turns the command line into an AppOptions, or into no value and a message for the caller to
 * print. The options are declared and added first, then parsed, then checked and copied one by
 * one; the first bad one ends the work. Help and version requests end the process from in here.
 */
#include "runtime/AppOptions.h"

#include <QCommandLineParser>

namespace tabiji::app {

std::optional<AppOptions> AppOptions::Parse(const QStringList& arguments, QString* error) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Tabiji (旅路), an idle role-playing game.");
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption saveDir("save-dir", "Keep the save in <dir>.", "dir");
  // The last argument names a value, which makes the option take one; options without it are plain
  // switches, read with isSet.
  QCommandLineOption frames("frames", "Run <n> frames, then quit.", "n");
  QCommandLineOption fast("fast", "Run frames back to back at the target frame step.");
  QCommandLineOption screenshotDir("screenshot-dir", "Write screenshots to <dir>.", "dir");
  QCommandLineOption failOnWarnings("fail-on-warnings",
                                    "Exit with an error if any Qt or QML warning appeared.");
  QCommandLineOption reportTiming("report-timing", "Print when the first frame was shown.");
  QCommandLineOption mute("mute", "Play no sound.");
  QCommandLineOption smoke("smoke",
                           "For tests: tap through every screen, raise a toast, the confirm "
                           "dialog and the video, with a screenshot of each; fail on a miss.");
  QCommandLineOption battle("battle",
                            "Development: start with a battle of the first party against waves "
                            "of the enemies of place <id>, one after another.",
                            "id");
  QCommandLineOption battleFast("battle-x3", "With --battle: play it at three times the speed.");
  QCommandLineOption startAdventure(
      "start-adventure",
      "Development: start an adventure of the party at place <id> unless one is running.", "id");
  QCommandLineOption debugPanel(
      "debug-panel", "Development: the debug commands, opened from the settings screen.");
  QCommandLineOption exportFile("export", "Write the whole save to <file> as text, then quit.",
                                "file");
  QCommandLineOption importFile(
      "import", "Replace the save with <file>'s, then quit; a damaged or newer file is refused.",
      "file");
  parser.addOptions({saveDir, frames, fast, screenshotDir, failOnWarnings, reportTiming, mute,
                     smoke, battle, battleFast, startAdventure, debugPanel, exportFile,
                     importFile});

  QCommandLineOption playTour(
      "play-tour",
      "For tests: play a new game through its screens, write what it holds to <file>, quit.",
      "file");
  QCommandLineOption playCheck("play-check",
                               "For tests: check the save against what --play-tour wrote to "
                               "<file>, showing each screen.",
                               "file");
  // The parser knows only the options added to it, so both addOptions calls come before parse().
  parser.addOptions({playTour, playCheck});

  // parse() reports a bad command line by returning false, where process() would print and exit by
  // itself; this leaves the message and exit status to the caller.
  if (!parser.parse(arguments)) {
    if (error) *error = parser.errorText();
    return std::nullopt;
  }
  // showHelp and showVersion exit the program, so nothing after them runs when they are called. A
  // line that failed to parse has already returned its error, even if it asked for help.
  if (parser.isSet("help")) parser.showHelp(0);
  if (parser.isSet("version")) parser.showVersion();
  // The program takes options only, so a stray word is refused rather than ignored.
  if (!parser.positionalArguments().isEmpty()) {
    if (error) *error = "Unexpected argument: " + parser.positionalArguments().first();
    return std::nullopt;
  }

  // A flag's whole number of at least 1 into `out`, if the flag is given.
  auto positive = [&](const QCommandLineOption& option, const QString& what, int& out) {
    // A flag that is not given counts as success and leaves the field at its default.
    if (!parser.isSet(option)) return true;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    // toInt clears ok for text that is no number and for one too large for an int. So "--frames 0"
    // and "--frames abc" both fail, the first with "--frames needs a whole number of at least 1:
    // 0".
    if (!ok || value < 1) {
      if (error) {
        *error = "--" + option.names().first() + " needs " + what +
                 " of at least 1: " + parser.value(option);
      }
      return false;
    }
    out = value;
    return true;
  };

  AppOptions options;
  // An option that is not given has an empty value, which the main program takes as not asked for.
  options.saveDir = parser.value(saveDir);
  if (!positive(frames, "a whole number", options.frames)) return std::nullopt;
  options.fast = parser.isSet(fast);
  options.screenshotDir = parser.value(screenshotDir);
  options.failOnWarnings = parser.isSet(failOnWarnings);
  options.reportTiming = parser.isSet(reportTiming);
  options.mute = parser.isSet(mute);
  options.smoke = parser.isSet(smoke);
  // Accepted without --battle too, but the main program reads it only when it starts a battle.
  options.battleFast = parser.isSet(battleFast);
  options.debugPanel = parser.isSet(debugPanel);
  // Ids start at 1 here because the main program takes only a place above 0 as a request for a
  // battle or an adventure.
  if (!positive(battle, "a place id", options.battlePlace)) return std::nullopt;
  if (!positive(startAdventure, "a place id", options.adventurePlace)) return std::nullopt;
  options.exportFile = parser.value(exportFile);
  options.importFile = parser.value(importFile);
  options.playTour = parser.value(playTour);
  options.playCheck = parser.value(playCheck);
  // One run does one transfer, and the main program looks at the export first, so with both given
  // the import would be silently skipped.
  if (!options.exportFile.isEmpty() && !options.importFile.isEmpty()) {
    if (error) *error = "--export and --import cannot be given together";
    return std::nullopt;
  }
  return options;
}

}  // namespace tabiji::app
