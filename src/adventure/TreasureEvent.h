#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "adventure/AdventureEvent.h"

namespace tabiji {

// A treasure chest on the way. The member best at opening chests (magic and
// luck) tries it; an opened chest pays one piece of equipment of the place's
// rank when the adventure is won, with better odds from a rare chest. A chest
// that stays shut costs nothing.
class TreasureEvent : public AdventureEvent {
 public:
  enum class Kind { Normal = 0, Rare = 1 };

  Kind kind = Kind::Normal;
  int32_t trapDifficulty = 0;

  TreasureEvent(int32_t wave, int32_t trapLv, std::vector<std::shared_ptr<Player>> players,
                bool isRare);

  bool IsRare() const { return kind == Kind::Rare; }

  engine::SpriteRef GetSprite() const override;
  const engine::Template* GetResultSpriteEffect() const override { return nullptr; }
  // The opened chest; a chest that stayed shut keeps its picture.
  std::optional<engine::SpriteRef> GetSpriteResult() const override;
  void ResultChangeStatus() override {}
  bool Try() override;
};

}  // namespace tabiji
