#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/Attribute.h"
#include "characters/Character.h"
#include "items/Bodypart.h"
#include "items/Item.h"

namespace tabiji {

class Equip;
class InventoryMgr;
class Job;
class PartyMgr;

// An adventurer the player owns: a job, all experience ever gained (the level
// follows from it through the level table), five base attributes and one piece
// of equipment per body slot. The worn items are the inventory's own objects,
// shared with it; an item is in at most one slot. Operations that need the
// roster or the inventory take them as parameters, so a player does not reach
// for the game manager. The job and the names come from the game database
// (DB::Instance()); without one the job is nullptr and the player has no
// skills, can equip nothing and stays at level 0.
class Player : public Character {
 public:
  using Bodypart = tabiji::Bodypart;
  // The wearable slots in the order every walk over them follows.
  static constexpr Bodypart BODYPARTS[] = {Bodypart::right, Bodypart::left, Bodypart::head,
                                           Bodypart::chest, Bodypart::leg,  Bodypart::acc};

  const Job* job = nullptr;
  int32_t totalExp = 0;
  Attribute baseAttribute;
  // A slot without an entry is empty; iteration is in slot order.
  std::map<Bodypart, std::shared_ptr<Equip>> equipDict;

  // A new recruit; an empty `name` picks one from the database's name list.
  Player(const Attribute& attr, int32_t jobId, std::string name = "");
  // A saved player, taken as given.
  Player(std::string name, int32_t jobId, int32_t position, const Attribute& attribute, int32_t exp,
         std::map<Bodypart, std::shared_ptr<Equip>> dict);

  // A new player of the job with attributes 0..5 each and a random name.
  static std::shared_ptr<Player> Gen(int32_t jobId);

  int32_t Lv() const;
  // Saturates instead of wrapping.
  void AddExp(int32_t val);

  Attribute TotalAttribute() const;
  Status BaseStatus() const;
  // Base, each worn item, the job bonuses reached, each effect on the player.
  // Passive skills are not here: they count only for the party's bonuses.
  std::vector<Status> ListStatus() const;
  // The sum of ListStatus, kept from the last call while none of its sources
  // (job, experience, base attributes, worn items, effects on the player) changed:
  // a battle reads it on every hit.
  Status TotalStatus() const override;
  std::vector<const Skill*> GetSkills() const override;
  engine::SpriteRef GetSprite() const override;

  // Powers of the treasure and trap events, from magic or agility plus luck.
  int32_t OpenTreasurePower() const;
  int32_t TrapEvadePower() const;

  bool CanEquip(Item::Category cat) const;

  // Wears `eq` in `bp`, taking it off whoever wears it; attaching an item this
  // player already wears takes it off instead. Whatever was in `bp` goes back
  // to the inventory pool. Does not check that the item fits: callers offer
  // only fitting items.
  void Attach(std::shared_ptr<Equip> eq, Bodypart bp, PartyMgr& party);
  // Empties all slots, then fills each from the equipment no roster player
  // wears: the highest power first, then the higher rarity, then inventory order.
  void AutoAttach(PartyMgr& party, const InventoryMgr& inventory);
  void AllRemove();
  // The item taken out of the slot, or nullptr.
  std::shared_ptr<Equip> Remove(Bodypart bp);
  // Empties the first slot that holds `e`.
  void Remove(const Equip& e);
  std::shared_ptr<Equip> FindEquipped(Bodypart bp) const;
  bool IsEquipped(const Equip& e) const;

  void RemoveParty() { position = 0; }
  void SetPosition(int32_t pos) { position = pos; }

  // Development texts.
  std::string ToString(std::string_view f = "") const;
  std::string ToStringEquip() const;

  // A grade letter "E" to "S" for a value of a kind ("talent", "skill", "job",
  // "attr"); any other kind logs "Unknown type" and gives "?" or "??".
  static std::string ConvertValueToRank(int32_t val, std::string_view kind);

 private:
  // Wearable slots are right..acc; anything else fits nothing.
  static bool IsWearable(Bodypart bp);

  // What TotalStatus was last summed from. Items and effects count by identity:
  // a worn item's template and affixes never change once it exists.
  struct StatSources {
    const void* db = nullptr;
    const Job* job = nullptr;
    int32_t totalExp = 0;
    Attribute baseAttribute;
    std::vector<std::pair<Bodypart, const Equip*>> worn;
    std::vector<std::pair<const void*, const void*>> effects;  // effect, its skill
  };
  bool SameSources(const StatSources& s) const;
  void KeepSources(StatSources& s) const;

  mutable bool totalKnown_ = false;
  mutable StatSources totalFrom_;
  mutable Status total_;
};

}  // namespace tabiji
