/*
 * Tries to open the save database, turns a failure into a message for the player and acts on the
 * answer the player gives. Try() makes the attempt and holds no state; Open() takes its outcome
 * and fills the paths and texts that backupTime() and CarryOut() later use, so Open() comes first.
 * After choose(), a true result from CarryOut() means Open() is worth calling again.
 */
#include "runtime/SaveOpening.h"

#include <QDateTime>
#include <QFileInfo>
#include <filesystem>

#include "engine/Log.h"
#include "engine/save/SaveFiles.h"
#include "engine/save/SaveLocation.h"
#include "engine/save/SqliteSaveStore.h"

namespace tabiji::app {
namespace {

QString MessageFor(engine::SaveStoreError::Kind kind) {
  using Kind = engine::SaveStoreError::Kind;
  switch (kind) {
    case Kind::Damaged:
      return "セーブデータが壊れているため、読み込めませんでした。";
    case Kind::Newer:
      return "このセーブデータは新しいバージョンのゲームで作られたため、このバージョンでは開けませ"
             "ん。";
    case Kind::ReadOnly:
      return "セーブデータの保存先に書き込めません。保存先のフォルダーの権限を確かめてください。";
    case Kind::Full:
      return "空き容量が足りないため、セーブデータを開けませんでした。容量を空けてからもう一度お試"
             "しください。";
    case Kind::Unavailable:
      break;
  }
  return "セーブデータを開けませんでした。保存先を確かめてください。";
}

}  // namespace

SaveOpening::SaveOpening(QString saveDirFlag, QObject* parent)
    : QObject(parent), saveDirFlag_(std::move(saveDirFlag)) {}

// Exactly one half of the result is set: the store on success, the error on a SaveStoreError.
// Exceptions of other types pass through to the caller.
SaveOpening::Attempt SaveOpening::Try(const QString& saveDirFlag) {
  const std::string flag = saveDirFlag.toStdString();
  try {
    engine::SaveLocation::ResolveFolder(flag);
    const std::string path =
        engine::SaveLocation::DatabasePath(engine::SaveLocation::FolderFor(flag));
    return {std::make_shared<engine::SqliteSaveStore>(path), std::nullopt};
  } catch (const engine::SaveStoreError& e) {
    return {nullptr, e};
  }
}

std::shared_ptr<engine::SqliteSaveStore> SaveOpening::Open(std::optional<Attempt> attempt) {
  // Set even when a finished attempt is passed in, since backupTime() and CarryOut() work on these
  // paths. The attempt must come from the same folder flag.
  folder_ = engine::SaveLocation::FolderFor(saveDirFlag_.toStdString());
  path_ = engine::SaveLocation::DatabasePath(folder_);
  if (!attempt) attempt = Try(saveDirFlag_);
  if (attempt->store != nullptr) {
    message_.clear();
    detail_.clear();
    emit changed();
    return attempt->store;
  }
  const engine::SaveStoreError& e = *attempt->error;
  engine::Log::Error("app", std::string("the save cannot be opened: ") + e.what());
  message_ = MessageFor(e.kind());
  detail_ = QString::fromStdString(e.what());
  emit changed();
  return nullptr;
}

QString SaveOpening::backupTime() const {
  if (path_.empty()) return {};
  std::optional<std::string> newest = engine::SaveFiles::NewestBackup(path_);
  if (!newest) return {};
  return QFileInfo(QString::fromStdString(*newest)).lastModified().toString("yyyy/MM/dd HH:mm");
}

void SaveOpening::choose(const QString& answer) {
  // Stored before the signal, because a directly connected slot may read the answer at once.
  answer_ = answer;
  emit chosen();
}

bool SaveOpening::CarryOut() {
  try {
    if (answer_ == "backup") {
      std::optional<std::string> newest = engine::SaveFiles::NewestBackup(path_);
      // Without a backup the result is false, the same as for quitting.
      if (!newest) return false;
      engine::SaveFiles::RestoreBackup(path_, *newest);
      return true;
    }
    if (answer_ == "new") {
      // A file where the folder should be goes aside as well as a damaged save.
      std::error_code ec;
      if (std::filesystem::exists(folder_, ec) && !std::filesystem::is_directory(folder_, ec)) {
        engine::SaveFiles::MoveAside(folder_);
      } else {
        engine::SaveFiles::MoveAside(path_);
        // The old game's good copies stay, out of the new game's rotation.
        engine::SaveFiles::SetBackupsAside(path_);
      }
      return true;
    }
    return answer_ == "retry";
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error("app", std::string("could not do as the player chose: ") + e.what());
    // A failed restore or move still returns true, so the caller tries to open again.
    return answer_ != "quit";
  }
}

}  // namespace tabiji::app
