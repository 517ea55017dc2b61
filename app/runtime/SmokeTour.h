#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/TourHand.h"

class QQuickItem;
class QQuickWindow;

namespace tabiji::app {

class SceneBridge;
class SceneObject;

// A scripted visit of the game's screens for the smoke test (--smoke). At set
// frames it taps the bottom menu's tabs through the window with real mouse
// events (so the whole input path runs: touch target, toggle, press animation,
// panel switch), raises toasts that carry items from the inventory, opens the
// confirm dialog and answers it with キャンセル, plays the rewarded video and a
// practice battle (mid-fight, at the wave change, at the end);
// it saves a screenshot of each main panel and of each of those. Along the way
// it checks what a player would see (the tapped tab's panel shows, the dialog
// keeps taps off the menu and goes on キャンセル, the video covers the screen);
// each miss is printed and counted. It never changes the game's rules: it only
// taps and calls what the game's own screens call. In the inventory it sorts,
// picks, marks a favourite and discards through the screen's own controls.
class SmokeTour : public QObject {
  Q_OBJECT

 public:
  SmokeTour(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir,
            QObject* parent = nullptr);

  // Runs the steps due at `frame` (connect to MainLoop::frameDone).
  void OnFrame(qint64 frame);
  // The frame after which nothing is left to do.
  qint64 LastFrame() const;
  const QStringList& Failures() const { return hand_.Failures(); }
  const QStringList& Screenshots() const { return hand_.Screenshots(); }

 private:
  struct Step {
    qint64 frame;
    std::function<void()> run;
  };
  // A step that waits for something the game decides the timing of: from
  // `from` on, runs `run` `delay` frames after `ready` first holds; a miss by
  // `deadline` is a failed check named `what`.
  struct Wait {
    qint64 from;
    qint64 deadline;
    QString what;
    std::function<bool()> ready;
    qint64 delay;
    std::function<void()> run;
    qint64 due = -1;
    bool done = false;
  };
  void At(qint64 frame, std::function<void()> run);
  void When(qint64 from, qint64 deadline, QString what, std::function<bool()> ready, qint64 delay,
            std::function<void()> run);
  void BuildSteps();
  // From `frame` on: select a recipe on the crafting tab and craft it.
  void BuildCraftingSteps(qint64 frame);
  // The inventory from `frame` on: sort, pick, mark a favourite, discard one,
  // pick several; the screen at its own size and in a wide window.
  void BuildInventorySteps(qint64 frame);
  // The place screen from `frame` on: develop place 1 and gather there, buy at
  // place 2's shop, hire at place 3, and show the adventure set-up.
  void BuildPlaceSteps(qint64 frame);
  // The status tab from `frame` on: select an adventurer, equip a slot through
  // the picker, empty and fill a party position; at its own size and wide.
  void BuildStatusSteps(qint64 frame);
  // The settings from `frame` on: a volume moved and let go, the rebirth
  // panel refused and then opened; at the screen's own size and wide.
  void BuildSettingSteps(qint64 frame);
  // A practice battle at the first place: mid-fight, at the wave change, at the end.
  void BattleSteps(qint64 frame);
  // An adventure at place 1 on the quest map, skipped for stones and played
  // out at three times the speed up to its result.
  void QuestSteps(qint64 frame);

  // The view that draws `object`, or null.
  QQuickItem* ViewOf(SceneObject* object) const;
  void Press(const QString& path);
  void Release(const QString& path);
  void Mouse(const QString& path, bool down);
  void Mouse(SceneObject* object, const QString& what, bool down);
  // A press and, a frame later, its release on the object at `path`.
  void TapAt(qint64 frame, const QString& path);
  // The same on the inventory's entry `*index` in display order (an index an
  // earlier step may settle).
  void TapEntryAt(qint64 frame, std::shared_ptr<const int> index);
  void Shot(const QString& name);
  void Check(bool ok, const QString& what);
  // Whether the scene object at `path` is active in the hierarchy.
  bool ActiveAt(const QString& path) const;
  void Toast(bool equipment, bool rare);

  QQuickWindow& window_;
  SceneBridge& bridge_;
  TourHand hand_;
  std::vector<Step> steps_;
  size_t next_ = 0;
  std::vector<Wait> waits_;
};

}  // namespace tabiji::app
