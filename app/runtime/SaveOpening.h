#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "engine/save/SaveStore.h"

namespace engine {
class SqliteSaveStore;
}

namespace tabiji::app {

// Opens the player's save for the program. When it cannot be opened (damaged
// beyond use, from a newer version, read-only, a full disk, a file where the
// folder should be), it says so in the player's words for the save-trouble
// screen, and carries out the player's answer: start from the newest good
// backup, start a new game with the damaged save kept aside, try again, or quit.
class SaveOpening : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the program")
  Q_PROPERTY(QString message READ message NOTIFY changed)
  Q_PROPERTY(QString detail READ detail NOTIFY changed)
  Q_PROPERTY(QString backupTime READ backupTime NOTIFY changed)

 public:
  // One try at opening the save in the folder `saveDirFlag` names: the store, or
  // why it could not be opened. It touches no SaveOpening, so the program makes
  // its first try on a thread of its own while it starts.
  struct Attempt {
    std::shared_ptr<engine::SqliteSaveStore> store;
    std::optional<engine::SaveStoreError> error;
  };
  static Attempt Try(const QString& saveDirFlag);

  explicit SaveOpening(QString saveDirFlag, QObject* parent = nullptr);

  // The store, or nullptr with the reason in message() and detail(): from
  // `attempt` when given (a try made already), else from a try made now.
  std::shared_ptr<engine::SqliteSaveStore> Open(std::optional<Attempt> attempt = std::nullopt);

  QString message() const { return message_; }
  // The technical reason, small print for a report.
  QString detail() const { return detail_; }
  // When the newest good backup was made ("2026/12/23 09:00"); empty without one.
  QString backupTime() const;

  // The screen's answer: "backup", "new", "retry" or "quit".
  Q_INVOKABLE void choose(const QString& answer);
  QString Answer() const { return answer_; }
  // Does what the answer asks; false when it is to quit (or it could not be done,
  // which the next Open() reports).
  bool CarryOut();

 signals:
  void changed();
  void chosen();

 private:
  QString saveDirFlag_;
  std::string folder_;
  std::string path_;
  QString message_;
  QString detail_;
  QString answer_;
};

}  // namespace tabiji::app
