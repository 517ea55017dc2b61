/*
 * Runs one chest from discovery to the opening attempt. The constructor draws the difficulty and
 * words the discovery; Try compares the best opener's power with it and stores isSuccess and the
 * result text. GetSpriteResult reads that isSuccess, so it is meaningful only after Try.
 */
#include "adventure/TreasureEvent.h"

#include <string>
#include <utility>

#include "characters/Player.h"
#include "ui/ImageMgr.h"

namespace tabiji {
namespace {

// Event pictures: the shut chests, then the same chests opened.
constexpr int32_t SPRITE_NORMAL = 0;
constexpr int32_t SPRITE_RARE = 1;
// Added to a shut chest's number to get the same chest opened: 0 becomes 2, and the rare 1 becomes
// 3.
constexpr int32_t SPRITE_OPENED_OFFSET = 2;

engine::SpriteRef EventSprite(int32_t id) {
  const ImageMgr* images = ImageMgr::Instance();
  // Without an image manager the picture is an empty reference.
  return images != nullptr ? images->EventSprite(id) : engine::SpriteRef();
}

}  // namespace

TreasureEvent::TreasureEvent(int32_t wave, int32_t trapLv,
                             std::vector<std::shared_ptr<Player>> players, bool isRare)
    : AdventureEvent(wave, std::move(players)), kind(isRare ? Kind::Rare : Kind::Normal) {
  trapDifficulty = DrawDifficulty(trapLv);
  findMsg =
      std::string(isRare ? "レア宝箱を発見" : "宝箱を発見") + DifficultySuffix(trapDifficulty);
}

engine::SpriteRef TreasureEvent::GetSprite() const {
  return EventSprite(IsRare() ? SPRITE_RARE : SPRITE_NORMAL);
}

std::optional<engine::SpriteRef> TreasureEvent::GetSpriteResult() const {
  if (!isSuccess) return std::nullopt;
  return EventSprite((IsRare() ? SPRITE_RARE : SPRITE_NORMAL) + SPRITE_OPENED_OFFSET);
}

bool TreasureEvent::Try() {
  const Attempt attempt = BestSuited([](const Player& p) { return p.OpenTreasurePower(); });
  // With no member to try, the chest counts as not opened.
  isSuccess = attempt.player != nullptr && IsSuccesss(trapDifficulty, attempt.power);
  resultMsg = ColoredName(attempt.player.get()) +
              (isSuccess ? "が解錠<color=\"orange\">成功</color> 解錠力:"
                         : "が解錠<color=\"yellow\">失敗</color> 解錠力:") +
              std::to_string(attempt.power) + " (INTとLUK依存)";
  return isSuccess;
}

}  // namespace tabiji
