/*
 * Drives the press animation of a button and of a menu tab with pointer events and simulated
 * frames, then checks the scale reached and the sound effects requested. A recording audio system
 * takes the place of real playback, so sounds are read back as a list of names. Time moves only
 * when a test ticks the scene, which makes the scale at a given moment repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "ui/BtnAnim.h"
#include "ui/BtnAnimMenu.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

// Member order matters: the recording audio system is installed before the scene creates SoundMgr,
// and it is removed after the scene is gone.
struct BtnFixture {
  std::shared_ptr<engine::RecordingAudioSystem> audio =
      std::make_shared<engine::RecordingAudioSystem>();
  engine::ScopedAudioSystem scoped{audio};
  engine::Scene scene;
  SoundMgr& sound = scene.CreateObject("SoundMgr").AddComponent<SoundMgr>();
  engine::GameObject& object = scene.CreateObject("okBtn");
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  engine::Button& button = object.AddComponent<engine::Button>();
  BtnAnim& anim = object.AddComponent<BtnAnim>();

  BtnFixture() { sound.button = "button"; }
  // The small tolerance absorbs the rounding of the summed steps, so 0.06 s at 0.01 s per step
  // gives six ticks and not seven.
  void Run(float seconds, float dt = 0.01f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) scene.Tick(dt);
  }
  std::vector<std::string> Sounds() const { return audio->Player("SE")->OneShots(); }
};

TEST(BtnAnimTest, PressGrowsEasingInAndReleaseShrinksWithTheButtonSound) {
  BtnFixture f;
  f.button.PointerDown();
  f.Run(0.03f);
  // Ease-in-expo: barely moved at more than half the duration.
  EXPECT_GT(f.rect.LocalScale().x, 1.0f);
  // Linear growth towards 1.1 would already be past 1.05 here, so this bound tells the two curves
  // apart.
  EXPECT_LT(f.rect.LocalScale().x, 1.01f);
  f.Run(0.03f);
  EXPECT_FLOAT_EQ(f.rect.LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(f.rect.LocalScale().y, 1.1f);
  EXPECT_TRUE(f.Sounds().empty());

  f.button.PointerUp();
  // No frame runs between the release and this check, so the sound has to be requested during
  // PointerUp itself.
  EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"button"}));
  f.Run(0.06f);
  EXPECT_FLOAT_EQ(f.rect.LocalScale().x, 1.0f);
}

TEST(BtnAnimTest, LeavingShrinksSilentlyAndTheLaterReleaseStillSounds) {
  BtnFixture f;
  f.button.PointerDown();
  f.Run(0.06f);
  f.button.PointerExit();
  f.Run(0.06f);
  EXPECT_FLOAT_EQ(f.rect.LocalScale().x, 1.0f);
  EXPECT_TRUE(f.Sounds().empty());
  f.button.PointerUp();
  EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"button"}));
}

TEST(BtnAnimTest, AReleaseMidPressReplacesTheGrowingTween) {
  BtnFixture f;
  f.anim.OnPointerDown();
  f.Run(0.02f);
  f.anim.OnPointerUp();
  // Long enough for either tween to end. A growing tween left running would pull the scale towards
  // 1.1 again.
  f.Run(0.1f);
  EXPECT_FLOAT_EQ(f.rect.LocalScale().x, 1.0f);
}

TEST(BtnAnimTest, TheMenuTabScalesItsIconNotItself) {
  BtnFixture f;
  engine::GameObject& tab = f.scene.CreateObject("menuTgl");
  engine::RectTransform& tabRect = tab.AddComponent<engine::RectTransform>();
  engine::GameObject& iconObj = tab.CreateChild("img");
  engine::RectTransform& iconRect = iconObj.AddComponent<engine::RectTransform>();
  engine::Toggle& toggle = tab.AddComponent<engine::Toggle>();
  BtnAnimMenu& anim = tab.AddComponent<BtnAnimMenu>();
  anim.img = &iconObj.AddComponent<engine::Image>();
  // 2.5 has an exact float representation, so plain equality is enough.
  EXPECT_EQ(anim.pressedSize, 2.5f);

  toggle.PointerDown();
  f.Run(0.06f);
  EXPECT_FLOAT_EQ(iconRect.LocalScale().x, 2.5f);
  EXPECT_FLOAT_EQ(tabRect.LocalScale().x, 1.0f);
  toggle.PointerUp();
  f.Run(0.06f);
  EXPECT_FLOAT_EQ(iconRect.LocalScale().x, 1.0f);
  EXPECT_EQ(f.Sounds(), (std::vector<std::string>{"button"}));
}

}  // namespace
}  // namespace tabiji
