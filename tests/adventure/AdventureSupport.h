#pragma once

#include <string>
#include <vector>

#include "adventure/IQuestScreen.h"
#include "battle/BattleLogCtr.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

namespace tabiji::test {

// The quest map as the adventure sees it: counts what it was asked to do.
class FakeQuestScreen : public IQuestScreen {
 public:
  void DestroyAdventure() override { ++destroyed; }
  void SkipQuest() override { ++skipped; }
  void FinishQuest() override { ++finished; }
  void ShowMoney() override { ++moneyShown; }
  int destroyed = 0, skipped = 0, finished = 0, moneyShown = 0;
};

// The lines the battle log shows, oldest first.
inline std::vector<std::string> LogLines(const BattleLogCtr& log) {
  std::vector<std::string> lines;
  for (const auto& line : log.queue) {
    const engine::GameObject* g = line.Get();
    if (g == nullptr || g->IsDestroyPending()) continue;
    if (auto* label = g->GetComponentInChildren<engine::Label>(true))
      lines.push_back(label->Text());
  }
  return lines;
}

}  // namespace tabiji::test
