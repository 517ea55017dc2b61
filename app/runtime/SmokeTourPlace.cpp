// The smoke tour's visit of the place screen.

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <vector>

#include "bridge/SceneBridge.h"
#include "bridge/SceneObject.h"
#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "items/InventoryMgr.h"
#include "runtime/ScenePaths.h"
#include "runtime/SmokeTour.h"
#include "town/AdvDifficultTgl.h"
#include "town/Place.h"
#include "town/PlaceInfoCtr.h"
#include "town/PlaceUnlock.h"

namespace tabiji::app {
namespace {

const QString SCREEN = paths::QUEST_PLACE_PANEL + "/";
const QString MENU = SCREEN + "placeDetailBtnParent";
const QString INVEST = SCREEN + "invenstPanel/investList/investParent";

PlaceInfoCtr* Screen() {
  engine::GameObject* object =
      engine::Scene::Current()->Find(paths::QUEST_PLACE_PANEL.toStdString());
  return object != nullptr ? object->GetComponent<PlaceInfoCtr>() : nullptr;
}

bool Unlocked(int32_t id) {
  for (const PlaceUnlock& u : DB::Instance()->placeUnlocks) {
    if (u.id == id) return u.unlocked;
  }
  return false;
}

// Opens the place with points to spend, as adventures there would have earned.
void OpenWithPoints(int32_t placeId) {
  Place* place = DB::Instance()->FindPlace(placeId);
  // Set rather than added to, so the place starts from exactly 10 points whatever it held; the
  // gathering check further down relies on that number.
  place->point = 10;
  if (PlaceInfoCtr* screen = Screen()) screen->Init(*place);
}

// Steps run one after another, each once its condition holds and a few frames
// after the one before, since what the game makes is laid out by the window
// only a frame or two later.
struct Script {
  // `what` names the step in the stall report and `ready` is asked on each Advance until it holds.
  // `run` must not add steps, since growing the vector could move the function being run.
  struct Step {
    QString what;
    std::function<bool()> ready;
    std::function<void()> run;
  };
  std::vector<Step> steps;
  size_t next = 0;
  int pause = 0;

  void Then(QString what, std::function<bool()> ready, std::function<void()> run) {
    steps.push_back({std::move(what), std::move(ready), std::move(run)});
  }
  void Do(QString what, std::function<void()> run) {
    Then(
        std::move(what), [] { return true; }, std::move(run));
  }
  // True once every step has run.
  bool Advance() {
    if (next == steps.size()) return true;
    if (pause > 0) {
      --pause;
      return false;
    }
    if (!steps[next].ready()) return false;
    steps[next++].run();
    // A step run on call 10 leaves calls 11 to 13 to count the pause down, so the next step's
    // condition is first asked on call 14.
    pause = 3;
    return next == steps.size();
  }
};

}  // namespace

void SmokeTour::BuildPlaceSteps(qint64 frame) {
  // Shared because the closures handed to When and At outlive this call. The steps themselves must
  // not capture it, or the script would own itself and never be freed.
  auto script = std::make_shared<Script>();
  // The target is looked up afresh at each asking, since its object may be made or rebuilt between
  // polls. A view that still has no height keeps the step waiting.
  auto shown = [this](std::function<SceneObject*()> target) {
    return [this, target] {
      QQuickItem* item = ViewOf(target());
      return item != nullptr && item->isVisible() && item->height() > 0;
    };
  };
  auto at = [this](const QString& path) { return [this, path] { return bridge_.find(path); }; };
  // The index counts active children not about to be destroyed, from 0: with an inactive child, A,
  // a dying one and B, index 1 gives B. A missing list or too few entries gives null, which keeps
  // the step waiting.
  auto child = [this](const QString& parent, int index) {
    return [this, parent, index]() -> SceneObject* {
      engine::GameObject* list = bridge_.GetScene().Find(parent.toStdString());
      int live = 0;
      if (list == nullptr) return nullptr;
      for (const auto& c : list->Children()) {
        if (c->IsDestroyPending() || !c->ActiveSelf()) continue;
        if (live++ == index) return bridge_.Wrap(c.get());
      }
      return nullptr;
    };
  };
  auto tap = [this, script, shown](const QString& what, std::function<SceneObject*()> target) {
    script->Then("a view to tap at " + what, shown(target),
                 [this, target, what] { Mouse(target(), what, true); });
    // The release is a step of its own, so it comes four Advance calls after the press and finds
    // the target anew.
    script->Do("the tap on " + what, [this, target, what] { Mouse(target(), what, false); });
  };
  auto tapPath = [tap, at](const QString& path) { tap(path, at(path)); };
  // A row of a list just rebuilt may not sit at its place yet when frames run
  // back to back: the row's own button or toggle takes the tap.
  auto tapEntry = [script, shown, child](const QString& parent, int index) {
    auto target = child(parent, index);
    script->Then(QString("entry %1 of %2").arg(index).arg(parent), shown(target), [target] {
      SceneObject* row = target();
      engine::GameObject* object = row != nullptr ? row->Object() : nullptr;
      if (object == nullptr) return;
      if (auto* toggle = object->GetComponent<engine::Toggle>()) toggle->Tap();
      if (auto* button = object->GetComponent<engine::Button>()) button->Click();
    });
  };
  auto shot = [this, script](const QString& what, std::function<bool()> ready, QString name) {
    script->Then(what, std::move(ready), [this, name] { Shot(name); });
  };
  auto active = [this](const QString& path) { return [this, path] { return ActiveAt(path); }; };

  // Pressed on `frame` and released on the next, so the tap is over before the script starts at
  // frame + 6.
  TapAt(frame, paths::Tab("quest"));
  script->Do("opening place 1", [] { OpenWithPoints(1); });
  shot("the place screen opens", active(paths::QUEST_PLACE_PANEL), "place-menu");
  // Development: the first entry, then the gathering.
  tapEntry(MENU, 1);
  shot("the development list opens", active(SCREEN + "invenstPanel"), "place-invest");
  // No entry is picked before this first press, so it acts on whatever the panel has selected on
  // opening; the second press follows a pick of index 1.
  tapPath(SCREEN + "invenstPanel/okBtn");
  tapEntry(INVEST, 1);
  tapPath(SCREEN + "invenstPanel/okBtn");
  shot(
      "the development list buys its entries", [] { return Unlocked(1) && Unlocked(2); },
      "place-invest-bought");
  // Gathering.
  tapPath(SCREEN + "header/backBtn");
  tapEntry(MENU, 2);
  shot("the bought gathering opens from the menu", active(SCREEN + "gatherPanel"), "place-gather");
  tapPath(SCREEN + "gatherPanel/okBtn");
  // Of the 10 points set at opening, 4 must be left: one goes on the gathering, so the two entries
  // bought before it cost 5 together.
  shot(
      "a gathering takes one point", [] { return DB::Instance()->FindPlace(1)->point == 4; },
      "place-gathered");

  // Place 2's shop, bought on its development list.
  auto equips = std::make_shared<int32_t>(0);
  script->Do("opening place 2", [] {
    GameMgr::Instance()->money = 300;
    OpenWithPoints(2);
  });
  tapEntry(MENU, 1);
  tapEntry(INVEST, 2);
  tapPath(SCREEN + "invenstPanel/okBtn");
  tapPath(SCREEN + "header/backBtn");
  tapEntry(MENU, 3);
  // Counted once the shop is open but before anything is bought, so the later check is relative to
  // what the player already owned: 5 pieces must become 6.
  script->Then("the shop opens from the menu", active(SCREEN + "shopPanel"), [this, equips] {
    *equips = GameMgr::Instance()->inventoryMgr->EquipNum();
    Shot("place-shop");
  });
  tapPath(SCREEN + "shopPanel/okBtn");
  shot(
      "the shop sells a piece",
      [equips] { return GameMgr::Instance()->inventoryMgr->EquipNum() == *equips + 1; },
      "place-shop-bought");

  // Place 3's guild.
  auto roster = std::make_shared<size_t>(0);
  script->Do("opening place 3", [] { OpenWithPoints(3); });
  tapEntry(MENU, 1);
  tapEntry(INVEST, 2);
  tapPath(SCREEN + "invenstPanel/okBtn");
  tapPath(SCREEN + "header/backBtn");
  tapEntry(MENU, 3);
  script->Then("hiring opens from the menu", active(SCREEN + "hirePanel"), [this, roster] {
    *roster = GameMgr::Instance()->partyMgr->players.size();
    Shot("place-hire");
  });
  tapPath(SCREEN + "hirePanel/okBtn");
  shot(
      "hiring adds a player",
      [roster] { return GameMgr::Instance()->partyMgr->players.size() == *roster + 1; },
      "place-hired");

  // The adventure set-up, at its own size and in a wide window.
  tapPath(SCREEN + "header/backBtn");
  tapEntry(MENU, 0);
  // The toggle named 2 under this path is the one the next step expects to be on at index 1 of
  // advDifficultyTgls.
  tapPath(SCREEN + "advPanel/advDifficultyTgls/2");
  script->Then(
      "the set-up opens with the second difficulty chosen",
      [] {
        PlaceInfoCtr* screen = Screen();
        return screen != nullptr && screen->advDifficultyTgls.size() > 1 &&
               screen->advDifficultyTgls[1]->toggle->IsOn();
      },
      [this] {
        Shot("place-setup");
        window_.resize(1000, 844);
      });
  // The condition counts its own askings: 8 reaches 0 on the eighth, after the three calls of
  // pause, so the shot comes on the eleventh Advance after the resize.
  auto wait = std::make_shared<int>(8);
  shot(
      "the wide window settles", [wait] { return --*wait <= 0; }, "place-setup-wide");
  script->Do("closing the place screen", [this] {
    window_.resize(390, 844);
    if (PlaceInfoCtr* screen = Screen()) screen->Close();
  });

  // The work happens inside the condition: each asking runs at most one step, so the closing
  // action is empty.
  When(
      frame + 6, frame + 700, "the place visit ran to its end",
      [script] { return script->Advance(); }, 0, [] {});
  // What the visit reports when it stalls: the step it waits for.
  At(frame + 700, [this, script] {
    // `next` moves only when a step runs, so here it still points at the first step that did not.
    if (script->next < script->steps.size()) {
      Check(false, "the place visit reached: " + script->steps[script->next].what);
      Shot("place-stalled");
    }
  });
}

}  // namespace tabiji::app
