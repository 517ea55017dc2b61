/*
 * Builds the whole game scene on replaceable services and gives tests a player's means to drive it
 * and read it. The constructor installs the services and then builds the scene on them; the
 * destructor takes the scene down first. Tests then advance frames, with or without the clock, and
 * reach widgets by path. A wrong path or a missing widget throws, so it ends the test with a
 * message naming the path.
 */
#include "support/GameFixture.h"

#include <stdexcept>

#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "scene/GameScene.h"
#include "ui/NortifyMgr.h"

namespace tabiji::test {

// Members are initialised in the order the header declares them: each service exists before the
// scoped object that installs it, and the scene comes last. Reordering the declarations would
// break this.
GameFixture::GameFixture(std::shared_ptr<engine::SaveStore> store, engine::DateTime start,
                         uint32_t seed, bool debugPanel)
    : store_(store ? std::move(store) : std::make_shared<engine::SqliteSaveStore>(":memory:")),
      clock_(std::make_shared<engine::FakeClock>(start)),
      audio_(std::make_shared<engine::RecordingAudioSystem>()),
      ads_(std::make_shared<engine::OfflineAdService>()),
      platform_(std::make_shared<engine::HeadlessPlatform>()),
      scopedClock_(clock_),
      scopedAudio_(audio_),
      scopedAds_(ads_),
      scopedPlatform_(platform_),
      cryptoSeed_(seed),
      scene_(std::make_unique<engine::Scene>()) {
  GameSceneOptions options;
  options.store = store_;
  options.debugPanel = debugPanel;
  BuildGameScene(*scene_, options);
}

// The scene goes first, while the services it holds handles to are still installed.
GameFixture::~GameFixture() {
  scene_.reset();
}

void GameFixture::RunFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) scene_->Tick(seconds);
}

void GameFixture::RunSeconds(float seconds) {
  constexpr float FRAME = 1.0f / 30.0f;
  // Runs whole frames until the time is covered, so 0.05 seconds takes two frames of 1/30. Zero or
  // less runs none.
  for (float done = 0.0f; done < seconds; done += FRAME) {
    // The clock moves before the tick, so the frame already sees the time it ends at.
    clock_->Advance(engine::TimeSpan::FromSeconds(FRAME));
    scene_->Tick(FRAME);
  }
}

engine::GameObject& GameFixture::Find(std::string_view path) {
  engine::GameObject* object = scene_->Find(path);
  if (object == nullptr) throw std::runtime_error("no object at " + std::string(path));
  return *object;
}

bool GameFixture::Tap(std::string_view path) {
  auto* button = Find(path).GetComponent<engine::Button>();
  if (button == nullptr) throw std::runtime_error("no button at " + std::string(path));
  return button->Click();
}

std::string GameFixture::LabelText(std::string_view path) {
  auto* label = Find(path).GetComponent<engine::Label>();
  if (label == nullptr) throw std::runtime_error("no label at " + std::string(path));
  return label->Text();
}

std::vector<std::string> GameFixture::Toasts() {
  std::vector<std::string> messages;
  engine::GameObject* stack = NortifyMgr::Instance()->parent.Get();
  if (stack == nullptr) return messages;
  for (const auto& toast : stack->Children()) {
    // A toast marked for destruction can still be among the children, but no longer counts as on
    // screen.
    if (toast->IsDestroyPending()) continue;
    engine::GameObject* message = toast->Find(NortifyMgr::MESSAGE);
    auto* label = message != nullptr ? message->GetComponent<engine::Label>() : nullptr;
    if (label != nullptr) messages.push_back(label->Text());
  }
  return messages;
}

}  // namespace tabiji::test
