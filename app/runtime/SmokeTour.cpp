/*
 * Plays a fixed script against the running game: it taps through the tabs, toasts, dialogs, advert
 * video, crafting, inventory, status and settings, then runs a practice battle and an adventure,
 * with checks and screenshots on the way. The constructor schedules the script, and OnFrame()
 * works it off from two lists: steps tied to a frame, and waits that run once a condition holds or
 * fail at a deadline. The parts act on one live game, so later ones build on what earlier ones
 * left behind and their order matters. Input, checks and screenshots go through hand_.
 */
#include "runtime/SmokeTour.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <memory>

#include "bridge/SceneBridge.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/Recipe.h"
#include "debug/DebugAdventure.h"
#include "debug/PracticeBattle.h"
#include "engine/AdService.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/GenerateCtr.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "runtime/ScenePaths.h"
#include "town/PlaceUnlock.h"
#include "town/QuestCtr.h"
#include "ui/ItemIcon.h"
#include "ui/NortifyMgr.h"
#include "ui/SettingCtr.h"
#include "ui/SoundMgr.h"
#include "ui/StatusCtr.h"

namespace tabiji::app {
namespace {

using paths::CONFIRM_CANCEL;
using paths::CONFIRM_DIALOG;
using paths::CONFIRM_OK;
using paths::Panel;
using paths::PANELS;
using paths::Tab;
// These differ from the names in paths:: by the slash at the end, so a child's name can be added
// directly: INVENTORY + "removeBtn" gives Canvas/MenuCtr/menuPanels/inventory/removeBtn. For the
// panel itself, use the paths:: name, as ActiveAt(paths::INVENTORY) does.
const QString INVENTORY = paths::INVENTORY + "/";
const QString ITEM_VIEW = paths::ITEM_VIEW + "/";
const QString SETTING_MENU = paths::SETTING_MENU + "/";
const QString REBIRTH_PANEL = paths::REBIRTH_PANEL + "/";

}  // namespace

SmokeTour::SmokeTour(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir,
                     QObject* parent)
    : QObject(parent),
      window_(window),
      bridge_(bridge),
      hand_(window, bridge, std::move(screenshotDir), "smoke") {
  BuildSteps();
}

// Steps must be added in rising frame order. OnFrame() stops at the first step that is not due
// yet, so a step for frame 50 added behind one for frame 80 would not run before frame 80.
void SmokeTour::At(qint64 frame, std::function<void()> run) {
  steps_.push_back({frame, std::move(run)});
}

// From frame `from` on, `ready` is asked once a frame until it first holds; `run` follows `delay`
// frames later. The delay has to end by `deadline` too, or the wait is recorded as a failed check
// under the name `what`. Waits may be added in any frame order, unlike steps.
void SmokeTour::When(qint64 from, qint64 deadline, QString what, std::function<bool()> ready,
                     qint64 delay, std::function<void()> run) {
  waits_.push_back({from, deadline, std::move(what), std::move(ready), delay, std::move(run)});
}

qint64 SmokeTour::LastFrame() const {
  // The last step's frame is the highest only because steps are added in rising order. Waits have
  // no such order, so their deadlines are compared one by one. With a battle starting at frame
  // 1000, its waits end at 3700 and those of the quest part at 5500, which makes 5500 the result.
  qint64 last = steps_.empty() ? 0 : steps_.back().frame;
  for (const Wait& w : waits_) last = std::max(last, w.deadline);
  return last;
}

void SmokeTour::BattleSteps(qint64 frame) {
  // Looks the battle up anew on each call and gives nullptr without a scene or an active battle,
  // so no pointer is kept from one frame to another.
  auto practice = [] {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindFirstActive<PracticeBattle>() : nullptr;
  };
  At(frame, [this, practice] {
    PracticeBattle* p = practice();
    Check(p != nullptr && p->BeginAtPlace(1), "a practice battle starts at the first place");
  });
  // 90 seconds at 30 frames a second, 2700 frames, shared by the three waits below. They do not
  // depend on each other: each watches the fight from the same first frame.
  const qint64 deadline = frame + 30 * 90;
  // A damage number on an enemy, as a pop-up is seen mid-fight.
  When(
      frame, deadline, "a damage number shows mid-fight",
      [this] {
        engine::GameObject* enemies = bridge_.GetScene().Find(paths::BATTLE_ENEMIES.toStdString());
        if (enemies == nullptr) return false;
        // The number hangs under an enemy's avatar only for part of the fight, so every avatar is
        // searched on each frame until one has it. Once it is seen, the wait does not ask again,
        // and the screenshot comes two frames later.
        for (const auto& avatar : enemies->Children()) {
          if (avatar->Find("damageTxt") != nullptr) return true;
        }
        return false;
      },
      2,
      [this] {
        Check(ActiveAt(paths::BATTLE), "the battle screen shows");
        Shot("battle-fight");
      });
  When(
      frame, deadline, "the second wave comes",
      [practice] {
        PracticeBattle* p = practice();
        // At least two rather than exactly two, so a fight already past its second wave still
        // counts.
        return p != nullptr && p->wavesStarted >= 2;
      },
      12, [this] { Shot("battle-wave"); });
  When(
      frame, deadline, "the battle ends",
      [practice] {
        PracticeBattle* p = practice();
        return p != nullptr && p->result.has_value();
      },
      6,
      [this, practice] {
        Shot("battle-end");
        // Closing matters to the quest part: its first stage waits for a result and for the battle
        // screen to be gone. During the six frames before this the result is there but the screen
        // still shows, so that stage holds back.
        if (PracticeBattle* p = practice()) p->Close();
      });
}

void SmokeTour::BuildSteps() {
  // Frames at 30 a second. The first tab's panel is up once the menu has started.
  At(15, [this] {
    Check(ActiveAt(Panel("quest")), "the first tab's panel shows after start");
    Shot("panel-quest");
  });

  // Every tab in turn, then back to the first: press, hold, let go.
  qint64 frame = 30;
  // The modulo starts at the second tab and ends on the first: i from 1 to 5 visits status,
  // inventory, generate, setting and quest. A round takes 24 frames, so status is pressed at frame
  // 30 and quest at 126. Ending on quest matters, as the check beside the confirm dialog expects
  // that panel to be open.
  for (size_t i = 1; i <= PANELS.size(); ++i) {
    const QString name = PANELS[i % PANELS.size()];
    const QString tab = Tab(name);
    At(frame, [this, tab] { Press(tab); });
    if (i == 1) At(frame + 3, [this] { Shot("tab-pressed"); });  // the icon has grown
    At(frame + 4, [this, tab] { Release(tab); });
    // All five panels are checked, not just the tapped one, so a panel that stays open next to the
    // new one fails as well. The last round takes no screenshot, because the quest panel was
    // already shot at frame 15.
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
  // This runs one frame before the first toast because Toast() prefers a piece that somebody
  // wears. Without a party it does nothing, and Toast() falls back to the first equipment it
  // finds.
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
  // Had the tap gone through the backdrop, the menu would have switched to the setting panel and
  // hidden quest. Only after this check is the dialog cancelled, so that it covers the menu for
  // the whole tap.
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
  // Frame 45 is a second and a half into the video, so this check needs DEFAULT_VIDEO_SECONDS to
  // be longer than that.
  At(frame + 45, [this] {
    Check(bridge_.Adverts()->VideoShowing(), "the video plays");
    Shot("video");
  });
  // The length of the video in frames plus 27 spare ones, nearly a second, for it to start and for
  // the reward's toast to appear. The crafting steps count from here, so a longer video moves
  // everything after it back.
  const qint64 end =
      frame + static_cast<qint64>(engine::OfflineAdService::DEFAULT_VIDEO_SECONDS * 30 + 15 + 12);
  At(end, [this] {
    Check(!bridge_.Adverts()->VideoShowing(), "the video has ended");
    Shot("video-reward");
  });
  BuildCraftingSteps(end + 20);
  // Once the craft's toasts are gone and the window is back to its size.
  BuildInventorySteps(end + 200);
  // From here on a part starts behind the highest frame scheduled so far, not at a fixed offset.
  // Lengthening one part therefore pushes the later ones back, and steps_ stays in rising order.
  qint64 placeFrom = 0;
  for (const Step& step : steps_) placeFrom = std::max(placeFrom, step.frame);
  BuildPlaceSteps(placeFrom + 20);
  qint64 last = 0;
  for (const Step& step : steps_) last = std::max(last, step.frame);
  BuildStatusSteps(last + 10);
  for (const Step& step : steps_) last = std::max(last, step.frame);
  BuildSettingSteps(last + 20);
  // A practice battle once everything before it is done.
  for (const Step& step : steps_) last = std::max(last, step.frame);
  // Both parts get the same first frame on purpose. The quest part consists of waits only, and its
  // stage 0 holds until the practice battle has a result and its screen is closed.
  BattleSteps(last + 20);
  QuestSteps(last + 20);
}

void SmokeTour::QuestSteps(qint64 frame) {
  // One step after another, each once the one before it has run.
  auto stage = std::make_shared<int>(0);
  // 150 seconds, or 4500 frames, for all the stages together. The count starts with the practice
  // battle, so the time that battle takes comes out of the same allowance.
  const qint64 deadline = frame + 30 * 150;
  // Chains waits through a shared counter: a stage asks its own `ready` only when the counter
  // equals `after`. Without that test, stage 13 would already be satisfied by the practice
  // battle's screen. The counter goes up before `run`, and OnFrame() visits waits in the order
  // they were added, so the next stage can become ready in the same frame: a press at frame 500 is
  // followed by its release at 501. If one stage sticks, it and every later stage fail at the
  // deadline.
  auto then = [this, stage, frame, deadline](int after, QString what, std::function<bool()> ready,
                                             qint64 delay, std::function<void()> run) {
    When(
        frame, deadline, std::move(what),
        [stage, after, ready = std::move(ready)] { return *stage == after && ready(); }, delay,
        [stage, run = std::move(run)] {
          ++*stage;
          run();
        });
  };
  auto always = [] { return true; };
  auto practice = [] {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->FindFirstActive<PracticeBattle>() : nullptr;
  };
  const QString skip = paths::QUEST_CARD + "/waitPanel/skipBtn";
  const QString close = paths::ADVENTURE_RESULT + "/closeBtn";
  then(
      0, "the practice battle is over",
      [this, practice] {
        PracticeBattle* p = practice();
        return p != nullptr && p->result.has_value() && !ActiveAt(paths::BATTLE);
      },
      10, [this] { Press(Tab("quest")); });
  then(1, "the quest tab", always, 1, [this] { Release(Tab("quest")); });
  // The first place's row opens its place screen; its close button goes back.
  then(2, "the first place's row", always, 6, [this] { Press(paths::QUEST_PLACE); });
  then(3, "the first place's row lets go", always, 1, [this] { Release(paths::QUEST_PLACE); });
  then(
      4, "the place panel opens", [this] { return ActiveAt(paths::QUEST_PLACE_PANEL); }, 20,
      [this] {
        Shot("quest-place");
        Press(paths::QUEST_PLACE_PANEL + "/header/backBtn");
      });
  then(5, "the place panel's close button", always, 1,
       [this] { Release(paths::QUEST_PLACE_PANEL + "/header/backBtn"); });
  then(
      6, "the place panel closes", [this] { return !ActiveAt(paths::QUEST_PLACE_PANEL); }, 2,
      [this] { Check(StartDebugAdventure(1), "an adventure starts at the first place"); });
  then(
      7, "the adventure's card shows on its place", [this] { return ActiveAt(paths::QUEST_CARD); },
      10,
      [this] {
        Shot("quest-running");
        // The wide screenshot is left to the next stage, ten frames later, to give the layout time
        // to follow the new size. That stage then restores the narrow window before the skip
        // button is pressed.
        window_.resize(1180, 820);
      });
  then(8, "the wide map", always, 10, [this] {
    Shot("quest-wide");
    window_.resize(390, 844);
  });
  then(9, "the skip button", always, 10, [this, skip] { Press(skip); });
  then(10, "the skip button lets go", always, 1, [this, skip] { Release(skip); });
  then(
      11, "the skip asks first", [this] { return ActiveAt(paths::CONFIRM_DIALOG); }, 6,
      [this] {
        Shot("quest-skip");
        Press(paths::CONFIRM_OK);
      });
  then(12, "the skip is confirmed", always, 1, [this] { Release(paths::CONFIRM_OK); });
  then(
      13, "the adventure run opens", [this] { return ActiveAt(paths::BATTLE); }, 2,
      [this] {
        engine::GameObject* speed = bridge_.GetScene().Find(paths::BATTLE_SPEED.toStdString());
        auto* toggle = speed != nullptr ? speed->GetComponent<engine::Toggle>() : nullptr;
        Check(toggle != nullptr, "the battle has its speed toggle");
        // The toggle is set directly instead of tapped, so this part does not test the button
        // itself.
        if (toggle != nullptr) toggle->SetIsOn(true);
      });
  // The place's traps and chests are drawn by chance: an event is shot when one comes.
  then(
      14, "an event or the battle shows",
      [this] {
        engine::GameObject* enemies = bridge_.GetScene().Find(paths::BATTLE_ENEMIES.toStdString());
        return ActiveAt(paths::ADVENTURE_EVENT) ||
               (enemies != nullptr && enemies->ChildCount() > 0);
      },
      8,
      [this] {
        // Stage 14 also passes when enemies appear without any event before them, so a run without
        // an event is no failure; it just yields no screenshot.
        if (ActiveAt(paths::ADVENTURE_EVENT)) Shot("adventure-event");
      });
  then(
      15, "the adventure's battle is fought",
      [this] {
        engine::GameObject* enemies = bridge_.GetScene().Find(paths::BATTLE_ENEMIES.toStdString());
        // An event may cover the screen while enemies are already there. Waiting for it to go
        // keeps it out of the battle screenshot.
        return enemies != nullptr && enemies->ChildCount() > 0 && !ActiveAt(paths::ADVENTURE_EVENT);
      },
      20, [this] { Shot("adventure-battle"); });
  then(
      16, "the result sheet shows", [this] { return ActiveAt(paths::ADVENTURE_RESULT); }, 20,
      [this, close] {
        Shot("quest-result");
        Press(close);
      });
  then(17, "the result sheet closes", always, 1, [this, close] { Release(close); });
  then(18, "the map is back", always, 10, [this] {
    Check(!ActiveAt(paths::ADVENTURE_RESULT) && !ActiveAt(paths::QUEST_CARD),
          "closing the result removes the adventure");
    Shot("quest-after");
  });
  // Two more places opened by their unlocks: the route unfolds.
  then(19, "more places open", always, 4, [] {
    // Changes the unlocks in the DB directly rather than earning them, then has the map drawn
    // again. Places with a number up to 3 open; setting the flag on one that is open already
    // changes nothing.
    for (PlaceUnlock& unlock : DB::Instance()->placeUnlocks) {
      if (unlock.kind == PlaceUnlock::Kind::Place && unlock.val <= 3) unlock.unlocked = true;
    }
    QuestCtr::Instance()->ShowOpenPlaces(false);
  });
  then(20, "the route unfolds", always, 6, [this] { Shot("quest-route"); });
  // The advert offer is due on a new game: its badge asks first.
  then(
      21, "the advert offer shows", [this] { return ActiveAt(paths::QUEST_AD); }, 2,
      [this] { Press(paths::QUEST_AD); });
  then(22, "the advert offer lets go", always, 1, [this] { Release(paths::QUEST_AD); });
  then(
      23, "the advert offer asks first", [this] { return ActiveAt(paths::CONFIRM_DIALOG); }, 6,
      [this] {
        Shot("quest-advert");
        Press(paths::CONFIRM_CANCEL);
      });
  then(24, "the advert question is cancelled", always, 1,
       [this] { Release(paths::CONFIRM_CANCEL); });
}

void SmokeTour::BuildCraftingSteps(qint64 frame) {
  // The crafting tab: pick the second weapon, craft it, then the same screen
  // in a wide window.
  const QString screen = paths::GENERATE + "/";
  At(frame, [this] { Press(Tab("generate")); });
  At(frame + 4, [this] { Release(Tab("generate")); });
  // Finds the second entry again for the press and for the release, so it does not matter if the
  // list is rebuilt in between. With fewer than two entries it gives nullptr, which the first
  // check reports.
  auto entry = [this, screen]() -> SceneObject* {
    engine::GameObject* list =
        bridge_.GetScene().Find((screen + "generatables/generatableParent").toStdString());
    return list != nullptr && list->Children().size() >= 2 ? bridge_.Wrap(list->Children()[1].get())
                                                           : nullptr;
  };
  At(frame + 10, [this, entry] {
    Check(entry() != nullptr, "the crafting screen lists at least two weapons");
    Mouse(entry(), "the second recipe", true);
  });
  At(frame + 12, [this, entry] { Mouse(entry(), "the second recipe", false); });
  At(frame + 18, [this] {
    const GenerateCtr* ctr = GenerateCtr::Instance();
    DB* db = DB::Instance();
    // Compares by position: the second entry on screen must stand for the second unlocked recipe,
    // so the list and SearchUnlockedRecipes() have to keep the same order.
    Check(ctr != nullptr && db != nullptr && db->SearchUnlockedRecipes().size() >= 2 &&
              ctr->selectRecipe == db->SearchUnlockedRecipes()[1],
          "tapping the second recipe selects it");
    Shot("crafting-selected");
    Press(paths::GENERATE + "/generateBtn");
  });
  At(frame + 20, [this] { Release(paths::GENERATE + "/generateBtn"); });
  At(frame + 30, [this] {
    const GenerateCtr* ctr = GenerateCtr::Instance();
    // Exactly one: a press and release that counted twice would fail here as well as a tap that
    // did nothing.
    Check(ctr != nullptr && ctr->selectRecipe != nullptr && ctr->selectRecipe->generateNum == 1,
          "the craft button crafts the selected recipe once");
    Shot("crafting-crafted");
  });
  // Once the craft's toasts are gone (3.3 s).
  At(frame + 135, [this] { window_.resize(1180, 820); });
  At(frame + 145, [this] { Shot("crafting-wide"); });
  At(frame + 147, [this] { window_.resize(390, 844); });
}

void SmokeTour::BuildInventorySteps(qint64 frame) {
  auto inventory = [] { return GameMgr::Instance()->inventoryMgr; };
  // The entries as they are at the moment of the call. Those waiting to be destroyed are left out,
  // since they would spoil the comparison with EquipNum() after the list has been rebuilt.
  auto entries = [] {
    std::vector<engine::GameObject*> out;
    engine::GameObject* parent =
        engine::Scene::Current()->Find((ITEM_VIEW + "itemTglParent").toStdString());
    if (parent == nullptr) return out;
    for (const auto& child : parent->Children()) {
      if (!child->IsDestroyPending()) out.push_back(child.get());
    }
    return out;
  };
  auto on = [](const QString& path) {
    engine::GameObject* object = engine::Scene::Current()->Find(path.toStdString());
    auto* toggle = object != nullptr ? object->GetComponent<engine::Toggle>() : nullptr;
    return toggle != nullptr && toggle->IsOn();
  };

  TapAt(frame, Tab("inventory"));
  At(frame + 8, [this, entries] {
    Check(ActiveAt(paths::INVENTORY), "the inventory tab opens its panel");
    Check(entries().size() == static_cast<size_t>(GameMgr::Instance()->inventoryMgr->EquipNum()),
          "the first tab lists every piece of equipment");
  });
  TapAt(frame + 10, ITEM_VIEW + "sortTgls/rank");
  TapEntryAt(frame + 14, std::make_shared<int>(1));
  At(frame + 18, [this, on, entries] {
    Check(on(ITEM_VIEW + "sortTgls/rank"), "the rank sort is on");
    const auto list = entries();
    Check(list.size() > 1 && list[1]->GetComponent<engine::Toggle>()->IsOn(),
          "the tapped entry is picked");
  });
  TapAt(frame + 20, ITEM_VIEW + "favoriteTgl");
  At(frame + 26, [this, entries] {
    const auto list = entries();
    // Entry 1 is still the picked one here, and its star must show without the list being opened
    // again. This mark is also why the discard below has to pass over favourites.
    Check(list.size() > 1 && list[1]->Find("ItemIcon/star")->ActiveSelf(),
          "the favourite's star shows at once");
    Shot("inventory");
  });

  // The last entry nobody wears and nobody marked goes.
  const qint64 discard = frame + 30;
  // Shared, because the index is not known while the steps are being scheduled. One step fills it
  // in a frame before the tap, and TapEntryAt() reads it only when the tap runs. A plain local
  // would be gone by then.
  auto free = std::make_shared<int>(-1);
  auto equipBefore = std::make_shared<int32_t>(0);
  At(discard - 1, [this, entries, inventory, free, equipBefore] {
    *equipBefore = inventory()->EquipNum();
    const auto list = entries();
    *free = -1;
    // Searches from the end and stops at the first match. With five entries, the last of them worn
    // and the fourth free, it picks index 3.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0 && *free < 0; --i) {
      const auto* icon = list[i]->GetComponentInChildren<ItemIcon>(true);
      if (icon->eqPlayer == nullptr && !icon->item->favorite) *free = i;
    }
    Check(*free >= 0, "the inventory holds a piece nobody wears");
  });
  TapEntryAt(discard, free);
  TapAt(discard + 4, INVENTORY + "removeBtn");
  At(discard + 8, [this] {
    Check(ActiveAt(CONFIRM_DIALOG), "the discard asks first");
    Shot("inventory-confirm");
  });
  TapAt(discard + 10, CONFIRM_OK);
  At(discard + 16, [this, inventory, equipBefore] {
    // Exactly one less than just before the tap, so losing the earlier picked favourite along with
    // this piece would also fail.
    Check(inventory()->EquipNum() == *equipBefore - 1, "OK discards the one picked item");
    Check(!ActiveAt(CONFIRM_DIALOG), "OK closes the dialog");
  });

  // Several at once, then the same screen in a wide window.
  const qint64 multi = discard + 20;
  TapAt(multi, ITEM_VIEW + "multiSelect");
  // Entries 0 and 2, so the list needs at least three pieces after the discard. The second tap
  // must leave the first entry picked, which the check below confirms for both.
  TapEntryAt(multi + 4, std::make_shared<int>(0));
  TapEntryAt(multi + 8, std::make_shared<int>(2));
  At(multi + 14, [this, entries] {
    const auto list = entries();
    Check(list.size() > 2 && list[0]->GetComponent<engine::Toggle>()->IsOn() &&
              list[2]->GetComponent<engine::Toggle>()->IsOn(),
          "multi-selection keeps several entries picked");
    Shot("inventory-multi");
    window_.resize(1000, 844);
  });
  At(multi + 20, [this] { Shot("inventory-wide"); });
  At(multi + 22, [this] { window_.resize(390, 844); });
  // The materials: their counts, and no equipment counter.
  TapAt(multi + 28, INVENTORY + "itemKindTgls/ingredient");
  At(multi + 34, [this] {
    Check(!ActiveAt(INVENTORY + "itemNumTxt"), "the materials tab hides the equipment counter");
    Shot("inventory-materials");
  });
}

void SmokeTour::BuildStatusSteps(qint64 frame) {
  const QString screen = paths::STATUS + "/";
  // The page of the selected adventurer's details.
  auto details = [this]() -> QQuickItem* {
    std::vector<QQuickItem*> stack{window_.contentItem()};
    while (!stack.empty()) {
      QQuickItem* item = stack.back();
      stack.pop_back();
      if (item->objectName() == "statusDetails") return item;
      for (QQuickItem* child : item->childItems()) stack.push_back(child);
    }
    return nullptr;
  };
  auto selected = [] {
    const StatusCtr* status = StatusCtr::Instance();
    return status != nullptr ? status->CurrentPlayer() : nullptr;
  };
  // Called once for the press and once for the release. It wraps the card at index 1, or passes
  // nullptr to Mouse() when the roster has fewer than two.
  auto card = [this, screen](bool down) {
    SceneObject* roster = bridge_.find(screen + "playerParent");
    SceneObject* entry = roster != nullptr && roster->Children()->rowCount() > 1
                             ? roster->Children()->at(1)
                             : nullptr;
    Mouse(entry, "the roster's second card", down);
  };
  TapAt(frame, Tab("status"));
  At(frame + 6, [this, screen, selected] {
    Check(ActiveAt(paths::STATUS) && selected() != nullptr,
          "the status tab opens with an adventurer selected");
  });
  At(frame + 8, [card] { card(true); });
  At(frame + 9, [card] { card(false); });
  At(frame + 14, [this, selected] {
    const PartyMgr* party = GameMgr::Instance()->partyMgr;
    Check(selected() != nullptr && party->players.size() > 1 && selected() == party->players[1],
          "tapping the second card selects that adventurer");
    Shot("status");
  });
  TapAt(frame + 16, screen + "rightPanelParent/right");
  At(frame + 22, [this, screen] {
    Check(ActiveAt(screen + "itemView"), "a tap on a slot opens the item picker");
    Shot("status-picker");
  });
  TapAt(frame + 24, screen + "itemView/equipBtn");
  At(frame + 30, [this, screen, selected] {
    Check(!ActiveAt(screen + "itemView") && selected() != nullptr &&
              selected()->FindEquipped(Bodypart::right) != nullptr,
          "the picked item is worn and the picker closes");
    Shot("status-equipped");
  });
  // The party's positions lie below the slots: the page is scrolled to them.
  At(frame + 31, [this, screen, details] {
    QQuickItem* page = details();
    QQuickItem* position = ViewOf(bridge_.find(screen + "tacticsPlayerBtns/pos5"));
    Check(page != nullptr && position != nullptr, "the status page shows the party's positions");
    if (page == nullptr || position == nullptr) return;
    const auto* content = page->property("contentItem").value<QQuickItem*>();
    // The position is measured within the page's content, so the result does not depend on how far
    // the page is scrolled. It ends up 120 below the top edge: y = 500 scrolls to 380, while y =
    // 80 would give -40 and stays at 0.
    const qreal y = position->mapToItem(content, QPointF(0, 0)).y();
    page->setProperty("contentY", std::max<qreal>(0, y - 120));
  });
  TapAt(frame + 32, screen + "tacticsPlayerBtns/pos5");
  At(frame + 35, [this] { Shot("status-party"); });
  // The same position is tapped twice: the first tap is expected to empty it, the second to open
  // the list of adventurers for the empty place.
  TapAt(frame + 36, screen + "tacticsPlayerBtns/pos5");
  At(frame + 42, [this, screen] {
    Check(ActiveAt(screen + "tacticsPlayerSelectPanel"),
          "an emptied party position offers the adventurers outside the party");
    Shot("status-chooser");
  });
  TapAt(frame + 44, screen + "tacticsPlayerSelectPanel/tacticsPlayerSelectParent/candidate");
  At(frame + 50, [this, screen, details] {
    // A full party of five whose last member stands at position 5 shows that the candidate took
    // the emptied place and not another. The page then goes back to its top for the wide
    // screenshot.
    const auto party = GameMgr::Instance()->partyMgr->Party();
    Check(!ActiveAt(screen + "tacticsPlayerSelectPanel") && party.size() == 5 &&
              party.back()->position == 5,
          "the candidate takes the empty position");
    if (QQuickItem* page = details()) page->setProperty("contentY", 0);
    window_.resize(1180, 844);
  });
  At(frame + 58, [this] { Shot("status-wide"); });
  At(frame + 60, [this] { window_.resize(390, 844); });
}

void SmokeTour::BuildSettingSteps(qint64 frame) {
  TapAt(frame, Tab("setting"));
  At(frame + 8, [this] {
    Check(ActiveAt(paths::SETTING), "the settings tab opens its panel");
    Shot("setting");
  });
  // A press on the middle of the effects' slider moves it there; letting go sets it.
  TapAt(frame + 12, paths::SETTING + "/se");
  At(frame + 18, [this] {
    const float volume = SoundMgr::Instance()->SEVolume();
    // Both ends are excluded: a slider that ignored the position and jumped to silence or to full
    // volume would fail.
    Check(volume > 0.0f && volume < 1.0f, "the effects' slider sets their volume when let go");
  });
  // Before place 45 is cleared the panel stays shut; after, it opens.
  TapAt(frame + 22, SETTING_MENU + "rebirthMenuBtn");
  At(frame + 28, [this] {
    Check(!ActiveAt(paths::REBIRTH_PANEL), "the rebirth panel waits for place 45's clear");
    Shot("setting-rebirth-locked");
    // Clears the place in the running game instead of playing it. Open() comes after the clear,
    // and the same button is tapped again six frames later, now expecting the panel.
    GameMgr::Instance()->Clear(SettingCtr::REBIRTH_PLACE_ID, 1);
    SettingCtr::Instance()->Open();
  });
  TapAt(frame + 34, SETTING_MENU + "rebirthMenuBtn");
  TapAt(frame + 40, REBIRTH_PANEL + "rebirthTgls/money");
  At(frame + 46, [this] {
    Check(ActiveAt(paths::REBIRTH_PANEL), "the rebirth panel opens once place 45 is cleared");
    Shot("setting-rebirth");
    window_.resize(1000, 844);
  });
  At(frame + 52, [this] { Shot("setting-rebirth-wide"); });
  TapAt(frame + 54, REBIRTH_PANEL + "closeBtn");
  At(frame + 60, [this] {
    Check(!ActiveAt(paths::REBIRTH_PANEL), "the rebirth panel closes");
    Shot("setting-wide");
    window_.resize(390, 844);
  });
  // The developer panel, in a program started with it.
  At(frame + 64, [this] {
    // These steps are scheduled whether or not the panel exists, so each one looks for itself and
    // does nothing without it. Left out of one step, the test would turn a missing panel into work
    // on an object that is not there.
    if (bridge_.find(paths::DEBUG_PANEL) == nullptr) return;
    Press(SETTING_MENU + "debugBtn");
  });
  At(frame + 65, [this] {
    if (bridge_.find(paths::DEBUG_PANEL) == nullptr) return;
    Release(SETTING_MENU + "debugBtn");
  });
  At(frame + 72, [this] {
    if (bridge_.find(paths::DEBUG_PANEL) == nullptr) return;
    Check(ActiveAt(paths::DEBUG_PANEL), "the settings screen opens the developer panel");
    Shot("debug");
    window_.resize(1000, 844);
  });
  At(frame + 78, [this] {
    if (bridge_.find(paths::DEBUG_PANEL) == nullptr) return;
    Shot("debug-wide");
    window_.resize(390, 844);
    // Its keys are the skin's own drawing: the close button is pressed as it would be.
    engine::GameObject* close =
        bridge_.GetScene().Find((paths::DEBUG_PANEL + "/closeBtn").toStdString());
    if (close != nullptr) close->GetComponent<engine::Button>()->Click();
    Check(!ActiveAt(paths::DEBUG_PANEL), "the developer panel closes");
  });
}

void SmokeTour::TapAt(qint64 frame, const QString& path) {
  At(frame, [this, path] { Press(path); });
  At(frame + 1, [this, path] { Release(path); });
}

// The index is read and the entry looked up when the tap runs, not when it is scheduled, so an
// earlier step can still choose the entry. Press and release are a frame apart and each finds the
// entry again.
void SmokeTour::TapEntryAt(qint64 frame, std::shared_ptr<const int> index) {
  auto tap = [this, index](bool down) {
    SceneObject* parent = bridge_.find(ITEM_VIEW + "itemTglParent");
    SceneObject* entry = parent != nullptr ? parent->Children()->at(*index) : nullptr;
    Mouse(entry, QString("the inventory's entry %1").arg(*index), down);
  };
  At(frame, [tap] { tap(true); });
  At(frame + 1, [tap] { tap(false); });
}

void SmokeTour::OnFrame(qint64 frame) {
  // Runs every step that has come due, so steps on the same frame, or on frames that were jumped
  // over, all run in this call and in order. Steps go before waits. A step must not call At() or
  // When() itself, as that would change a list while it is being walked.
  while (next_ < steps_.size() && steps_[next_].frame <= frame) {
    steps_[next_++].run();
  }
  for (Wait& w : waits_) {
    if (w.done || frame < w.from) continue;
    // A negative due means that the condition has not held yet. Once set, it stays: ready at frame
    // 300 with a delay of 6 runs at 306, even if the condition no longer holds by then.
    if (w.due < 0 && w.ready()) w.due = frame + w.delay;
    if (w.due >= 0 && frame >= w.due) {
      w.done = true;
      w.run();
    } else if (frame >= w.deadline) {
      // Marked as done before the check, so that a missed deadline is reported once and not on
      // every later frame.
      w.done = true;
      Check(false, w.what);
    }
  }
}

QQuickItem* SmokeTour::ViewOf(SceneObject* object) const {
  return hand_.ViewOf(object);
}

void SmokeTour::Mouse(const QString& path, bool down) {
  hand_.Mouse(path, down);
}

void SmokeTour::Mouse(SceneObject* object, const QString& what, bool down) {
  hand_.Mouse(object, what, down);
}

void SmokeTour::Press(const QString& path) {
  Mouse(path, true);
}

void SmokeTour::Release(const QString& path) {
  Mouse(path, false);
}

void SmokeTour::Shot(const QString& name) {
  hand_.Shot(name);
}

void SmokeTour::Check(bool ok, const QString& what) {
  hand_.Check(ok, what);
}

bool SmokeTour::ActiveAt(const QString& path) const {
  return hand_.ActiveAt(path);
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
      // The first equipment is kept as a fallback and replaced only by a worn piece, which ends
      // the search. With an unworn sword, an unworn shield and a worn helmet, the helmet is taken;
      // with nobody wearing anything, the sword.
      if (item == nullptr || worn) item = owned;
      if (worn) break;
    } else if (!equipment && isMaterial) {
      item = owned;
      break;
    }
  }
  // A rare toast must ask for equipment as well, because the cast below does not check that the
  // item is an Equip. With fewer than two affixes in the DB, the copy keeps those it was cloned
  // with. The affixes are pointers to the DB's own entries, so these must outlive the copy.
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
