#pragma once

namespace tabiji {

// The six places on a player's body that hold one piece of equipment each, in the
// order the game walks them (auto-equip, unequip all); `unknown` fits nothing.
// The player keeps it as Player::Bodypart; it lives here so that items can say
// which slot they fit without knowing players.
enum class Bodypart { right = 0, left = 1, head = 2, chest = 3, leg = 4, acc = 5, unknown = 6 };

}  // namespace tabiji
