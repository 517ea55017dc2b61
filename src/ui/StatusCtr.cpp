/*
 * Draws the status screen and carries out its taps. GenPlayerTgls rebuilds the roster list and
 * switches one entry on; that entry's listener runs TapPlayerTgl, which records the selection and
 * redraws slots, numbers and skills. An action that changes the roster first takes a RosterUndo,
 * then changes the players in memory, then calls SavePlayersOrUndo, and the redraw after it shows
 * whichever state survived. Taps that open a picker or a dialog only remember what was asked, so
 * the step that finishes them checks the conditions again.
 */
#include "ui/StatusCtr.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "characters/Attribute.h"
#include "characters/Job.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "characters/Skill.h"
#include "characters/Status.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "town/QuestCtr.h"
#include "ui/BodypartBtn.h"
#include "ui/DestroyEntriesNow.h"
#include "ui/ImageMgr.h"
#include "ui/NortifyMgr.h"
#include "ui/SkillInfoPanel.h"
#include "ui/TacticsPlayerBtn.h"
#include "ui/TacticsPlayerTgl.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "ui";

void Toast(std::string_view text) {
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(std::string(text));
}

// An empty reference is skipped, so a scene may leave out a label without stopping the rest of the
// redraw.
void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.Get()) l->SetText(std::move(text));
}

// Null when there is no GameMgr or it has no party manager; callers check before they use it.
PartyMgr* Roster() {
  GameMgr* game = GameMgr::Instance();
  return game != nullptr ? game->partyMgr : nullptr;
}

// Strongest first; equal levels keep roster order.
std::vector<std::shared_ptr<Player>> ByLevel(std::vector<std::shared_ptr<Player>> players) {
  // The parameter is a copy, so the party's own order stays as it is. Levels 5, 9, 5 come out as
  // the second, the first, then the third player.
  std::stable_sort(players.begin(), players.end(),
                   [](const auto& a, const auto& b) { return a->Lv() > b->Lv(); });
  return players;
}

// The type icon of an active skill: no damage, healing, magic, or a strike.
int32_t SkillTypeOf(const Skill& skill) {
  // The order of the tests matters: a skill based on INT with val -30 is healing (1), and one with
  // val 0 is 2; only a positive val gets as far as the magic test.
  if (skill.val == 0) return 2;
  if (skill.val < 0) return 1;
  if (skill.valBase == Skill::ValBase::INT) return 3;
  return 0;
}

// A null sprite leaves the picture of the row's template in place, which is what the rows of
// skills not yet learned use.
void FillSkillRow(engine::GameObject& row, const std::string& name, const std::string& text,
                  const engine::SpriteRef* sprite) {
  auto* panel = row.GetComponent<SkillInfoPanel>();
  if (panel == nullptr) return;
  SetText(panel->nameTxt, name);
  SetText(panel->descriptionTxt, text);
  if (engine::Image* image = panel->image.Get(); image != nullptr && sprite != nullptr)
    image->SetSprite(*sprite);
}

const std::string NOT_LEARNED = "未習得";
const std::string LEARN_LV = "習得Lv:";

}  // namespace

// What the status screen's actions change in memory, taken before one, so that
// an action whose save fails can be taken back: the roster, and each player's
// slots and party position.
struct StatusCtr::RosterUndo {
  // These shared pointers also keep a dismissed adventurer alive while the undo exists.
  std::vector<std::shared_ptr<Player>> players;
  // Entry i belongs to players[i]. Only slots and position are held, so an action that changes
  // anything else of a player needs more here.
  std::vector<std::pair<std::map<Bodypart, std::shared_ptr<Equip>>, int32_t>> states;

  // Must be built before the first change of an action. It covers the whole roster, not just the
  // selected adventurer, because Attach and AutoAttach are handed the whole party.
  explicit RosterUndo(const PartyMgr& party) : players(party.players) {
    for (const auto& p : players) states.emplace_back(p->equipDict, p->position);
  }
  // Writes into the same Player objects instead of replacing them, so toggles and buttons that
  // hold them see the restored values.
  void Restore(PartyMgr& party) const {
    party.players = players;
    for (size_t i = 0; i < players.size(); ++i) {
      players[i]->equipDict = states[i].first;
      players[i]->position = states[i].second;
    }
  }
};

void StatusCtr::Start() {
  if (engine::GameObject* picker = itemView ? &itemView->GetGameObject() : nullptr)
    picker->SetActive(false);
  if (engine::GameObject* chooser = tacticsPlayerSelectPanel.Get()) chooser->SetActive(false);
}

// Reads the selected entry and not selected_, so it gives null from the moment GenPlayerTgls
// clears the entry until a toggle reports that it is on.
std::shared_ptr<Player> StatusCtr::CurrentPlayer() const {
  const PlayerTgl* tgl = currentPlayerTgl.Get();
  return tgl != nullptr ? tgl->player : nullptr;
}

// Clears the list, chooses which entry to select, builds one entry per player in level order and
// finally switches the chosen one on, which draws the details.
void StatusCtr::GenPlayerTgls() {
  engine::GameObject* parent = playerParent.Get();
  const PartyMgr* party = Roster();
  if (parent == nullptr || party == nullptr) return;
  DestroyEntriesNow(parent);
  // The old entries are gone, so nobody counts as selected until a new entry is switched on below.
  currentPlayerTgl = nullptr;
  auto* group = parent->GetComponent<engine::ToggleGroup>();

  const std::vector<std::shared_ptr<Player>> players = ByLevel(party->players);
  // The adventurer selected before, where they still are; else the entry the
  // pointer names; else the first.
  const std::shared_ptr<Player> before = selected_.lock();
  // A selected_ that was reset or has expired locks to null, which matches no player, so the
  // pointer decides then.
  auto at = std::find(players.begin(), players.end(), before);
  int32_t pick =
      at != players.end() ? static_cast<int32_t>(at - players.begin()) : currentPlayerTglPointer;
  // The roster may have shrunk: pointer 4 with three players left falls back to 0. With an empty
  // roster the loop below does not run and nothing is picked.
  if (pick < 0 || pick >= static_cast<int32_t>(players.size())) pick = 0;

  engine::Toggle* picked = nullptr;
  for (size_t i = 0; i < players.size(); ++i) {
    engine::GameObject& entry = GetScene().Instantiate(playerPrefab, parent);
    auto* toggle = entry.GetComponent<engine::Toggle>();
    auto* tgl = entry.GetComponent<PlayerTgl>();
    if (toggle == nullptr || tgl == nullptr) {
      engine::Log::Error(CHANNEL, "The roster's entry template lacks a toggle or a PlayerTgl");
      GetScene().Destroy(entry);
      continue;
    }
    // Joining the group comes before the listener is added, so a change made to this toggle on
    // joining does not reach TapPlayerTgl.
    toggle->SetGroup(group);
    // The index counts in level order, not in the party's own order; TapPlayerTgl works out the
    // fallback entry from it.
    tgl->Init(players[i], static_cast<int32_t>(i));
    // The listener holds references that it checks on each call, as the entry is destroyed at the
    // next rebuild. Being switched off, as when another entry takes over, is ignored.
    toggle->onValueChanged.AddListener(
        [self = engine::Ref<StatusCtr>(this), entryTgl = engine::Ref<PlayerTgl>(tgl)](bool isOn) {
          StatusCtr* screen = self.Get();
          PlayerTgl* t = entryTgl.Get();
          if (screen != nullptr && t != nullptr && isOn) screen->TapPlayerTgl(*t);
        });
    if (static_cast<int32_t>(i) == pick) picked = toggle;
  }
  if (picked != nullptr) {
    // A toggle already on (from a group that kept it) would not call back.
    picked->SetIsOnWithoutNotify(false);
    // Runs TapPlayerTgl through the listener, so the selection and the whole detail view are set
    // by this one call.
    picked->SetIsOn(true);
  }
  ShowPartyPosition();
}

// Remembers the selection twice: the player, for rebuilds where they are still in the roster, and
// an index, for those where they are not. Tapping entry 3 stores index 2; tapping entry 0 stores
// 0.
void StatusCtr::TapPlayerTgl(PlayerTgl& playerTgl) {
  currentPlayerTgl = &playerTgl;
  selected_ = playerTgl.player;
  // After a dismissal, the one just above takes the place.
  currentPlayerTglPointer = std::max(0, playerTgl.pointer - 1);
  ShowStatusAndEquipImgs();
}

// Reads everything afresh from the player, so it is called after each change to the slots. With
// nobody selected it logs and leaves the old texts standing.
void StatusCtr::ShowStatusAndEquipImgs() {
  const std::shared_ptr<Player> p = CurrentPlayer();
  if (p == nullptr) {
    engine::Log::Error(CHANNEL, "ERROR");
    return;
  }
  ShowEquipment(*p);

  SetText(infoTxt, p->name + " " + std::string(p->job != nullptr ? p->job->name : ""));
  // Summed once, so that the power and the single stats below come from the same total.
  const Status total = p->TotalStatus();
  const DB* db = DB::Instance();
  const int32_t next = db != nullptr ? db->NextLv(*p) : 0;
  SetText(infoTxt2, "<gradient=\"c1\">LV</gradient> " + std::to_string(p->Lv()) +
                        " <gradient=\"c1\">Next</gradient> " + std::to_string(next) +
                        " <gradient=\"c1\">戦闘力</gradient> " + std::to_string(total.Power()) +
                        "\n");
  const std::array<int32_t, 4> status = {total.Hp(), total.Atk(), total.Matk(), total.Def()};
  for (size_t i = 0; i < status.size(); ++i) SetText(statusTxts[i], std::to_string(status[i]));
  const Attribute& base = p->baseAttribute;
  const std::array<int32_t, 5> attributes = {base.str, base.mag, base.vit, base.agi, base.luk};
  for (size_t i = 0; i < attributes.size(); ++i)
    SetText(attributeTxts[i], Attribute::ToString(attributes[i]));
  // The pairs carry the label's index because label 3 is passed over; a plain list would put evade
  // and hit into labels 3 and 4.
  const std::array<std::pair<size_t, int32_t>, 5> stats = {{{0, total.CritPer()},
                                                            {1, total.CritDmg()},
                                                            {2, total.Guard()},
                                                            {4, total.Evade()},
                                                            {5, total.Hit()}}};
  for (const auto& [i, value] : stats) SetText(statsTxts[i], std::to_string(value) + "%");
  // The skills listed are always the selected adventurer's.
  TapShowSKillBtn();
}

void StatusCtr::ShowEquipment(const Player& p) {
  engine::GameObject* parent = rightPanelParent.Get();
  if (parent == nullptr) return;
  DestroyEntriesNow(parent);
  AddTitle(*parent, titleIgnoreRayoutPrefab, "EQUIP");
  for (Bodypart bp : Player::BODYPARTS) {
    engine::GameObject& slot = GetScene().Instantiate(equipPrefab, parent);
    // Named after its body part, so a path reaches each slot.
    slot.SetName(std::string(BodypartBtn::NameOf(bp)));
    auto* btn = slot.GetComponent<BodypartBtn>();
    if (btn == nullptr) continue;
    // Show is handed only the player, so the slot has to be told its body part first.
    btn->bodypart = bp;
    btn->Show(p);
  }
}

void StatusCtr::AddTitle(engine::GameObject& parent, const engine::Template& prefab,
                         const char* text) {
  engine::GameObject& title = GetScene().Instantiate(prefab, &parent);
  if (auto* label = title.GetComponentInChildren<engine::Label>(true)) label->SetText(text);
}

// Opens the picker for a slot. The item chosen there comes back through TapEquipBtn.
void StatusCtr::TapBodypartBtn(Bodypart bp) {
  const std::shared_ptr<Player> p = CurrentPlayer();
  const InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  ItemView* view = itemView.Get();
  if (p == nullptr || inventory == nullptr || view == nullptr) return;
  // TapEquipBtn receives only the item, so the slot it is meant for is kept here.
  currentBodypart = bp;
  // An empty picker would offer nothing to tap; say so instead.
  if (inventory->Search(bp, *p).empty()) {
    Toast(NOTHING_FITS);
    return;
  }
  // The picker gets a search to run, not a finished list. The weak pointer keeps an open picker
  // from holding on to an adventurer, and once they are gone the list is empty. The inventory is a
  // plain pointer and must outlive the picker's use of it.
  view->Init([inventory, bp, player = std::weak_ptr<Player>(p)] {
    const std::shared_ptr<Player> wearer = player.lock();
    return wearer != nullptr ? inventory->Search(bp, *wearer)
                             : std::vector<std::shared_ptr<Item>>{};
  });
}

// Searches again instead of relying on what the picker showed, since the selection or the
// inventory may have changed while it was open. The match is by object, so another item with equal
// values does not pass.
void StatusCtr::TapEquipBtn(std::shared_ptr<Equip> equip) {
  const std::shared_ptr<Player> p = CurrentPlayer();
  PartyMgr* party = Roster();
  const InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  if (p == nullptr || party == nullptr || inventory == nullptr || equip == nullptr) return;
  // Only what the picker offers for this slot may go on it.
  const std::vector<std::shared_ptr<Item>> fitting = inventory->Search(currentBodypart, *p);
  if (std::find(fitting.begin(), fitting.end(), equip) == fitting.end()) {
    engine::Log::Warning(CHANNEL, "Not equippable on " +
                                      std::string(BodypartBtn::NameOf(currentBodypart)) + ": " +
                                      equip->ToStringName());
    Toast(NOTHING_FITS);
    return;
  }
  // Taken after the refusals and before Attach; any later, it would hold the new equipment and
  // restore nothing.
  const RosterUndo undo(*party);
  p->Attach(equip, currentBodypart, *party);
  // Closed before the save, so the picker is gone whether or not the save succeeds.
  CloseItemView();
  SavePlayersOrUndo(undo);
  ShowStatusAndEquipImgs();
}

// Leaves the choice of items to AutoAttach. However many slots it changes, they are saved, or
// taken back, together.
void StatusCtr::TapAutoEquipBtn() {
  const std::shared_ptr<Player> p = CurrentPlayer();
  PartyMgr* party = Roster();
  const InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  if (p == nullptr || party == nullptr || inventory == nullptr) return;
  const RosterUndo undo(*party);
  p->AutoAttach(*party, *inventory);
  SavePlayersOrUndo(undo);
  ShowStatusAndEquipImgs();
}

void StatusCtr::TapAllRemoveBtn() {
  const std::shared_ptr<Player> p = CurrentPlayer();
  PartyMgr* party = Roster();
  if (p == nullptr || party == nullptr) return;
  const RosterUndo undo(*party);
  p->AllRemove();
  SavePlayersOrUndo(undo);
  ShowStatusAndEquipImgs();
}

// Rebuilds the skill column in three parts: active skills, passive bonuses and the kinds of
// equipment the job can use. The column is cleared before the job is looked at, so an adventurer
// without a job gets an empty one.
void StatusCtr::TapShowSKillBtn() {
  const std::shared_ptr<Player> p = CurrentPlayer();
  engine::GameObject* parent = skillParent.Get();
  if (p == nullptr || parent == nullptr) return;
  DestroyEntriesNow(parent);
  if (p->job == nullptr) return;
  const Job& job = *p->job;
  const ImageMgr* images = ImageMgr::Instance();
  const int32_t lv = p->Lv();

  AddTitle(*parent, skillTitlePrefab, "Active Skill");
  for (const Skill* skill : job.skills) {
    if (skill == nullptr) continue;
    engine::GameObject& row = GetScene().Instantiate(skillPrefab, parent);
    // Reaching the level is enough: with learnLv 10, level 9 shows "習得Lv:10" and level 10 shows
    // the skill.
    if (lv < skill->learnLv) {
      FillSkillRow(row, NOT_LEARNED, LEARN_LV + std::to_string(skill->learnLv), nullptr);
      continue;
    }
    // Without an ImageMgr the empty sprite is set, unlike the rows above, which keep the
    // template's picture.
    const engine::SpriteRef type =
        images != nullptr ? images->SkillType(SkillTypeOf(*skill)) : engine::SpriteRef{};
    FillSkillRow(row, std::string(skill->name), skill->ToString("d"), &type);
  }

  AddTitle(*parent, skillTitlePrefab, "Passive Skill");
  for (const auto& [block, learnLv] : job.statusEffectDict) {
    engine::GameObject& row = GetScene().Instantiate(skillPrefab, parent);
    if (lv < learnLv) {
      FillSkillRow(row, NOT_LEARNED, LEARN_LV + std::to_string(learnLv), nullptr);
      continue;
    }
    // A bonus block carries no picture of its own: the first skill sprite stands for all.
    const engine::SpriteRef icon = images != nullptr ? images->Skill(0) : engine::SpriteRef{};
    FillSkillRow(row, block.ToString(), "", &icon);
  }

  AddTitle(*parent, skillTitlePrefab, "Equipment");
  engine::GameObject& kinds = GetScene().Instantiate(equippableParentPrefab, parent);
  // The number of the category selects the sprite, so renumbering the enum would change the icons.
  for (Item::Category category : job.equippableCategory) {
    engine::GameObject& kind = GetScene().Instantiate(equippablePrefab, &kinds);
    if (auto* image = kind.GetComponentInChildren<engine::Image>(true); image && images)
      image->SetSprite(images->Equip(static_cast<int32_t>(category)));
  }
}

// Checks the refusals and asks; the roster is not touched until Dismiss runs from the dialog's OK
// button. A position above 0 means the adventurer is in the party.
void StatusCtr::TapDismiss() {
  const std::shared_ptr<Player> p = CurrentPlayer();
  const PartyMgr* party = Roster();
  if (p == nullptr || party == nullptr) return;
  if (p->position > 0) {
    Toast(IN_PARTY_REFUSED);
    return;
  }
  if (party->players.size() <= 1) {
    Toast(LAST_ONE_REFUSED);
    return;
  }
  NortifyMgr* nortify = NortifyMgr::Instance();
  if (nortify == nullptr) return;
  engine::Ref<Confirm> confirm =
      nortify->Confirm(p->name + " Lv:" + std::to_string(p->Lv()) + "を解雇しますか?");
  if (!confirm || !confirm->ok) return;
  // The listener remembers who was asked about, not who is selected, so tapping another entry
  // while the dialog is open does not change who goes. Neither the screen nor the player is kept
  // alive by the dialog.
  confirm->ok->onClick.AddListener(
      [self = engine::Ref<StatusCtr>(this), target = std::weak_ptr<Player>(p)] {
        StatusCtr* screen = self.Get();
        if (std::shared_ptr<Player> dismissed = target.lock(); screen && dismissed)
          screen->Dismiss(dismissed);
      });
}

void StatusCtr::Dismiss(const std::shared_ptr<Player>& p) {
  PartyMgr* party = Roster();
  if (party == nullptr) return;
  auto& players = party->players;
  auto at = std::find(players.begin(), players.end(), p);
  // The dialog stayed open while something else changed the roster.
  if (at == players.end() || p->position > 0 || players.size() <= 1) return;
  const RosterUndo undo(*party);
  // The caller's shared pointer and the undo still hold the adventurer, so AllRemove below can run
  // after the erase. p must therefore not refer to an element of this list.
  players.erase(at);
  // What they wore stays in the inventory, worn by nobody.
  p->AllRemove();
  // After a failed save the adventurer is back in the roster and the list on screen was never
  // changed, so there is nothing to rebuild.
  if (!SavePlayersOrUndo(undo)) return;
  // With the selection cleared, GenPlayerTgls goes by currentPlayerTglPointer: dismissing the
  // selected entry 3 selects index 2.
  selected_.reset();
  GenPlayerTgls();
}

// Matches members to buttons by position number, not by their order in the list. A button whose
// position nobody holds is given null and so drops a member it showed before.
void StatusCtr::ShowPartyPosition() {
  const PartyMgr* party = Roster();
  if (party == nullptr) return;
  const std::vector<std::shared_ptr<Player>> members = party->Party();
  for (const auto& ref : tacticsPlayerBtns) {
    TacticsPlayerBtn* btn = ref.Get();
    if (btn == nullptr) continue;
    auto at = std::find_if(members.begin(), members.end(),
                           [btn](const auto& m) { return m->position == btn->position; });
    btn->Init(at != members.end() ? *at : nullptr);
  }
}

// Without a quest map no adventure counts as running, and the party may be changed.
bool StatusCtr::AdventureRunning() {
  const QuestCtr* quest = QuestCtr::Instance();
  return quest != nullptr && quest->IsAdventureRunning();
}

// A tap on a party position removes its member at once or, if it is empty, opens the chooser. The
// check for a running adventure comes first because it bars both.
void StatusCtr::ShowAllPlayersBtn(TacticsPlayerBtn& btn) {
  PartyMgr* party = Roster();
  if (party == nullptr) return;
  if (AdventureRunning()) {
    Toast(ADVENTURING_REFUSED);
    return;
  }
  // A copy of the pointer, as Init(nullptr) below clears the button's own.
  if (std::shared_ptr<Player> member = btn.player) {
    const RosterUndo undo(*party);
    member->RemoveParty();
    btn.Init(nullptr);
    SavePlayersOrUndo(undo);
    // Rebuilt even after a failed save: it ends with ShowPartyPosition, which puts the restored
    // member back on the button emptied above.
    GenPlayerTgls();
    return;
  }
  if (static_cast<int32_t>(party->Party().size()) >= PARTY_MAX) {
    Toast(PARTY_FULL_REFUSED);
    return;
  }
  engine::GameObject* chooser = tacticsPlayerSelectPanel.Get();
  engine::GameObject* parent = tacticsPlayerSelectParent.Get();
  if (chooser == nullptr || parent == nullptr) return;
  chooser->SetActive(true);
  // The chooser's entries know only their candidate, so TapTacticsChangeBtn takes the position
  // from here.
  selectedTacticsPos = btn.position;
  DestroyEntriesNow(parent);
  for (const auto& candidate : party->PlayersNotInParty()) {
    engine::GameObject& entry = GetScene().Instantiate(tacticsPlayerSelectBtnPrefab, parent);
    if (auto* tgl = entry.GetComponent<TacticsPlayerTgl>()) tgl->Init(candidate);
  }
}

// Finishes what ShowAllPlayersBtn began. The chooser closes first, so it is hidden after a refusal
// too.
void StatusCtr::TapTacticsChangeBtn(TacticsPlayerTgl& tgl) {
  CloseTacticsPlayerSelect();
  PartyMgr* party = Roster();
  const std::shared_ptr<Player> p = tgl.player;
  if (party == nullptr || p == nullptr) return;
  const auto members = party->Party();
  const bool taken = std::any_of(members.begin(), members.end(), [this](const auto& m) {
    return m->position == selectedTacticsPos;
  });
  // The chooser may have stood open while the roster changed, so the position must still be free
  // and the candidate still on the roster and outside the party. Otherwise two members could share
  // one position.
  if (taken || p->position > 0 ||
      std::find(party->players.begin(), party->players.end(), p) == party->players.end()) {
    engine::Log::Warning(CHANNEL, "The party position or the candidate changed meanwhile");
    return;
  }
  const RosterUndo undo(*party);
  p->SetPosition(selectedTacticsPos);
  SavePlayersOrUndo(undo);
  GenPlayerTgls();
}

void StatusCtr::CloseItemView() {
  if (ItemView* view = itemView.Get()) view->GetGameObject().SetActive(false);
}

// Only hides the chooser; its old entries stay until ShowAllPlayersBtn clears them for the next
// use.
void StatusCtr::CloseTacticsPlayerSelect() {
  if (engine::GameObject* chooser = tacticsPlayerSelectPanel.Get()) chooser->SetActive(false);
}

bool StatusCtr::SavePlayersOrUndo(const RosterUndo& undo) {
  SaveMgr* save = SaveMgr::Instance();
  PartyMgr* party = Roster();
  if (save == nullptr || party == nullptr) return false;
  try {
    // Has to be a named object: a temporary would end before SavePlayers runs. When SavePlayers
    // throws, it is destroyed before the catch block restores the roster.
    SaveMgr::Action action = save->BeginAction(false);  // undone and told here
    save->SavePlayers();
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(CHANNEL, std::string("The roster was not saved and is undone: ") + e.what());
    // Memory goes back before the return, so the redraws of the callers already show the old
    // state.
    undo.Restore(*party);
    Toast(SAVE_FAILED);
    return false;
  }
  return true;
}

}  // namespace tabiji
