/*
 * Runs a wave's events as one timed routine on a shared panel. Do walks the party on, then for
 * each event shows the picture, resolves it, reveals the outcome and fades the panel before the
 * next walk. Init has to come first, since it supplies the log and the background that Do uses.
 * Captions, effects and fades run as tweens beside the routine, which paces itself with its own
 * waits.
 */
#include "adventure/AdventureEventCtr.h"

#include <utility>

#include "adventure/AdventureEvent.h"
#include "battle/BattleLogCtr.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "adventure";

}  // namespace

void AdventureEventCtr::Init(engine::Ref<BattleLogCtr> log,
                             std::vector<std::shared_ptr<Player>> party,
                             engine::Ref<engine::Image> em) {
  if (engine::CanvasGroup* panel = eventParentPanel.Get()) panel->GetGameObject().SetActive(false);
  logCtr = std::move(log);
  players = std::move(party);
  eventBgOverlay = std::move(em);
}

// The list is taken by value, so the routine keeps it alive across its waits.
engine::Routine AdventureEventCtr::Do(std::vector<std::shared_ptr<AdventureEvent>> events) {
  co_await MoveEffect();
  for (const auto& event : events) {
    if (event == nullptr) continue;
    co_await engine::WaitForSeconds{PAUSE};
    if (engine::CanvasGroup* panel = eventParentPanel.Get()) {
      // Alpha goes to 0 before the panel is activated, so the new picture fades in rather than
      // flashing up.
      panel->SetAlpha(0.0f);
      panel->GetGameObject().SetActive(true);
    }
    if (engine::Image* img = eventImg.Get()) img->SetSprite(event->GetSprite());
    FadePanel(1.0f, FADEIN);

    // The outcome is settled here, but the caption, the result line and ResultChangeStatus wait
    // 0.7 s for the fade-in and the hold.
    event->Try();
    Log(event->findMsg);
    co_await engine::WaitForSeconds{FADEIN};
    co_await engine::WaitForSeconds{HOLD};

    ShowResultCaption(event->isSuccess);
    Log(event->resultMsg);
    if (const engine::Template* effect = event->GetResultSpriteEffect()) ShowResultEffect(*effect);
    if (auto after = event->GetSpriteResult()) {
      if (engine::Image* img = eventImg.Get()) img->SetSprite(std::move(*after));
    }
    event->ResultChangeStatus();

    co_await engine::WaitForSeconds{HOLD};
    FadePanel(0.0f, FADEOUT);
    co_await engine::WaitForSeconds{FADEOUT};
    co_await MoveEffect();
    co_await engine::WaitForSeconds{PAUSE};
  }
  co_await engine::WaitForSeconds{PAUSE};
}

engine::Routine AdventureEventCtr::MoveEffect() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayWalkSE2();
  engine::Image* overlay = eventBgOverlay.Get();
  auto* rect = overlay != nullptr ? overlay->GetComponent<engine::RectTransform>() : nullptr;
  if (rect != nullptr) engine::DOScale(*rect, MOVE_ZOOM, MOVE).SetEase(engine::Ease::InQuad);
  // The wait runs even without a background, so the timing of the events does not change.
  co_await engine::WaitForSeconds{MOVE};
  // The walk ends with the next step's view: the zoom snaps back.
  if (engine::Image* still = eventBgOverlay.Get()) {
    // The background is looked up again because it may have been destroyed during the wait.
    if (auto* r = still->GetComponent<engine::RectTransform>()) {
      // The tween lasts as long as the wait, so it may have a step left; killed first, it cannot
      // overwrite the reset scale.
      engine::DOKill(*r);
      r->SetLocalScale(engine::Vec3::One());
    }
  }
}

void AdventureEventCtr::Log(const std::string& line) const {
  if (BattleLogCtr* log = logCtr.Get()) {
    log->Push(line);
  } else {
    engine::Log::Warning(CHANNEL, "Adventure event without a battle log: " + line);
  }
}

void AdventureEventCtr::ShowResultCaption(bool isSuccess) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEventSE(isSuccess);
  engine::CanvasGroup* panel = eventParentPanel.Get();
  if (!resultTxtPrefab || panel == nullptr) {
    engine::Log::Warning(CHANNEL, "Adventure events have no result caption");
    return;
  }
  engine::GameObject& caption = GetScene().Instantiate(resultTxtPrefab, &panel->GetGameObject());
  if (isSuccess) {
    if (auto* label = caption.GetComponent<engine::Label>()) label->SetText(SUCCESS_CAPTION);
  }
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(caption);
  if (auto* rect = caption.GetComponent<engine::RectTransform>()) {
    sequence.Append(engine::DOLocalMoveY(*rect, CAPTION_MOVE, CAPTION_RISE).SetRelative());
  } else {
    // Without a rectangle the caption stays put but still lives the same 0.8 s, 0.5 for the rise
    // and 0.3 for the stay.
    sequence.AppendInterval(CAPTION_RISE);
  }
  sequence.AppendInterval(CAPTION_STAY);
  // The caption may be gone before the callback runs, so a handle is kept instead of a pointer.
  sequence.AppendCallback([handle = engine::Ref<engine::GameObject>(&caption)] {
    if (engine::GameObject* c = handle.Get()) c->GetScene().Destroy(*c);
  });
}

void AdventureEventCtr::ShowResultEffect(const engine::Template& effect) {
  engine::CanvasGroup* panel = eventParentPanel.Get();
  if (panel == nullptr) return;
  engine::GameObject& shown = GetScene().Instantiate(effect, &panel->GetGameObject());
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.SetTarget(shown);
  sequence.AppendInterval(EFFECT_LIFE);
  sequence.AppendCallback([handle = engine::Ref<engine::GameObject>(&shown)] {
    if (engine::GameObject* s = handle.Get()) s->GetScene().Destroy(*s);
  });
}

// Starts the fade and returns at once; Do waits out the same duration itself.
void AdventureEventCtr::FadePanel(float to, float duration) {
  if (engine::CanvasGroup* panel = eventParentPanel.Get()) engine::DOFade(*panel, to, duration);
}

}  // namespace tabiji
