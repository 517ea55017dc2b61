#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/TourHand.h"

class QQuickWindow;

namespace tabiji {
class Item;
}

namespace tabiji::app {

class SceneBridge;

// A new game played through its screens alone, with real mouse events on what a
// player sees, for the end-to-end test. The play run (--play-tour FILE) equips an
// adventure at place 1 from its set-up, skips it for stones, watches its events
// and battle at three times the speed, collects the result, puts a found item
// on an adventurer, crafts once and moves a volume, then writes what the
// game holds to FILE and quits; the check run (--play-check FILE), started again
// on the same save folder, finds all of it as it was left and shows each screen.
// Steps run one after another, each once what it waits for is on screen; a step
// that waits too long is a failed check and ends the tour.
class PlayTour : public QObject {
  Q_OBJECT

 public:
  enum class Mode { Play, Check };
  PlayTour(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir, QString notesFile,
           Mode mode, QObject* parent = nullptr);

  // Runs the step due at `frame` (connect to MainLoop::frameDone).
  void OnFrame(qint64 frame);
  // The most frames the whole tour may take.
  qint64 FrameBudget() const;
  bool Finished() const { return next_ >= steps_.size(); }
  const QStringList& Failures() const { return hand_.Failures(); }
  const QStringList& Screenshots() const { return hand_.Screenshots(); }

  // What a save keeps that the tour changes or must leave alone, line by line.
  using State = std::map<QString, QString>;
  static State Snapshot();

 signals:
  // Every step has run (or one failed): the player quits.
  void finished();

 private:
  struct Step {
    QString what;
    std::function<bool()> ready;
    qint64 delay;
    std::function<void()> run;
    qint64 patience;
  };
  // Once `ready` holds, `delay` frames later, `run`; a wait of more than
  // `patience` frames fails.
  void Then(QString what, std::function<bool()> ready, qint64 delay, std::function<void()> run,
            qint64 patience = 150);
  // A tap (press, then a frame later the release) on the object at `path`.
  void Tap(const QString& path, qint64 delay = 1, QPointF where = {0.5, 0.5});
  void TapTab(const QString& name);
  void Stop();

  void BuildPlay();
  // Place 1 from the map, its set-up, the adventure skipped for stones and
  // watched at three times the speed, its result collected.
  void BuildAdventureSteps();
  // A tap on the `index`th shown child of the object at `parent` (-1: the last).
  void TapChild(const QString& parent, int index);
  void BuildEquipSteps();
  void BuildCraftSteps();
  void BuildVolumeSteps();
  void BuildCheck();
  void WriteNotes(const State& state);
  State ReadNotes();

  TourHand hand_;
  QString notes_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  qint64 waitingSince_ = -1;
  qint64 due_ = -1;
  // The play run's state on its first screen.
  State before_;
  // The inventory on the first screen.
  std::vector<std::shared_ptr<const Item>> carried_;
  // What the adventure brought home (pieces the inventory did not hold before).
  std::vector<std::shared_ptr<const Item>> found_;
  // The item the tour puts on, and who wears it where.
  std::shared_ptr<const Item> worn_;
  int slot_ = 0;  // a Bodypart
};

}  // namespace tabiji::app
