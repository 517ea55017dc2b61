/*
 * Combines a player's attributes, experience, job, worn items and active effects into stats, and
 * manages what the player wears. Level is derived from totalExp on demand, and it in turn decides
 * which skills and job bonuses apply. TotalStatus keeps its last sum along with a snapshot of the
 * sources, and sums again when the snapshot no longer matches. Equipment changes go through Attach
 * and Remove, which keep an item from being worn by two players or in two slots.
 */
#include "characters/Player.h"

#include <algorithm>
#include <utility>

#include "characters/Job.h"
#include "characters/PartyMgr.h"
#include "characters/StatMath.h"
#include "characters/StatusEffect.h"
#include "core/Enhancer.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "characters";

const DB* Database() {
  const DB* db = DB::Instance();
  if (db == nullptr) engine::Log::Error(CHANNEL, "No game database for the player");
  return db;
}

const Job* LookUpJob(int32_t jobId) {
  const DB* db = Database();
  return db != nullptr ? db->FindJob(jobId) : nullptr;
}

// Without a database the name stays empty; the missing database is logged by the helper.
std::string PickName() {
  const DB* db = Database();
  return db != nullptr ? std::string(Enhancer::PickOne(db->playerNameList)) : std::string();
}

// Treasure and trap powers share one shape: (percent / 100 + 1) times two attributes.
int32_t EventPower(int32_t percent, int32_t a, int32_t b) {
  // The sum is widened to 64 bits first so that two large attributes cannot overflow. With 50
  // percent and attributes 4 and 3 the result is 1.5 * 7 = 10.5, truncated to 10.
  const float sum = static_cast<float>(static_cast<int64_t>(a) + b);
  return StatMath::Truncate((static_cast<float>(percent) / 100.0f + 1.0f) * sum);
}

}  // namespace

Player::Player(const Attribute& attr, int32_t jobId, std::string name) : baseAttribute(attr) {
  // An empty name asks for a drawn one. The other constructor keeps an empty name as it is.
  this->name = name.empty() ? PickName() : std::move(name);
  job = LookUpJob(jobId);
}

Player::Player(std::string name, int32_t jobId, int32_t position, const Attribute& attribute,
               int32_t exp, std::map<Bodypart, std::shared_ptr<Equip>> dict)
    : totalExp(exp), baseAttribute(attribute), equipDict(std::move(dict)) {
  this->name = std::move(name);
  this->position = position;
  job = LookUpJob(jobId);
}

std::shared_ptr<Player> Player::Gen(int32_t jobId) {
  // The attributes are drawn before the name.
  Attribute attr = Attribute::GenRandomAttribute(5);
  return std::make_shared<Player>(attr, jobId);
}

int32_t Player::Lv() const {
  const DB* db = DB::Instance();
  // A missing database gives level 0 here without logging, unlike the job and name lookups.
  if (db == nullptr) return 0;
  return db->CurrentLv(totalExp, job != nullptr ? job->expMulti : 1);
}

void Player::AddExp(int32_t val) {
  totalExp = StatMath::Add(totalExp, val);
}

Attribute Player::TotalAttribute() const {
  return Attribute::Sum({baseAttribute});
}

Status Player::BaseStatus() const {
  return Status::GenStatus(TotalAttribute(), Lv(), false);
}

// The blocks come in a fixed order: base, worn items, job bonuses reached at this level, then live
// effects. A new kind of source added here must also be recorded in KeepSources and compared in
// SameSources, or TotalStatus would return an outdated sum.
std::vector<Status> Player::ListStatus() const {
  const int32_t lv = Lv();
  std::vector<Status> list{Status::GenStatus(TotalAttribute(), lv, false)};
  for (const auto& [bp, eq] : equipDict) {
    if (eq != nullptr) list.push_back(eq->TotalStatus());
  }
  if (job != nullptr) {
    for (Status& s : job->EnableStatusEffects(lv)) list.push_back(std::move(s));
  }
  for (Status& s : StatusEffectBlocks()) list.push_back(std::move(s));
  return list;
}

Status Player::TotalStatus() const {
  // The flag is tested first because the snapshot means nothing until one sum has been made.
  if (!totalKnown_ || !SameSources(totalFrom_)) {
    total_ = Status::Sum(ListStatus());
    KeepSources(totalFrom_);
    totalKnown_ = true;
  }
  return total_;
}

bool Player::SameSources(const StatSources& s) const {
  // The level is not compared directly: it follows from the database, the job and totalExp, which
  // are. Comparing the worn counts here also keeps the indexing below within bounds.
  if (s.db != DB::Instance() || s.job != job || s.totalExp != totalExp ||
      !(s.baseAttribute == baseAttribute) || s.worn.size() != equipDict.size()) {
    return false;
  }
  size_t i = 0;
  // A map iterates in key order, so position i of the snapshot and of the map describe the same
  // slot if nothing has changed.
  for (const auto& [bp, eq] : equipDict) {
    if (s.worn[i].first != bp || s.worn[i].second != eq.get()) return false;
    ++i;
  }
  // Here i counts live effects only, matching what KeepSources stored.
  i = 0;
  for (const auto& ref : statusEffects) {
    const StatusEffect* se = ref.Get();
    if (se == nullptr) continue;
    // The size test must precede the indexing, since effects may have been added after the
    // snapshot.
    if (i >= s.effects.size() || s.effects[i].first != se || s.effects[i].second != se->skill) {
      return false;
    }
    ++i;
  }
  // This catches effects that have gone: with two saved and one destroyed since, i ends at 1 and
  // the sum is made again.
  return i == s.effects.size();
}

void Player::KeepSources(StatSources& s) const {
  s.db = DB::Instance();
  s.job = job;
  s.totalExp = totalExp;
  s.baseAttribute = baseAttribute;
  // The old entries are cleared before refilling; leftovers would make the next comparison fail.
  s.worn.clear();
  for (const auto& [bp, eq] : equipDict) s.worn.emplace_back(bp, eq.get());
  s.effects.clear();
  for (const auto& ref : statusEffects) {
    if (const StatusEffect* se = ref.Get()) s.effects.emplace_back(se, se->skill);
  }
}

std::vector<const Skill*> Player::GetSkills() const {
  if (job == nullptr) return {};
  return job->EnableSkills(Lv());
}

engine::SpriteRef Player::GetSprite() const {
  return job != nullptr ? job->GetSprite() : engine::SpriteRef{};
}

int32_t Player::OpenTreasurePower() const {
  // The attributes are the plain base values; gear and effects influence this power through the
  // openTreasure percent alone.
  const Attribute attr = TotalAttribute();
  return EventPower(TotalStatus().openTreasure, attr.mag, attr.luk);
}

int32_t Player::TrapEvadePower() const {
  const Attribute attr = TotalAttribute();
  return EventPower(TotalStatus().trapEvade, attr.agi, attr.luk);
}

bool Player::CanEquip(Item::Category cat) const {
  if (job == nullptr) return false;
  const auto& cats = job->equippableCategory;
  return std::find(cats.begin(), cats.end(), cat) != cats.end();
}

bool Player::IsWearable(Bodypart bp) {
  return std::find(std::begin(BODYPARTS), std::end(BODYPARTS), bp) != std::end(BODYPARTS);
}

// Attaching an item the player already wears takes it off and stops, even if bp names another
// slot, so a repeated call works as a toggle. An item worn by someone else is taken from them
// first. Neither the item's fit for the slot nor the job's permission is tested here; AutoAttach
// does that before calling.
void Player::Attach(std::shared_ptr<Equip> eq, Bodypart bp, PartyMgr& party) {
  if (eq == nullptr) return;
  if (!IsWearable(bp)) {
    // An item in a slot no walk visits could never be taken off again.
    engine::Log::Error(CHANNEL, "Cannot attach to body part " +
                                    std::to_string(static_cast<int>(bp)) + ": " + eq->Name());
    return;
  }
  std::shared_ptr<Player> rosterWearer = party.WhoEquipped(*eq);
  Player* wearer = rosterWearer.get();
  // A player outside the roster (not yet hired) is not found there, but must not
  // end up wearing one item in two slots either.
  if (wearer == nullptr && IsEquipped(*eq)) wearer = this;
  if (wearer != nullptr) {
    // The by-value eq keeps the item alive while it is removed from its wearer's map.
    wearer->Remove(*eq);
    if (wearer == this) return;
  }
  Remove(bp);
  equipDict[bp] = std::move(eq);
}

void Player::AutoAttach(PartyMgr& party, const InventoryMgr& inventory) {
  // The player's own gear comes off before the search so that it can compete again for its slot.
  AllRemove();
  const std::vector<std::shared_ptr<Equip>> free = inventory.SearchNotEquipped(party);
  for (Bodypart bp : BODYPARTS) {
    std::vector<std::shared_ptr<Equip>> fitting;
    for (const auto& eq : free) {
      if (eq->CanEquip(bp) && CanEquip(eq->category())) fitting.push_back(eq);
    }
    // A slot without a candidate stays empty, as its old item is already off.
    if (fitting.empty()) continue;
    // Stable: equal power and rarity keep inventory order.
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) {
      // Higher total power wins and rarity decides ties: power 20 beats power 15 of any rarity.
      const int32_t pa = a->TotalPower();
      const int32_t pb = b->TotalPower();
      if (pa != pb) return pa > pb;
      return static_cast<int>(a->rarity()) > static_cast<int>(b->rarity());
    });
    Attach(fitting.front(), bp, party);
  }
}

void Player::AllRemove() {
  for (Bodypart bp : BODYPARTS) Remove(bp);
}

std::shared_ptr<Equip> Player::Remove(Bodypart bp) {
  auto it = equipDict.find(bp);
  if (it == equipDict.end()) return nullptr;
  // The pointer is moved out before the erase, so the caller receives the item and may ignore it;
  // an empty slot gives nullptr.
  std::shared_ptr<Equip> removed = std::move(it->second);
  equipDict.erase(it);
  return removed;
}

void Player::Remove(const Equip& e) {
  for (auto it = equipDict.begin(); it != equipDict.end(); ++it) {
    if (it->second.get() == &e) {
      // The erase invalidates the iterator and may release the item's last owner, so neither it
      // nor e may be used afterwards. Returning at once ensures that.
      equipDict.erase(it);
      return;
    }
  }
}

std::shared_ptr<Equip> Player::FindEquipped(Bodypart bp) const {
  auto it = equipDict.find(bp);
  return it != equipDict.end() ? it->second : nullptr;
}

bool Player::IsEquipped(const Equip& e) const {
  return std::any_of(equipDict.begin(), equipDict.end(),
                     [&](const auto& entry) { return entry.second.get() == &e; });
}

std::string Player::ToString(std::string_view) const {
  return name + " LV:" + std::to_string(Lv()) + " TotalExp:" + std::to_string(totalExp) +
         "\nBase:\n" + BaseStatus().ToString() + "Total:\n" + TotalStatus().ToString();
}

std::string Player::ToStringEquip() const {
  std::string text;
  for (const auto& [bp, eq] : equipDict) {
    // A space follows every name, the last one included.
    if (eq != nullptr) text += eq->Name() + " ";
  }
  return text;
}

std::string Player::ConvertValueToRank(int32_t val, std::string_view kind) {
  static const std::vector<std::string> LETTERS{"E", "D", "C", "B", "A", "S"};
  static const std::vector<std::string> UNKNOWN_LETTERS{"?", "??"};
  // Thresholds must ascend, and the letter list needs one entry more than there are thresholds,
  // because the count of thresholds reached is the index.
  std::vector<int32_t> thresholds;
  const std::vector<std::string>* letters = &LETTERS;
  if (kind == "talent" || kind == "skill" || kind == "job") {
    thresholds = {9, 13, 17, 21, 99};
  } else if (kind == "attr") {
    thresholds = {0, 10, 20, 30, 99};
  } else {
    engine::Log::Error(CHANNEL, "Unknown type");
    thresholds = {999};
    letters = &UNKNOWN_LETTERS;
  }
  size_t reached = 0;
  while (reached < thresholds.size() && thresholds[reached] <= val) ++reached;
  return (*letters)[reached];
}

}  // namespace tabiji
