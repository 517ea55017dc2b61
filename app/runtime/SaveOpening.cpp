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

std::shared_ptr<engine::SqliteSaveStore> SaveOpening::Open() {
  folder_ = engine::SaveLocation::FolderFor(saveDirFlag_.toStdString());
  path_ = engine::SaveLocation::DatabasePath(folder_);
  try {
    engine::SaveLocation::ResolveFolder(saveDirFlag_.toStdString());
    auto store = std::make_shared<engine::SqliteSaveStore>(path_);
    message_.clear();
    detail_.clear();
    emit changed();
    return store;
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error("app", std::string("the save cannot be opened: ") + e.what());
    message_ = MessageFor(e.kind());
    detail_ = QString::fromStdString(e.what());
  }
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
  answer_ = answer;
  emit chosen();
}

bool SaveOpening::CarryOut() {
  try {
    if (answer_ == "backup") {
      std::optional<std::string> newest = engine::SaveFiles::NewestBackup(path_);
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
    return answer_ != "quit";
  }
}

}  // namespace tabiji::app
