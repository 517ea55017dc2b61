#include "runtime/SmokeTour.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bridge/SceneBridge.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/AdService.h"
#include "engine/Scene.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "runtime/MainLoop.h"
#include "runtime/ScenePaths.h"
#include "ui/NortifyMgr.h"

namespace tabiji::app {
namespace {

using paths::CONFIRM_CANCEL;
using paths::CONFIRM_DIALOG;
using paths::Panel;
using paths::PANELS;
using paths::Tab;

}  // namespace

SmokeTour::SmokeTour(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir,
                     QObject* parent)
    : QObject(parent), window_(window), bridge_(bridge), dir_(std::move(screenshotDir)) {
  BuildSteps();
}

void SmokeTour::At(qint64 frame, std::function<void()> run) {
  steps_.push_back({frame, std::move(run)});
}

void SmokeTour::BuildSteps() {
  // Frames at 30 a second. The first tab's panel is up once the menu has started.
  At(15, [this] {
    Check(ActiveAt(Panel("quest")), "the first tab's panel shows after start");
    Shot("panel-quest");
  });

  // Every tab in turn, then back to the first: press, hold, let go.
  qint64 frame = 30;
  for (size_t i = 1; i <= PANELS.size(); ++i) {
    const QString name = PANELS[i % PANELS.size()];
    const QString tab = Tab(name);
    At(frame, [this, tab] { Press(tab); });
    if (i == 1) At(frame + 3, [this] { Shot("tab-pressed"); });  // the icon has grown
    At(frame + 4, [this, tab] { Release(tab); });
    At(frame + 10, [this, name, first = i == PANELS.size()] {
      for (const char* other : PANELS) {
        const bool shown = ActiveAt(Panel(other));
        Check(shown == (name == other), QString("after tapping the %1 tab, the %2 panel is %3")
                                            .arg(name, other, shown ? "shown" : "hidden"));
      }
      if (!first) Shot("panel-" + name);
    });
    frame += 24;
  }

  // Toasts with items, the newest on top: worn equipment, a material, a rare
  // favourite. The first adventurer dresses first, as on the status screen.
  frame += 6;
  At(frame - 1, [] {
    GameMgr* game = GameMgr::Instance();
    if (game == nullptr || game->partyMgr == nullptr || game->partyMgr->players.empty()) return;
    game->partyMgr->players.front()->AutoAttach(*game->partyMgr, *game->inventoryMgr);
  });
  At(frame, [this] { Toast(true, false); });
  At(frame + 2, [this] { Toast(false, false); });
  At(frame + 4, [this] { Toast(true, true); });
  At(frame + 18, [this] { Shot("toasts"); });

  // The confirm dialog (the review prompt): modal, and gone on キャンセル.
  frame += 30;
  At(frame, [] {
    if (GameMgr* game = GameMgr::Instance()) game->Rate();
  });
  At(frame + 3, [this] {
    Check(ActiveAt(CONFIRM_DIALOG), "the confirm dialog opens");
    Shot("confirm");
    Press(Tab("setting"));  // under the dialog's backdrop
  });
  At(frame + 4, [this] { Release(Tab("setting")); });
  At(frame + 8, [this] {
    Check(ActiveAt(Panel("quest")), "a tap beside the dialog does not reach the menu");
    Press(CONFIRM_CANCEL);
  });
  At(frame + 9, [this] { Release(CONFIRM_CANCEL); });
  At(frame + 12, [this] { Check(!ActiveAt(CONFIRM_DIALOG), "キャンセル closes the dialog"); });

  // The rewarded video: the overlay counts down, then the stones' toast comes.
  frame += 20;
  At(frame, [] {
    if (GameMgr* game = GameMgr::Instance()) game->UserChoseToWatchAd();
  });
  At(frame + 45, [this] {
    Check(bridge_.Adverts()->VideoShowing(), "the video plays");
    Shot("video");
  });
  const qint64 end =
      frame + static_cast<qint64>(engine::OfflineAdService::DEFAULT_VIDEO_SECONDS * 30 + 15 + 12);
  At(end, [this] {
    Check(!bridge_.Adverts()->VideoShowing(), "the video has ended");
    Shot("video-reward");
  });
}

void SmokeTour::OnFrame(qint64 frame) {
  while (next_ < steps_.size() && steps_[next_].frame <= frame) {
    steps_[next_++].run();
  }
}

QQuickItem* SmokeTour::ViewOf(SceneObject* object) const {
  if (object == nullptr) return nullptr;
  std::vector<QQuickItem*> stack{window_.contentItem()};
  while (!stack.empty()) {
    QQuickItem* item = stack.back();
    stack.pop_back();
    if (item->property("childDelegate").isValid() &&
        item->property("object").value<SceneObject*>() == object) {
      return item;
    }
    for (QQuickItem* child : item->childItems()) stack.push_back(child);
  }
  return nullptr;
}

void SmokeTour::Mouse(const QString& path, bool down) {
  QQuickItem* item = ViewOf(bridge_.find(path));
  if (item == nullptr || !item->isVisible()) {
    Check(false, "there is a view to tap at " + path);
    return;
  }
  const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, at,
                    window_.mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&window_, &event);
}

void SmokeTour::Press(const QString& path) {
  Mouse(path, true);
}

void SmokeTour::Release(const QString& path) {
  Mouse(path, false);
}

void SmokeTour::Shot(const QString& name) {
  if (dir_.isEmpty()) return;
  if (MainLoop::SaveScreenshot(window_, dir_, name)) {
    shots_ << name;
  } else {
    Check(false, "the screenshot " + name + " was written");
  }
}

void SmokeTour::Check(bool ok, const QString& what) {
  if (ok) return;
  failures_ << what;
  std::fprintf(stderr, "tabiji: smoke: not so: %s\n", qPrintable(what));
}

bool SmokeTour::ActiveAt(const QString& path) const {
  engine::GameObject* object = bridge_.GetScene().Find(path.toStdString());
  return object != nullptr && object->ActiveInHierarchy();
}

void SmokeTour::Toast(bool equipment, bool rare) {
  GameMgr* game = GameMgr::Instance();
  NortifyMgr* nortify = NortifyMgr::Instance();
  if (game == nullptr || game->inventoryMgr == nullptr || nortify == nullptr) {
    Check(false, "the game manager, its inventory and the toasts are there");
    return;
  }
  // Worn equipment first, if any is worn.
  std::shared_ptr<const Item> item;
  for (const auto& owned : game->inventoryMgr->items) {
    const auto* equip = dynamic_cast<const Equip*>(owned.get());
    const bool isMaterial = dynamic_cast<const Ingredient*>(owned.get()) != nullptr;
    if (equipment && equip != nullptr) {
      const bool worn = game->partyMgr != nullptr && game->partyMgr->WhoEquipped(*equip);
      if (item == nullptr || worn) item = owned;
      if (worn) break;
    } else if (!equipment && isMaterial) {
      item = owned;
      break;
    }
  }
  if (item != nullptr && rare) {
    // A copy with two affixes, marked as a favourite; the inventory keeps its own.
    auto copy = std::static_pointer_cast<const Equip>(item)->Clone();
    const DB* db = DB::Instance();
    if (db != nullptr && db->GetAllAffixes().size() >= 2) {
      copy->affixes = {&db->GetAllAffixes()[0], &db->GetAllAffixes()[1]};
    }
    copy->favorite = true;
    item = copy;
  }
  if (item == nullptr) {
    Check(false, QString("the inventory holds %1").arg(equipment ? "equipment" : "a material"));
    return;
  }
  nortify->Do(rare        ? "<b>お気に入り</b>に登録しました"
              : equipment ? "装備を入手しました"
                          : "素材を入手しました",
              item);
}

}  // namespace tabiji::app
