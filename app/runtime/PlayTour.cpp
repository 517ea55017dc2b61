/*
 * Plays the game through its screens as a queue of taps and waits, and checks that what was played
 * survives a restart. The constructor fills the queue for one of two modes: the play run goes
 * through an adventure, equipment, crafting and the volume, then writes a snapshot of the game to
 * the notes file; the check run compares those notes with a fresh snapshot. OnFrame runs at most
 * one step a frame, and a step not ready in time ends the tour. Steps hand results on through
 * before_, carried_, found_, worn_ and slot_, so their order matters.
 */
#include "runtime/PlayTour.h"

#include <QFile>
#include <QQuickWindow>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

#include "bridge/SceneBridge.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "data/Recipe.h"
#include "engine/Scene.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/GenerateCtr.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "runtime/ScenePaths.h"
#include "town/QuestCtr.h"
#include "ui/BodypartBtn.h"
#include "ui/ItemIcon.h"
#include "ui/SoundMgr.h"
#include "ui/StatusCtr.h"

namespace tabiji::app {
namespace {

const QString PICKER = paths::STATUS + "/itemView";
const QString BGM_SLIDER = paths::SETTING + "/bgm";
const QString PLACE_MENU = paths::QUEST_PLACE_PANEL + "/placeDetailBtnParent";
const QString SET_UP = paths::QUEST_PLACE_PANEL + "/advPanel";
const QString PLACE_BACK = paths::QUEST_PLACE_PANEL + "/header/backBtn";
const QString SKIP = paths::QUEST_CARD + "/waitPanel/skipBtn";
const QString RESULT_CLOSE = paths::ADVENTURE_RESULT + "/closeBtn";

bool SpeedOn() {
  engine::GameObject* speed = engine::Scene::Current()->Find(paths::BATTLE_SPEED.toStdString());
  const auto* toggle = speed != nullptr ? speed->GetComponent<engine::Toggle>() : nullptr;
  return toggle != nullptr && toggle->IsOn();
}

bool EnemiesShow() {
  engine::GameObject* enemies = engine::Scene::Current()->Find(paths::BATTLE_ENEMIES.toStdString());
  return enemies != nullptr && enemies->ChildCount() > 0;
}

// Three decimals, so 0.3 becomes "0.300". Snapshots compare volumes as this text, and a change too
// small to move the third decimal does not show.
QString Volume(float value) {
  return QString::number(value, 'f', 3);
}

// One line of the notes, whatever the game's text holds.
QString Line(const std::string& text) {
  // In the notes a tab parts key from value and a line break ends the entry, so neither may stay
  // inside a text: "a", a line break and "b" become "a | b".
  return QString::fromStdString(text).replace('\n', " | ").replace('\t', ' ');
}

QString SlotPath(Bodypart bp) {
  return paths::STATUS + "/rightPanelParent/" + QString::fromUtf8(BodypartBtn::NameOf(bp).data());
}

}  // namespace

PlayTour::PlayTour(QQuickWindow& window, SceneBridge& bridge, QString screenshotDir,
                   QString notesFile, Mode mode, QObject* parent)
    : QObject(parent),
      hand_(window, bridge, std::move(screenshotDir), mode == Mode::Play ? "play" : "check"),
      notes_(std::move(notesFile)) {
  // The whole queue is built before its first step runs, so the builders rely on no game state;
  // steps look up their objects when they run.
  if (mode == Mode::Play) {
    BuildPlay();
  } else {
    BuildCheck();
  }
}

// Describes the game as texts under keys, so that both runs and the notes compare the same
// strings. Empty while the game, its party or its inventory is missing.
PlayTour::State PlayTour::Snapshot() {
  State state;
  const GameMgr* game = GameMgr::Instance();
  if (game == nullptr || game->partyMgr == nullptr || game->inventoryMgr == nullptr) return state;
  state["stones"] = QString::number(game->stone);
  state["money"] = QString::number(game->money);
  if (const SoundMgr* sound = SoundMgr::Instance()) {
    state["volume bgm"] = Volume(sound->BGMVolume());
    state["volume se"] = Volume(sound->SEVolume());
  }
  for (const ClearData& clear : game->cleardDataList) {
    QStringList difficulties;
    for (int32_t id : clear.difficultyIdSet) difficulties << QString::number(id);
    state[QString("cleared place %1").arg(clear.placeId)] = difficulties.join(' ');
  }
  if (const DB* db = DB::Instance()) {
    for (const Recipe& recipe : db->recipes) {
      if (recipe.generateNum > 0) {
        state[QString("recipe %1 crafted").arg(recipe.id)] = QString::number(recipe.generateNum);
      }
    }
  }
  const auto& players = game->partyMgr->players;
  for (size_t i = 0; i < players.size(); ++i) {
    const Player& p = *players[i];
    const QString who = QString("adventurer %1").arg(i);
    state[who] = QString("%1 exp %2 position %3").arg(Line(p.name)).arg(p.totalExp).arg(p.position);
    // An empty slot is written as "-" rather than left out, so taking a piece off shows as a
    // changed value, not as a lost key.
    for (Bodypart bp : Player::BODYPARTS) {
      const std::shared_ptr<Equip> equip = p.FindEquipped(bp);
      state[who + " wears " + QString::fromUtf8(BodypartBtn::NameOf(bp).data())] =
          equip != nullptr ? Line(equip->Name() + " " + equip->ToString()) : "-";
    }
  }
  QStringList equipment;
  for (const auto& item : game->inventoryMgr->items) {
    if (const auto* material = dynamic_cast<const Ingredient*>(item.get())) {
      state["material " + Line(material->Name())] = QString::number(material->num);
    } else {
      equipment << Line(item->Name() + " " + item->ToString());
    }
  }
  // Sorted, so the order of the inventory makes no difference after a restart. Two equal pieces
  // stay two entries, so one more copy still changes the text.
  equipment.sort();
  state["equipment"] = equipment.join(" / ");
  return state;
}

// Only stores the step; OnFrame asks `ready` frame by frame until it holds, then calls `run` after
// `delay` more frames. `patience` limits the whole wait, the delay included.
void PlayTour::Then(QString what, std::function<bool()> ready, qint64 delay,
                    std::function<void()> run, qint64 patience) {
  steps_.push_back({std::move(what), std::move(ready), delay, std::move(run), patience});
}

// Press and release are separate steps, so the game runs frames in between: after a press on frame
// 50 the release is first looked at on 51 and, with its delay of 1, made on 52.
void PlayTour::Tap(const QString& path, qint64 delay, QPointF where) {
  Then(
      path + " shows", [this, path] { return hand_.Shows(hand_.Bridge().find(path)); }, delay,
      [this, path, where] { hand_.Mouse(path, true, where); });
  Then(
      "its release", [] { return true; }, 1,
      [this, path, where] { hand_.Mouse(path, false, where); });
}

// The second step does nothing when it runs; it holds the queue until 8 frames after the panel is
// first seen, so the steps behind it find the panel there.
void PlayTour::TapTab(const QString& name) {
  Tap(paths::Tab(name), 4);
  Then(
      "the " + name + " tab's panel shows",
      [this, name] { return hand_.ActiveAt(paths::Panel(name)); }, 8, [] {});
}

qint64 PlayTour::FrameBudget() const {
  qint64 budget = 0;
  // Counts the whole queue, steps already run included. The speed toggle's step, with a patience
  // of 10 and no delay, adds 11 frames.
  for (const Step& step : steps_) budget += step.patience + step.delay + 1;
  return budget;
}

void PlayTour::OnFrame(qint64 frame) {
  if (Finished()) return;
  Step& step = steps_[next_];
  if (waitingSince_ < 0) waitingSince_ = frame;
  // Once `ready` has held it is not asked again for this step: ready on frame 100 with a delay of
  // 4 means the step runs on 104, even if the condition has lapsed by then.
  if (due_ < 0 && step.ready()) due_ = frame + step.delay;
  // Tested before the patience, so a step that falls due on the very frame its patience would run
  // out still runs.
  if (due_ >= 0 && frame >= due_) {
    ++next_;
    waitingSince_ = -1;
    due_ = -1;
    step.run();
    if (Finished()) emit finished();
  } else if (frame - waitingSince_ > step.patience) {
    // Later steps build on this one, so a step that never came ends the tour instead of being
    // skipped.
    hand_.Check(false, step.what);
    hand_.Shot("failed");  // what the player saw instead
    Stop();
  }
}

// Puts next_ behind the last step, so OnFrame does nothing more. finished() is emitted here too,
// so it tells that the tour is over, not that it went well.
void PlayTour::Stop() {
  next_ = steps_.size();
  emit finished();
}

void PlayTour::BuildPlay() {
  Then(
      "the quest map shows at start", [this] { return hand_.ActiveAt(paths::Panel("quest")); }, 10,
      [this] {
        // Both are taken before the first tap: before_ to tell at the end what changed, carried_
        // to tell which items the adventure brought.
        before_ = Snapshot();
        if (const GameMgr* game = GameMgr::Instance(); game && game->inventoryMgr) {
          carried_.assign(game->inventoryMgr->items.begin(), game->inventoryMgr->items.end());
        }
        hand_.Check(!before_.empty(), "a new game has a party and an inventory");
        hand_.Shot("play-start");
      });
  BuildAdventureSteps();
  BuildEquipSteps();
  BuildCraftSteps();
  BuildVolumeSteps();
  Then(
      "the last screen", [] { return true; }, 4,
      [this] {
        const State after = Snapshot();
        // What the player did shows in the game's state.
        auto changed = [&](const QString& key) {
          // A key that is new since the start counts as changed, one that has gone does not. So
          // "cleared place 1" passes if the place had no entry before.
          const auto was = before_.find(key);
          const auto is = after.find(key);
          return is != after.end() && (was == before_.end() || was->second != is->second);
        };
        hand_.Check(changed(QString("adventurer 0 wears %1")
                                .arg(QString::fromUtf8(
                                    BodypartBtn::NameOf(static_cast<Bodypart>(slot_)).data()))),
                    "the first adventurer wears something new");
        hand_.Check(changed("volume bgm"), "the music's volume moved");
        hand_.Check(changed("stones"), "the skip cost stones");
        hand_.Check(changed("adventurer 0"), "the adventure brought experience");
        hand_.Check(changed("cleared place 1"), "place 1 counts as cleared");
        hand_.Check(changed("equipment"), "the crafted piece is in the inventory");
        WriteNotes(after);
      });
}

// The index counts only entries that are active and not about to be destroyed, from the end when
// it is negative: of 4 such entries, -1 gives 4 - 1 = 3, the last, while -5 gives -1 and so no
// entry. Each step looks the entry up anew, because the list need not exist when the queue is
// built.
void PlayTour::TapChild(const QString& parent, int index) {
  auto child = [this, parent, index]() -> SceneObject* {
    engine::GameObject* list = hand_.Bridge().GetScene().Find(parent.toStdString());
    if (list == nullptr) return nullptr;
    std::vector<engine::GameObject*> shown;
    for (const auto& c : list->Children()) {
      if (!c->IsDestroyPending() && c->ActiveSelf()) shown.push_back(c.get());
    }
    const int at = index < 0 ? static_cast<int>(shown.size()) + index : index;
    return at >= 0 && at < static_cast<int>(shown.size()) ? hand_.Bridge().Wrap(shown[at])
                                                          : nullptr;
  };
  const QString what = QString("entry %1 of %2").arg(index).arg(parent);
  Then(
      what + " shows", [this, child] { return hand_.Shows(child()); }, 2,
      [this, child, what] { hand_.Mouse(child(), what, true); });
  Then(
      what + " lets go", [] { return true; }, 1,
      [this, child, what] { hand_.Mouse(child(), what, false); });
}

void PlayTour::BuildAdventureSteps() {
  // Held by a shared pointer that the steps' lambdas copy, since this function has returned before
  // they run.
  auto stones = std::make_shared<int32_t>(0);
  Tap(paths::QUEST_PLACE, 2);
  Then(
      "the place screen opens", [this] { return hand_.ActiveAt(paths::QUEST_PLACE_PANEL); }, 10,
      [this] { hand_.Shot("play-place"); });
  TapChild(PLACE_MENU, 0);
  Then(
      "the adventure's set-up opens", [this] { return hand_.ActiveAt(SET_UP); }, 6, [] {});
  // The longest exploration: the most events, so the likeliest find.
  TapChild(SET_UP + "/advTimeTgls", -1);
  Then(
      "the time is chosen", [] { return true; }, 3, [this] { hand_.Shot("play-setup"); });
  Tap(SET_UP + "/okBtn");
  Then(
      "the adventure starts",
      [] {
        const QuestCtr* quest = QuestCtr::Instance();
        return quest != nullptr && quest->IsAdventureRunning();
      },
      4, [] {});
  // Back to the map while the place screen is still up: from the set-up to the
  // place's menu, from there to the map.
  for (int i = 0; i < 2; ++i) {
    // The button may have gone by the time of a pass, and that is no failure: nothing is pressed
    // then, and the flag keeps a release from coming without its press.
    auto back = std::make_shared<bool>(false);
    Then(
        "the place screen's back button", [] { return true; }, 2,
        [this, back] {
          *back = hand_.ActiveAt(PLACE_BACK);
          if (*back) hand_.Mouse(PLACE_BACK, true);
        });
    Then(
        "the back button lets go", [] { return true; }, 1,
        [this, back] {
          if (*back) hand_.Mouse(PLACE_BACK, false);
        });
  }
  // The stones are noted before the skip is tapped, to be compared once the run has opened.
  Then(
      "the adventure's card shows on place 1", [this] { return hand_.ActiveAt(paths::QUEST_CARD); },
      10,
      [this, stones] {
        *stones = GameMgr::Instance()->stone;
        hand_.Shot("play-adventure");
      });
  Tap(SKIP);
  Then(
      "the skip asks first", [this] { return hand_.ActiveAt(paths::CONFIRM_DIALOG); }, 4,
      [this] { hand_.Shot("play-skip"); });
  Tap(paths::CONFIRM_OK);
  Then(
      "the adventure run opens", [this] { return hand_.ActiveAt(paths::BATTLE); }, 2,
      [this, stones] {
        hand_.Check(GameMgr::Instance()->stone < *stones, "the skip takes stones");
      });
  Tap(paths::BATTLE_SPEED);
  Then(
      "the speed toggle is on", [] { return SpeedOn(); }, 0, [] {}, 10);
  // The place's traps and chests come by chance: an event is shot when one comes.
  Then(
      "an event or the battle shows",
      [this] { return hand_.ActiveAt(paths::ADVENTURE_EVENT) || EnemiesShow(); }, 8,
      [this] {
        // Asked again, because the step may have come due through the enemies, or the event may
        // have passed during the delay. The patience of 30 * 120 is 3600 frames, two minutes at 30
        // frames a second.
        if (hand_.ActiveAt(paths::ADVENTURE_EVENT)) hand_.Shot("play-event");
      },
      30 * 120);
  Then(
      "the adventure's battle is fought",
      [this] {
        // Enemies still in the scene are not enough: with the result sheet up the fight is over,
        // and the step does not become ready.
        return hand_.ActiveAt(paths::BATTLE) && EnemiesShow() &&
               !hand_.ActiveAt(paths::ADVENTURE_RESULT);
      },
      10,
      [this] {
        hand_.Check(SpeedOn(), "the battle runs at three times the speed");
        hand_.Shot("play-battle");
      },
      30 * 120);
  Then(
      "the result sheet shows", [this] { return hand_.ActiveAt(paths::ADVENTURE_RESULT); }, 20,
      [this] { hand_.Shot("play-result"); }, 30 * 120);
  Tap(RESULT_CLOSE);
  Then(
      "the map is back", [this] { return !hand_.ActiveAt(paths::ADVENTURE_RESULT); }, 6,
      [this] {
        hand_.Check(!hand_.ActiveAt(paths::QUEST_CARD), "collecting the result ends the adventure");
        // Items are compared as objects, not by name, so a piece equal to one already carried
        // still counts as found.
        for (const auto& item : GameMgr::Instance()->inventoryMgr->items) {
          if (std::find(carried_.begin(), carried_.end(), item) == carried_.end()) {
            found_.push_back(item);
          }
        }
        hand_.Shot("play-collected");
      });
}

void PlayTour::BuildEquipSteps() {
  // The first adventurer puts on a piece nobody wears, through the slot and the picker.
  TapTab("status");
  Then(
      "the status screen selects the first adventurer",
      [] {
        // The step's action takes the first adventurer without a check, so it has to wait until
        // the party has one.
        const StatusCtr* status = StatusCtr::Instance();
        const GameMgr* game = GameMgr::Instance();
        return status != nullptr && game != nullptr && !game->partyMgr->players.empty() &&
               status->CurrentPlayer() == game->partyMgr->players.front();
      },
      2,
      [this] {
        const GameMgr* game = GameMgr::Instance();
        const Player& p = *game->partyMgr->players.front();
        // A piece the adventure found if one fits, else any piece nobody wears.
        for (bool foundOnly : {true, false}) {
          for (Bodypart bp : Player::BODYPARTS) {
            for (const auto& item : game->inventoryMgr->Search(bp, p)) {
              const auto* equip = dynamic_cast<const Equip*>(item.get());
              const bool found = std::find(found_.begin(), found_.end(), item) != found_.end();
              // The loops go on after a hit, but a set worn_ bars any later one. The first match
              // wins, and the second pass, open to pieces outside found_, counts only when the
              // first chose nothing.
              if (equip != nullptr && game->partyMgr->WhoEquipped(*equip) == nullptr &&
                  (found || !foundOnly) && worn_ == nullptr) {
                worn_ = item;
                slot_ = static_cast<int>(bp);
              }
            }
          }
        }
        if (worn_ != nullptr && std::find(found_.begin(), found_.end(), worn_) == found_.end()) {
          std::fprintf(stderr,
                       "tabiji: play: the adventure found nothing to wear; a piece "
                       "from the inventory goes on instead\n");
        }
        hand_.Check(worn_ != nullptr, "the inventory holds a piece the first adventurer can wear");
        hand_.Shot("play-status");
      });
  // The slot's path is made inside the lambdas because slot_ is chosen only when the step before
  // runs; Tap would fix the path while the queue is built. With no piece chosen this step never
  // becomes ready, and the tour ends here.
  Then(
      "a slot to fill",
      [this] {
        return worn_ != nullptr &&
               hand_.Shows(hand_.Bridge().find(SlotPath(static_cast<Bodypart>(slot_))));
      },
      0, [this] { hand_.Mouse(SlotPath(static_cast<Bodypart>(slot_)), true); });
  Then(
      "the slot's release", [] { return true; }, 1,
      [this] { hand_.Mouse(SlotPath(static_cast<Bodypart>(slot_)), false); });
  // The picker's entry that shows the chosen piece.
  auto entry = [this]() -> SceneObject* {
    engine::GameObject* list =
        hand_.Bridge().GetScene().Find((PICKER + "/itemTglParent").toStdString());
    if (list == nullptr) return nullptr;
    for (const auto& child : list->Children()) {
      const auto* icon = child->GetComponentInChildren<ItemIcon>(true);
      // Looks for the chosen object itself, not one of the same name. An entry about to be
      // destroyed is passed over, since it could be gone before the release.
      if (!child->IsDestroyPending() && icon != nullptr && icon->item == worn_) {
        return hand_.Bridge().Wrap(child.get());
      }
    }
    return nullptr;
  };
  Then(
      "the picker lists the piece", [this, entry] { return hand_.Shows(entry()); }, 4,
      [this, entry] { hand_.Mouse(entry(), "the piece in the picker", true); });
  Then(
      "the piece's release", [] { return true; }, 1,
      [this, entry] { hand_.Mouse(entry(), "the piece in the picker", false); });
  Then(
      "the piece is picked", [] { return true; }, 3, [this] { hand_.Shot("play-picker"); });
  Tap(PICKER + "/equipBtn");
  Then(
      "the picker closes on 装備", [this] { return !hand_.ActiveAt(PICKER); }, 6,
      [this] {
        const Player& p = *GameMgr::Instance()->partyMgr->players.front();
        hand_.Check(p.FindEquipped(static_cast<Bodypart>(slot_)) == worn_,
                    "the first adventurer wears the picked piece");
        hand_.Shot("play-equipped");
      });
}

void PlayTour::BuildCraftSteps() {
  // The second recipe, tapped and crafted once.
  TapTab("generate");
  auto entry = [this]() -> SceneObject* {
    engine::GameObject* list = hand_.Bridge().GetScene().Find(
        (paths::GENERATE + "/generatables/generatableParent").toStdString());
    // Takes the second child as it stands, without passing over hidden ones as TapChild does. The
    // selection step below expects the second unlocked recipe, so both lists must run in the same
    // order.
    return list != nullptr && list->Children().size() >= 2
               ? hand_.Bridge().Wrap(list->Children()[1].get())
               : nullptr;
  };
  Then(
      "the crafting screen lists two recipes", [this, entry] { return hand_.Shows(entry()); }, 0,
      [this, entry] { hand_.Mouse(entry(), "the second recipe", true); });
  auto crafted = std::make_shared<int32_t>(0);
  Then(
      "the recipe's release", [] { return true; }, 1,
      [this, entry, crafted] { hand_.Mouse(entry(), "the second recipe", false); });
  Then(
      "the second recipe is selected",
      [] {
        const GenerateCtr* ctr = GenerateCtr::Instance();
        DB* db = DB::Instance();
        return ctr != nullptr && db->SearchUnlockedRecipes().size() >= 2 &&
               ctr->selectRecipe == db->SearchUnlockedRecipes()[1];
      },
      3,
      [this, crafted] {
        *crafted = GenerateCtr::Instance()->selectRecipe->generateNum;
        hand_.Shot("play-recipe");
      });
  Tap(paths::GENERATE + "/generateBtn");
  Then(
      "the craft button crafts the recipe once",
      [crafted] {
        const GenerateCtr* ctr = GenerateCtr::Instance();
        // Exactly one more than was noted at the selection: from 0 the count must reach 1, and a
        // jump to 2 would leave the step waiting until it fails.
        return ctr->selectRecipe != nullptr && ctr->selectRecipe->generateNum == *crafted + 1;
      },
      10, [this] { hand_.Shot("play-crafted"); });
}

void PlayTour::BuildVolumeSteps() {
  // The music's slider, tapped a third of the way along.
  TapTab("setting");
  auto was = std::make_shared<float>(0.0f);
  Then(
      "the settings show", [] { return SoundMgr::Instance() != nullptr; }, 0,
      [was] { *was = SoundMgr::Instance()->BGMVolume(); });
  Tap(BGM_SLIDER, 1, {0.3, 0.5});
  // Waits for a volume other than the noted one, so the tapped spot must stand for a different
  // volume than the slider had before.
  Then(
      "the music's volume follows the slider",
      [was] { return SoundMgr::Instance()->BGMVolume() != *was; }, 4,
      [this] { hand_.Shot("play-setting"); }, 20);
}

void PlayTour::BuildCheck() {
  Then(
      "the quest map shows after the restart",
      [this] { return hand_.ActiveAt(paths::Panel("quest")); }, 10,
      [this] {
        hand_.Shot("check-start");
        hand_.Check(!hand_.ActiveAt(paths::QUEST_CARD), "no adventure waits after the restart");
        const State saved = ReadNotes();
        // Without notes this check fails, and so does the second loop's check for each key of the
        // present state.
        hand_.Check(!saved.empty(), "the play run left its notes in " + notes_);
        const State now = Snapshot();
        // Compares both ways: noted values against the present ones, then present keys against the
        // notes, to find what was not there before. With 40 stones noted and 45 now, the message
        // reads "after the restart, stones is 45, not 40".
        for (const auto& [key, value] : saved) {
          const auto found = now.find(key);
          const QString is = found != now.end() ? found->second : "(nothing)";
          hand_.Check(is == value,
                      QString("after the restart, %1 is %2, not %3").arg(key, is, value));
        }
        for (const auto& [key, value] : now) {
          hand_.Check(saved.count(key) > 0, "after the restart, a new " + key + ": " + value);
        }
      });
  // Each changed screen as the player finds it again.
  TapTab("status");
  Then(
      "the status screen", [] { return true; }, 2, [this] { hand_.Shot("check-status"); });
  TapTab("generate");
  Then(
      "the crafting screen", [] { return true; }, 2, [this] { hand_.Shot("check-crafting"); });
  TapTab("setting");
  Then(
      "the settings screen", [] { return true; }, 2,
      [this] {
        engine::GameObject* object = hand_.Bridge().GetScene().Find(BGM_SLIDER.toStdString());
        const auto* slider = object != nullptr ? object->GetComponent<engine::Slider>() : nullptr;
        // Compared without tolerance: the slider must hold the very number the sound manager
        // holds.
        hand_.Check(slider != nullptr && slider->Value() == SoundMgr::Instance()->BGMVolume(),
                    "the music's slider stands at the saved volume");
        hand_.Shot("check-setting");
      });
}

// Replaces the notes of an earlier run. `out` is declared after `file` and so destroyed first,
// which flushes it while the file is still open. A file that cannot be opened counts as a failed
// check.
void PlayTour::WriteNotes(const State& state) {
  QFile file(notes_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    hand_.Check(false, "the notes can be written to " + notes_);
    return;
  }
  QTextStream out(&file);
  for (const auto& [key, value] : state) out << key << '\t' << value << '\n';
}

PlayTour::State PlayTour::ReadNotes() {
  State state;
  QFile file(notes_);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return state;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const qsizetype tab = line.indexOf('\t');
    // Splits at the first tab. An empty value is kept, as for "equipment" with nothing behind its
    // tab, while a line without a tab or without a key is dropped.
    if (tab > 0) state[line.left(tab)] = line.mid(tab + 1);
  }
  return state;
}

}  // namespace tabiji::app
