/*
 * Keeps a bounded list of battle messages on screen, the newest at the end. An ActResult is worded
 * by Format and passed on to the text Push, which drops the oldest line if the log is full,
 * creates the new one and asks for a scroll. The queue holds references to the line objects in
 * order of arrival, and scrollPending_ lets several lines of one frame share a single scroll.
 */
#include "battle/BattleLogCtr.h"

#include "battle/ActResult.h"
#include "characters/Character.h"
#include "characters/Player.h"
#include "characters/Skill.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Label.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "battle";

// The party's names in orange, everyone else's in green.
std::string Colored(const Character& c) {
  const bool player = dynamic_cast<const Player*>(&c) != nullptr;
  return std::string(player ? "<color=\"orange\">" : "<color=\"green\">") + c.name + "</color>";
}

}  // namespace

void BattleLogCtr::Init() {
  // Every line object, also those the log no longer counts.
  if (engine::GameObject* area = parent.Get()) {
    for (const auto& child : area->Children()) GetScene().Destroy(*child);
  } else {
    // Without the parent area only the lines still in the queue can be reached.
    for (auto& line : queue) {
      if (engine::GameObject* g = line.Get()) GetScene().Destroy(*g);
    }
  }
  queue.clear();
}

void BattleLogCtr::Push(std::string txt) {
  // Makes room before adding, so the queue does not grow past MAXNUM.
  if (static_cast<int32_t>(queue.size()) >= MAXNUM) {
    if (engine::GameObject* oldest = queue.front().Get()) GetScene().Destroy(*oldest);
    queue.pop_front();
  }
  if (!lineTemplate) {
    engine::Log::Error(CHANNEL, "The log has no line template: " + txt);
    return;
  }
  engine::GameObject& line = GetScene().Instantiate(lineTemplate, parent.Get());
  if (auto* label = line.GetComponentInChildren<engine::Label>(true))
    label->SetText(std::move(txt));
  queue.emplace_back(&line);
  // A hidden log (its screen closed) cannot run the routine; it scrolls on its
  // next line once shown.
  if (!scrollPending_) scrollPending_ = StartRoutine(ScrollToBottom()).IsRunning();
}

void BattleLogCtr::Push(const ActResult& actResult) {
  // A result that Format cannot word adds no line.
  if (auto line = Format(actResult)) Push(std::move(*line));
}

engine::Routine BattleLogCtr::ScrollToBottom() {
  co_await engine::WaitForEndOfFrame{};
  // Cleared before the scroll, so the next line can start a new routine even if there is no view.
  scrollPending_ = false;
  if (engine::ScrollView* view = scrollRect.Get()) view->SetVerticalNormalizedPosition(0.0f);
}

std::optional<std::string> BattleLogCtr::Format(const ActResult& r) {
  if (r.actor == nullptr || r.target == nullptr || r.skill == nullptr) return std::nullopt;
  const Skill& skill = *r.skill;
  const std::string a = Colored(*r.actor);
  const std::string t = Colored(*r.target);
  const bool byPlayer = dynamic_cast<const Player*>(r.actor.get()) != nullptr;
  // The skill's name is shown only when a party member acts.
  const std::string s = byPlayer ? " (" + std::string(skill.name) + ") " : " ";
  // The sign of skill.val picks the wording: 0 for a status effect, negative for a heal, positive
  // for an attack.
  if (skill.val == 0) {
    if (!skill.statusEffectBase) {
      engine::Log::Error(CHANNEL, "Error: not found statusEffect");
      return std::nullopt;
    }
    const std::string e = skill.statusEffectBase->status.ToString();
    if (r.actor == r.target) return a + "の" + std::string(skill.name) + " " + e;
    return a + "->" + t + s + e;
  }
  // Heals are stored as negative damage, so -35 is written as 35.
  if (skill.val < 0) return a + " -> " + t + s + std::to_string(-r.dmg) + " 回復";
  // Comes before the critical and guard marks, since those rolls may also be set on an evaded blow
  // that did no damage.
  if (r.evade) return a + " -> " + t + s + "Evade";
  std::string line = a + " -> " + t + s + std::to_string(r.dmg) + " ダメージ";
  // Both marks can apply to one blow, which then ends in "Crit Guard".
  if (r.crit || r.guard) {
    line += " ";
    if (r.crit) line += "Crit ";
    if (r.guard) line += "Guard";
  }
  return line;
}

}  // namespace tabiji
