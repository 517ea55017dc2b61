#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace tabiji {

class Equip;
class Player;

// The roster: every adventurer the player owns, in recruitment (or load) order,
// and which of them form the party (a position above 0). It lives on the game
// manager's object. The roster takes one more player while it holds exactly
// MAXPLAYERNUM, so it can reach MAXPLAYERNUM + 1; the party size of 5 is the
// status screen's to enforce, not this one's.
class PartyMgr : public engine::Component {
 public:
  static constexpr int32_t MAXPLAYERNUM = 30;

  std::vector<std::shared_ptr<Player>> players;

  // Players whose position is not 0, by ascending position (ties keep roster order).
  std::vector<std::shared_ptr<Player>> Party() const;
  // Players whose position is 0 or less, in roster order.
  std::vector<std::shared_ptr<Player>> PlayersNotInParty() const;

  // Refused (false) while the roster holds more than MAXPLAYERNUM players.
  [[nodiscard]] bool AddPlayer(std::shared_ptr<Player> p);
  bool IsMaxNum() const;

  // The first roster player wearing `e`, or nullptr.
  std::shared_ptr<Player> WhoEquipped(const Equip& e) const;

  // The party's bonus in percent to experience / money: each member's total
  // plus the passive skills the member has at the current level.
  int32_t SumStatusEXP() const;
  int32_t SumStatusMoney() const;

  // Development text: each roster player's text and "\n".
  std::string ToString(std::string_view f = "") const;
};

}  // namespace tabiji
