#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "adventure/AdventureEvent.h"
#include "town/Place.h"

namespace tabiji {

// A trap on the way. The member with the best trap evasion (agility and luck)
// tries to disarm it; a failure costs a share of the current hit points of that
// member (needle, curse) or of every living member (stone, bomb). A trap never
// kills: it leaves at least one hit point.
class TrapEvent : public AdventureEvent {
 public:
  enum class Kind { NEEDLE = 0, CURSE = 1, STONE = 2, BOMB = 3 };

  // Percent of the current hit points lost on failure, drawn by Try.
  int32_t trapDamage = 0;
  Kind kind = Kind::NEEDLE;
  int32_t trapDifficulty = 0;

  // Draws the difficulty from the place's trap level, then the kind from those
  // its event type allows.
  TrapEvent(int32_t wave, int32_t trapLv, Place::EventType eventType,
            std::vector<std::shared_ptr<Player>> players);

  // The kinds a place of `eventType` may have; an unknown type has all four.
  static std::vector<Kind> KindsFor(Place::EventType eventType);

  engine::SpriteRef GetSprite() const override;
  const engine::Template* GetResultSpriteEffect() const override;
  std::optional<engine::SpriteRef> GetSpriteResult() const override { return std::nullopt; }
  void ResultChangeStatus() override;
  bool Try() override;

 private:
  // Whether a failure hurts every living member rather than the one who tried.
  bool HurtsEveryone() const;
  // A uniform percentage from the kind's range.
  int32_t DrawDamage() const;
};

}  // namespace tabiji
