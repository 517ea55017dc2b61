#pragma once

#include <deque>
#include <string>
#include <vector>

#include "adventure/IAdventureBattle.h"
#include "adventure/IEventLog.h"
#include "adventure/IQuestScreen.h"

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

class RecordingLog : public IEventLog {
 public:
  void Push(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// A battle that only records how the run drives it; the test decides the wave.
class FakeBattle : public IAdventureBattle {
 public:
  void Init(Side pls, std::deque<Side> enemyQueue) override {
    players = std::move(pls);
    waves = std::move(enemyQueue);
    ++inits;
  }
  void StartBattle() override { ++started; }
  int32_t CurrentWave() const override { return wave; }

  Side players;
  std::deque<Side> waves;
  int32_t wave = 1;
  int inits = 0, started = 0;
};

}  // namespace tabiji::test
