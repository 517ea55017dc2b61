/*
 * Plays out one trap, from its drawing to its harm. The constructor settles difficulty, kind and
 * the discovery text; Try picks the member, decides the outcome and, on a failure, draws the
 * damage; ResultChangeStatus then applies it. The last step reads isSuccess, tryPlayer and
 * trapDamage as Try left them, so Try has to run first. Texts, damage ranges, pictures and failure
 * effects come from one table indexed by kind.
 */
#include "adventure/TrapEvent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "characters/Player.h"
#include "core/Enhancer.h"
#include "engine/Random.h"
#include "ui/ImageMgr.h"

namespace tabiji {
namespace {

struct KindInfo {
  const char* findText;
  // Damage range in percent, both ends possible.
  int32_t damageMin;
  int32_t damageMax;
  int32_t sprite;
  int32_t failureEffect;
};

// The rows must stay in the order of the Kind values, since the kind is the index: STONE is 2 and
// gets the third row, 10 to 19 percent. A new kind needs its row here.
const KindInfo& Info(TrapEvent::Kind kind) {
  static const KindInfo kInfos[] = {
      {"針のワナを発見", 20, 49, 4, 0},
      {"呪いのワナを発見", 40, 69, 5, 1},
      {"石のワナを発見", 10, 19, 6, 2},
      {"バクダンのワナを発見", 30, 39, 7, 3},
  };
  return kInfos[static_cast<int>(kind)];
}

}  // namespace

TrapEvent::TrapEvent(int32_t wave, int32_t trapLv, Place::EventType eventType,
                     std::vector<std::shared_ptr<Player>> players)
    : AdventureEvent(wave, std::move(players)) {
  trapDifficulty = DrawDifficulty(trapLv);
  const std::vector<Kind> kinds = KindsFor(eventType);
  // A single allowed kind is taken directly, without a draw.
  kind = kinds.size() == 1 ? kinds.front() : Enhancer::PickOne(kinds);
  findMsg = Info(kind).findText + DifficultySuffix(trapDifficulty);
}

std::vector<TrapEvent::Kind> TrapEvent::KindsFor(Place::EventType eventType) {
  switch (eventType) {
    case Place::EventType::EASY:
      return {Kind::NEEDLE};
    case Place::EventType::NORMAL:
      return {Kind::NEEDLE, Kind::STONE};
    case Place::EventType::HARD:
      return {Kind::NEEDLE, Kind::STONE, Kind::CURSE};
    // BOMB appears only here, so the three named types never yield one.
    default:
      return {Kind::NEEDLE, Kind::STONE, Kind::CURSE, Kind::BOMB};
  }
}

engine::SpriteRef TrapEvent::GetSprite() const {
  const ImageMgr* images = ImageMgr::Instance();
  return images != nullptr ? images->EventSprite(Info(kind).sprite) : engine::SpriteRef();
}

const engine::Template* TrapEvent::GetResultSpriteEffect() const {
  // The effect belongs to a failed attempt only; a disarmed trap has none.
  if (isSuccess) return nullptr;
  const ImageMgr* images = ImageMgr::Instance();
  return images != nullptr ? images->EventResultSpriteEffect(Info(kind).failureEffect) : nullptr;
}

bool TrapEvent::Try() {
  const Attempt attempt = BestSuited([](const Player& p) { return p.TrapEvadePower(); });
  tryPlayer = attempt.player;
  // Having nobody to try counts as a failure, and the null check comes first so that the power is
  // not compared then.
  isSuccess = attempt.player != nullptr && IsSuccesss(trapDifficulty, attempt.power);
  const std::string power = std::to_string(attempt.power);
  if (isSuccess) {
    resultMsg = ColoredName(tryPlayer.get()) +
                "が解錠<color=\"orange\">成功</color> 解錠力:" + power + "(AGIとLUK依存)";
  } else {
    trapDamage = DrawDamage();
    resultMsg = ColoredName(tryPlayer.get()) +
                "が解錠<color=\"yellow\">失敗</color> ダメージ(%):" + std::to_string(trapDamage) +
                " 解錠力:" + power + "(AGIとLUK依存)";
  }
  return isSuccess;
}

void TrapEvent::ResultChangeStatus() {
  if (isSuccess) return;
  auto hurt = [this](Player& p) {
    // Caps the loss at one point below the current hit points: with 30 left, a damage of 40
    // becomes 29 and leaves 1. With 0 left the cap is 0, not negative.
    const int32_t left = p.CurrentHP();
    p.ApplyDamage(std::clamp(p.TrapDamage(trapDamage), 0, std::max(0, left - 1)));
  };
  if (!HurtsEveryone()) {
    if (tryPlayer != nullptr) hurt(*tryPlayer);
    return;
  }
  for (const auto& p : players) {
    if (p != nullptr && !p->IsDead.Value()) hurt(*p);
  }
}

bool TrapEvent::HurtsEveryone() const {
  return kind == Kind::STONE || kind == Kind::BOMB;
}

int32_t TrapEvent::DrawDamage() const {
  const KindInfo& info = Info(kind);
  // The integer range leaves out its upper end, hence the + 1: a needle draws from 20 up to but
  // not including 50, so 49 can occur.
  return engine::Random::Range(info.damageMin, info.damageMax + 1);
}

}  // namespace tabiji
