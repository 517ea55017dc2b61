/*
 * Starts the game, finds the practice host and the battle screen in it, and gives tests short ways
 * to begin a battle, advance it and read its log. Time moves only when a test runs frames, so
 * everything between two calls stands still. The log is read from the live screen objects, not
 * from a copy.
 */
#include "battle/BattleRig.h"

#include "engine/Scene.h"
#include "engine/widgets/Label.h"

namespace tabiji::test {

BattleRig::BattleRig() {
  // The lookups below need the scene, which is there only after the first frame. `watch` is
  // fetched by path because the battle screen is still closed at this point.
  game.RunFrames(1);  // the game starts
  practice = game.Scene().FindFirstActive<PracticeBattle>();
  watch = game.Find(SCREEN).GetComponent<BattleWatch>();
}

std::shared_ptr<TestPlayer> BattleRig::Member(const std::string& name, int32_t position,
                                              const Status& s, std::vector<const Skill*> sk) {
  return std::make_shared<TestPlayer>(name, position, s, std::move(sk));
}

std::shared_ptr<TestEnemy> BattleRig::Foe(int32_t position, const Status& s,
                                          std::vector<const Skill*> sk) {
  return std::make_shared<TestEnemy>(position, s, std::move(sk));
}

void BattleRig::Begin(BattleWatch::Side party, std::deque<BattleWatch::Side> waves) {
  practice->Begin(std::move(party), std::move(waves));
}

bool BattleRig::RunUntil(const std::function<bool()>& done, float seconds) {
  // Counts frames, not game time: at x3 a battle gets through more in the same `seconds`, and
  // while paused the limit still runs out. The default of 60 s is about 1800 frames.
  for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) {
    // Asked before each frame, so a condition that already holds costs no frame and the test sees
    // the very first frame in which it became true.
    if (done()) return true;
    game.RunFrames(1);
  }
  // The last frame may have fulfilled the condition after the final check in the loop.
  return done();
}

std::vector<std::string> BattleRig::Log() {
  std::vector<std::string> lines;
  for (const auto& ref : watch->logCtr->queue) {
    engine::GameObject* line = ref.Get();
    // A destroyed object stays reachable until the frame ends, so a line on its way out is skipped
    // as well as one already gone.
    if (line == nullptr || line->IsDestroyPending()) continue;
    if (auto* label = line->GetComponent<engine::Label>()) lines.push_back(label->Text());
  }
  return lines;
}

int BattleRig::CountLog(const std::string& part) {
  int n = 0;
  // Counts lines, not occurrences: a line that contains `part` twice adds 1. Only lines still held
  // by the log can be counted.
  for (const std::string& line : Log()) n += line.find(part) != std::string::npos;
  return n;
}

engine::Toggle& BattleRig::Toggle(const std::string& name) {
  // `name` is looked up below VIEW and must belong to an object that carries a Toggle.
  return *game.Find(std::string(VIEW) + "/" + name).GetComponent<engine::Toggle>();
}

}  // namespace tabiji::test
