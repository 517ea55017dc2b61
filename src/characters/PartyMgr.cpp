/*
 * Answers questions about the roster: who is in the party, who wears an item and what percent
 * bonuses the party earns. Membership is not stored separately; Party derives it from each
 * player's position on every call. The bonus sums run over that derived list, and null roster
 * entries are skipped throughout.
 */
#include "characters/PartyMgr.h"

#include <algorithm>

#include "characters/Player.h"
#include "characters/Skill.h"
#include "characters/StatMath.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

// The party's sum of one percent field, totals and passive skills alike.
template <class Field>
int32_t SumParty(const std::vector<std::shared_ptr<Player>>& party, Field field) {
  // Passive skills are added on top of TotalStatus because Player::ListStatus does not include
  // them. A member with a total of 10 and one passive skill of 5 contributes 15.
  int32_t sum = 0;
  for (const auto& p : party) {
    sum = StatMath::Add(sum, field(p->TotalStatus()));
    for (const Skill* skill : p->GetSkills()) {
      if (skill != nullptr && skill->IsPassive())
        sum = StatMath::Add(sum, field(skill->statusEffectBase->status));
    }
  }
  return sum;
}

}  // namespace

std::vector<std::shared_ptr<Player>> PartyMgr::Party() const {
  std::vector<std::shared_ptr<Player>> party;
  for (const auto& p : players) {
    if (p != nullptr && p->position != 0) party.push_back(p);
  }
  std::stable_sort(party.begin(), party.end(),
                   [](const auto& a, const auto& b) { return a->position < b->position; });
  return party;
}

std::vector<std::shared_ptr<Player>> PartyMgr::PlayersNotInParty() const {
  std::vector<std::shared_ptr<Player>> out;
  for (const auto& p : players) {
    if (p != nullptr && p->position <= 0) out.push_back(p);
  }
  return out;
}

bool PartyMgr::AddPlayer(std::shared_ptr<Player> p) {
  // The size test comes first, so a null player offered to a full roster is refused without a log
  // entry.
  if (IsMaxNum()) return false;
  if (p == nullptr) {
    engine::Log::Error("characters", "AddPlayer without a player");
    return false;
  }
  players.push_back(std::move(p));
  return true;
}

bool PartyMgr::IsMaxNum() const {
  // With 30 players this is still false and a 31st can join; with 31 it is true.
  return static_cast<int64_t>(players.size()) > MAXPLAYERNUM;
}

std::shared_ptr<Player> PartyMgr::WhoEquipped(const Equip& e) const {
  for (const auto& p : players) {
    // IsEquipped compares addresses, so an identical copy of the item does not count as worn.
    if (p != nullptr && p->IsEquipped(e)) return p;
  }
  return nullptr;
}

int32_t PartyMgr::SumStatusEXP() const {
  return SumParty(Party(), [](const Status& s) { return s.exp; });
}

int32_t PartyMgr::SumStatusMoney() const {
  return SumParty(Party(), [](const Status& s) { return s.money; });
}

std::string PartyMgr::ToString(std::string_view) const {
  std::string text;
  for (const auto& p : players) {
    if (p != nullptr) text += p->ToString() + "\n";
  }
  return text;
}

}  // namespace tabiji
