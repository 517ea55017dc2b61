#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace tabiji {

class AdventureEvent;
class BattleLogCtr;
class Player;

// Plays the traps and chests of one wave on the adventure run's screen, one
// after the other: the party walks on, the event's picture fades in, the best
// suited member tries it, a caption tells the outcome, both lines go to the
// battle log, and a failed trap hurts the party. Every wait is in game time, so
// the battle's speed and pause toggles govern it too. One event takes 2.4 s; a
// wave without events still walks on for 0.8 s.
class AdventureEventCtr : public engine::Component {
 public:
  static constexpr float FADEIN = 0.2f;
  static constexpr float FADEOUT = 0.2f;
  static constexpr float MOVE = 0.6f;
  // The walk zooms the background to this size.
  static constexpr float MOVE_ZOOM = 1.5f;
  // Between the steps of an event and around the list of them.
  static constexpr float PAUSE = 0.2f;
  // Before the caption, and before the panel fades out.
  static constexpr float HOLD = 0.5f;
  // The caption rises this far over CAPTION_RISE, then stays a little.
  static constexpr float CAPTION_MOVE = 15.0f;
  static constexpr float CAPTION_RISE = 0.5f;
  static constexpr float CAPTION_STAY = 0.3f;
  // A failure effect goes after this long.
  static constexpr float EFFECT_LIFE = 2.0f;
  static constexpr const char* SUCCESS_CAPTION = "SUCCESS";

  // Wired by the scene.
  engine::Ref<engine::Image> eventImg;
  engine::Ref<engine::CanvasGroup> eventParentPanel;
  // The result caption: an object with a Label whose own text is the failure caption.
  engine::Template resultTxtPrefab;
  // Set by Init: the battle's log, which the events write to as well.
  engine::Ref<BattleLogCtr> logCtr;
  std::vector<std::shared_ptr<Player>> players;
  engine::Ref<engine::Image> eventBgOverlay;

  // Hides the event panel and keeps the log, the party and the background
  // that zooms while walking.
  void Init(engine::Ref<BattleLogCtr> log, std::vector<std::shared_ptr<Player>> players,
            engine::Ref<engine::Image> em);
  // Plays `events` in order; start it on this component and wait for it.
  engine::Routine Do(std::vector<std::shared_ptr<AdventureEvent>> events);

 private:
  engine::Routine MoveEffect();
  void Log(const std::string& line) const;
  void ShowResultCaption(bool isSuccess);
  void ShowResultEffect(const engine::Template& effect);
  void FadePanel(float to, float duration);
};

}  // namespace tabiji
